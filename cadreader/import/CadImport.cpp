/*
 * Turns an argument vector into one run of a CAD reader. RunCadImport drops empty entries, finds
 * the slot of the type in CadTypeNames and calls the function at the same slot of kCadReaders. A
 * net table is set up first and held until the reader returns, with NetCount back at 0 so that
 * numbering starts afresh.
 */
#include "cadreader/import/CadImport.h"

#include "cadreader/import/CadReaders.h"
#include "cadreader/import/ConsoleLines.h"
#include "cadreader/import/NetTable.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/text/AnsiString.h"

#include <iterator>
#include <new>
#include <optional>
#include <vector>

namespace QzRdCad {

// The order is shared with kCadReaders; the assertion there compares only the number of slots, so
// a swapped pair would run the wrong reader.
const char CadTypeNames[CadTypeSlots][CadTypeNameSize] = {
    "IPCD", "PCAD", "PADS", "PROTEL", "MENTOR", "ZUKEN", "ALLEGRO", "FABMASTER", "CADENCE", "",
};

namespace {

struct ImportFiles {
    AnsiString input;
    AnsiString input2;   // ZUKEN's second file, possibly empty
    AnsiString output;
};

using CadReaderRun = int (*)(const ImportFiles&);

// The reader of each slot of CadTypeNames.
constexpr CadReaderRun kCadReaders[] = {
    [](const ImportFiles& f) { return ReadIpcD356(f.input, f.output); },
    [](const ImportFiles& f) { return ReadPcad(f.input, f.output); },
    [](const ImportFiles& f) { return ReadPads(f.input, f.output); },
    [](const ImportFiles& f) { return ReadProtel(f.input, f.output); },
    [](const ImportFiles& f) { return ReadMentor(f.input, f.output); },
    [](const ImportFiles& f) { return ReadZuken(f.input, f.input2, f.output); },
    [](const ImportFiles& f) { return ReadAllegro(f.input, f.output); },
    // A file without a nail list holds a part list, read from its start.
    [](const ImportFiles& f) {
        const int nails = ReadFabmasterNails(f.input, f.output);
        // A 0 also comes back when a file could not be opened; the part list reader then tries the
        // same two paths.
        return nails != 0 ? nails : ReadFabmasterParts(f.input, f.output);
    },
    [](const ImportFiles& f) { return ReadCadence(f.input, f.output); },
};
static_assert(std::size(kCadReaders) == CadTypeCount);

constexpr std::size_t kTypeChars = CadTypeNameSize;

// The refusals are shown and written to the console alike.
int Refuse(const char* message) {
    WriteConsoleLine(message);
    ShowMessage(message);
    return 0;
}

int FindCadType(const AnsiString& type) {
    // Case does not matter: "pads" becomes "PADS" and gives slot 2. The loop below stops before
    // the empty last name.
    const AnsiString name = AnsiString(type.str().substr(0, kTypeChars)).UpperCase();
    for (int slot = 0; slot < CadTypeCount; ++slot)
        if (name == CadTypeNames[slot]) return slot;
    return -1;
}

}  // namespace

int RunCadImport(int count, const char* const* arguments) {
    if (count < 3) return Refuse("Argument Less Than Three");
    std::vector<AnsiString> entries;
    for (int i = 1; i < count; ++i)
        if (arguments[i] && arguments[i][0] != '\0') entries.emplace_back(arguments[i]);
    const AnsiString type = entries.empty() ? AnsiString() : entries.front();
    if (type.Length() < 2) return Refuse("CAD Type Undefined !! ");
    if (entries.size() < 3 || entries.back().Length() < 2) return Refuse(" Output Path Not Specified !!");

    const int slot = FindCadType(type);
    if (slot < 0) {
        WriteConsoleLine(type.str());
        return Refuse("CAD Type unknow !! ");
    }
    // With five or more entries the second input stays empty, and those between the first input
    // and the output are ignored.
    const ImportFiles files{entries[1], entries.size() == 4 ? entries[2] : AnsiString(), entries.back()};
    // The optional lets the table be built inside the try block and still live until the reader
    // has returned.
    std::optional<NetTableScope> netTable;
    try {
        netTable.emplace();
    } catch (const std::bad_alloc&) {
        ShowMessage("NetRec==NULL");
        return 0;
    }
    NetCount = 0;
    return kCadReaders[slot](files) == 1 ? 1 : 0;
}

}  // namespace QzRdCad
