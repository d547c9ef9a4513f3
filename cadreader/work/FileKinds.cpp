/*
 * Builds a file dialog's filter text from one table and answers, for the number of the chosen
 * entry, its caption, CAD type and whether it loads a parts file. Text and lookups agree because
 * both follow the table's order.
 */
#include "cadreader/work/FileKinds.h"

#include <iterator>

namespace QzRdCad {

namespace {

struct Kind {
    const char* description;
    const char* pattern;
    const char* caption;
    const char* cadType;
};

// A row's place is its filter index, so a row moved or inserted here needs the FileKind constants
// changed to match. The index also tells PADS from FABMASTER, which share "*.ASC".
constexpr Kind kKinds[] = {
    {"PARTSW.QRN", "PARTSW.QRN", kPartsFileCaption, ""},
    {"IPC-D-356 (*.IPC)", "*.IPC", "IPC-D-356", "IPCD"},
    {"P-CAD (*.PDF)", "*.PDF", "P-CAD", "PCAD"},
    {"PADS (*.ASC)", "*.ASC", "PADS", "PADS"},
    {"PROTEL (*.PCB)", "*.PCB", "PROTEL", "PROTEL"},
    {"MEMTOR GRA (*.FIL)", "*.FIL", "MEMTOR GRA", "MENTOR"},
    {"ZUKEN (*.TKY,*.PRT)", "*.TKY;*.PRT", "ZUKEN", "ZUKEN"},
    {"FABMASTER (*.ASC)", "*.ASC", "FABMASTER", "FABMASTER"},
    {"CADENCE (*.ICT)", "*.ICT", "CADENCE", "CADENCE"},
    {"ALLEGRO Data (*.RPT)", "*.RPT", "ALLEGRO", "ALLEGRO"},
    {"BOM Data (*.BOM,*.TXT)", "*.BOM;*.TXT", kPartsFileCaption, ""},
    {"EXCEL BOM Data (*.XLS)", "*.XLS", kPartsFileCaption, ""},
};

const Kind* KindOf(int filterIndex) {
    // Indexes count from 1: 1 is the first row, 12 the last, and 0 or 13 gives null, which the
    // callers turn into an empty text.
    if (filterIndex < 1 || filterIndex > static_cast<int>(std::size(kKinds))) return nullptr;
    return &kKinds[filterIndex - 1];
}

}  // namespace

AnsiString FileKindFilter() {
    AnsiString filter;
    for (const Kind& kind : kKinds) {
        if (!filter.IsEmpty()) filter += "|";
        filter += AnsiString(kind.description) + "|" + kind.pattern;
    }
    return filter;
}

const char* FileKindCaption(int filterIndex) {
    const Kind* kind = KindOf(filterIndex);
    return kind ? kind->caption : "";
}

const char* FileKindCadType(int filterIndex) {
    const Kind* kind = KindOf(filterIndex);
    return kind ? kind->cadType : "";
}

bool LoadsPartsFile(int filterIndex) {
    return filterIndex == FileKind::PartsFile || filterIndex == FileKind::BomText || filterIndex == FileKind::BomSheet;
}

}  // namespace QzRdCad
