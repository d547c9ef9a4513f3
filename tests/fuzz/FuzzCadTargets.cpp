// CAD exports and BOM texts, as the CAD and BOM reader library reads them.
// The library's code is linked here (cadreader_core) rather than loaded, so
// that the CAD import driver, which the library does not export, is called
// just as its work window calls it, with no window and no process per input.
#include "tests/fuzz/FuzzEntries.h"

#include "cadreader/bom/BomConversion.h"
#include "cadreader/bom/BomFileKind.h"
#include "cadreader/bom/LoadExcelBomForm.h"
#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/import/CadImport.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/files/Paths.h"
#include "platform/system/workbook/SheetTextRows.h"
#include "platform/system/workbook/ZipWorkbook.h"
#include "platform/system/types/SysErrors.h"
#include "station/shell/Form1.h"
#include "tests/fuzz/FuzzBoard.h"
#include "tests/fuzz/FuzzFiles.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using FuzzFiles::Bytes;

namespace {

constexpr char kWorkFolder[] = "CADWORK";
// What lies in the intermediate text before a run: a refused file leaves it so.
constexpr std::string_view kEarlierOutput = "the intermediate text of an earlier import\n";

// The reader library's own tables, bound as its work window binds them.
void StartLibrary() {
    static const bool bound = [] {
        FuzzBoard::ScratchFolder();
        if (!QzRdCad::BindMessageTables()) std::abort();
        QzRdCad::ChooseMessageTable(0);
        return true;
    }();
    (void)bound;
}

}  // namespace

int FuzzCadImport(const char* cadType, const std::uint8_t* data, std::size_t size) {
    StartLibrary();
    QzRdCad::ResetCallState();
    const AnsiString folder = FuzzFiles::EmptyFolder(kWorkFolder);
    const bool pair = std::string_view(cadType) == kZuken;
    const std::vector<std::string_view> files = FuzzFiles::Cut(Bytes(data, size), pair ? 2 : 1);
    std::vector<AnsiString> entries = {AnsiString(), cadType};
    entries.push_back(FuzzFiles::Put(folder, pair ? "BOARD.TKY" : "BOARD.CAD", files[0]));
    if (files.size() > 1) entries.push_back(FuzzFiles::Put(folder, "BOARD.PRT", files[1]));
    const AnsiString output = FuzzFiles::Put(folder, "$TmpDat$.tmp", kEarlierOutput);
    entries.push_back(output);

    std::vector<const char*> vector;
    for (const AnsiString& entry : entries) vector.push_back(entry.c_str());
    const int read = QzRdCad::RunCadImport(static_cast<int>(vector.size()), vector.data());
    if (read == 0 && FuzzFiles::Read(output) != kEarlierOutput) {
        std::fprintf(stderr, "a refused %s file changed the intermediate text\n", cadType);
        std::abort();
    }
    FuzzBoard::Trace(std::string(cadType) + (read ? " read" : " refused"));
    FuzzBoard::CheckNoTemporaryFiles(cadType);
    return 0;
}

int FuzzBomText(const std::uint8_t* data, std::size_t size) {
    StartLibrary();
    const AnsiString folder = FuzzFiles::EmptyFolder(kWorkFolder);
    // The BOM window's text pane, which the conversion reads line by line.
    static TRichEdit* const pane = new TRichEdit(Form1);
    const AnsiString file = FuzzFiles::Put(folder, "BOM.TXT", Bytes(data, size));
    // The window refuses binary data and hands a workbook to the loader.
    if (QzRdCad::CheckBomFile(file).kind != QzRdCad::BomFileKind::Text) return 0;
    try {
        pane->Lines->LoadFromFile(file);
    } catch (const EFOpenError&) {
        return 0;   // the window's box: "File Open Failure"
    }
    std::vector<std::string> lines;
    for (int i = 0; i < pane->Lines->GetCount(); ++i) lines.push_back(pane->Lines->Get(i).str());

    const QzRdCad::BomConversionSettings settings;
    QzRdCad::BomParts bom = QzRdCad::ConvertBomText(lines, settings);
    // A work grid of the names a BOM names most: plain, with pins, repeated.
    const std::vector<QzRdCad::WorkRowCells> work = {
        {"1", "R1", ""}, {"2", "R2-1", "1K"}, {"3", "R2-2", "1K"}, {"4", "C1", ""}, {"5", "U1-14", "IC"}, {"6", "", ""},
    };
    const std::vector<QzRdCad::BomGridRow> rows = QzRdCad::PairWithWorkGrid(bom.parts, work, settings);
    std::vector<QzRdCad::BomGridCells> cells;
    for (const QzRdCad::BomGridRow& row : rows)
        cells.push_back({row.item, row.name, row.bomContents, row.recNoKey, row.pinsBak});
    const auto writes = QzRdCad::WriteBackCells(cells, static_cast<int>(work.size()) + 1);
    FuzzBoard::Trace(std::to_string(bom.parts.size()) + " BOM parts, " + std::to_string(writes.size()) +
                     " work cells written");
    return 0;
}

int FuzzSheetText(const std::uint8_t* data, std::size_t size) {
    StartLibrary();
    const AnsiString folder = FuzzFiles::EmptyFolder(kWorkFolder);
    const std::string_view text = Bytes(data, size);
    const AnsiString file = FuzzFiles::Put(folder, "book-Sheet1.csv", text);
    // Small bounds, so that the rows and fields past them are met too.
    const Platform::SheetBounds bounds{7, 5};
    std::vector<std::string> fromFile, whole;
    const auto into = [](std::vector<std::string>& fields) {
        return [&fields](int row, int column, std::string_view field) {
            fields.push_back(std::to_string(row) + ":" + std::to_string(column) + ":" + std::string(field));
        };
    };
    Platform::SheetShape shape;
    if (!Platform::ReadSheetFileFields(Platform::NativePath(file), bounds, into(fromFile), shape)) std::abort();
    const Platform::SheetShape wholeShape = Platform::ReadSheetFields(text, bounds, into(whole));
    if (fromFile != whole || shape.rows != wholeShape.rows || shape.columns != wholeShape.columns) {
        std::fprintf(stderr, "the sheet text read from its file differs from the text read whole\n");
        std::abort();
    }
    // The loader's own reading, its guess and its BOM text.
    static TLoadExcelBomForm* const loader = new TLoadExcelBomForm(nullptr);
    loader->LoadSheetText(AnsiString(text));
    loader->GuessColumns();
    loader->BuildBomData();
    FuzzBoard::Trace(std::to_string(loader->StringGrid1->RowCount) + " grid rows, " +
                     std::to_string(loader->BomDataRichEdit1->Lines->Count) + " BOM lines");
    return 0;
}

int FuzzWorkbookZip(const std::uint8_t* data, std::size_t size) {
    const Platform::ZipWorkbookCheck check = Platform::CheckZipWorkbookBytes(Bytes(data, size));
    FuzzBoard::Trace(check.readable ? std::to_string(check.unpackedBytes) + " bytes unpacked declared"
                                    : "refused: " + check.detail);
    return 0;
}
