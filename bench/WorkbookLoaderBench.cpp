// The spreadsheet BOM loader on five workbooks it writes at its start
// (Office Open XML through libzip, never checked in): a sheet of 1,048,576
// rows whose used area is 56 columns wide (a designator and a value a row,
// one cell in column BD), 1,000,000 rows of one column, one cell of
// 1,000,000 quotes, 5,000 names in one cell beside a content of 100 KB, and
// 400 rows whose contents share one text of 20,000 characters that the
// code page (1252, English) lacks.
//   BM_LoaderThroughLibreOffice  the loader as showing it runs it (the
//                                workbook read, the settings guessed, the
//                                BOM text built), the LibreOffice
//                                conversion included
//   BM_LoaderReadingTheSheet     the same with a stand-in "soffice" that
//                                hands over the sheet text at once, so that
//                                only the loader's own work is timed
// Counters: peak_MB, the process's peak resident memory during the run (its
// high-water mark set back before it); soffice_MB, the largest peak of the
// children so far (ru_maxrss); the grid's rows and columns and the lines of
// the BOM text. Boxes (a failure, a cut told) are answered by the main's
// driver; a failure marks the run as failed.
#include "bench/ReaderBenchMain.h"
#include "cadreader/bom/LoadExcelBomForm.h"
#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/files/Paths.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kWideRows = 1048576;
constexpr int kWideColumns = 56;
constexpr int kSingleRows = 1000000;
constexpr char kWideLastColumn[] = "BD";
constexpr int kValueKinds = 1000;
constexpr std::size_t kQuoteCount = 1000000;
constexpr int kNameCount = 5000;
constexpr std::size_t kContentBytes = 100 * 1024;
constexpr int kLackingRows = 400;
constexpr int kLackedCharacters = 20000;
// Kanji from the start of the unified block: none of them is in code page 1252.
constexpr char32_t kFirstLacked = 0x4E00;

enum Input { kSingle, kWide, kQuotes, kNamesAndContent, kLacking, kInputs };
constexpr const char* kInputNames[kInputs] = {"single", "wide", "quotes", "names", "lacking"};
constexpr const char* kInputLabels[kInputs] = {"1,000,000 x 1", "1,048,576 x 56", "a cell of 1,000,000 quotes",
                                               "5,000 names x 100 KB", "400 rows x 20,000 characters 1252 lacks"};

constexpr char kContentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(</Types>)";
constexpr char kRootRelations[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";
constexpr char kWorkbook[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<sheets><sheet name="BOM" sheetId="1" r:id="rId1"/></sheets></workbook>)";
constexpr char kWorkbookRelations[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(</Relationships>)";

// The sheet's XML and the text LibreOffice writes for it.
struct Sheet {
    std::string xml;
    std::string text;
};

constexpr char kSheetStart[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
constexpr char kSheetEnd[] = "</sheetData></worksheet>";

Sheet MakeRows(int rows, bool wide) {
    Sheet sheet;
    sheet.xml = kSheetStart;
    const std::string emptyCells(kWideColumns - 2, '\t');
    for (int r = 1; r <= rows; ++r) {
        sheet.xml += fmt::format(R"(<row r="{0}"><c r="A{0}" t="inlineStr"><is><t>R{0}</t></is></c>)", r);
        sheet.text += fmt::format("R{}", r);
        if (wide) {
            sheet.xml += fmt::format(R"(<c r="B{}"><v>{}</v></c>)", r, r % kValueKinds);
            sheet.text += fmt::format("\t{}", r % kValueKinds);
            if (r == rows) {
                sheet.xml += fmt::format(R"(<c r="{}{}"><v>1</v></c>)", kWideLastColumn, r);
                sheet.text += emptyCells.substr(1) + "1";
            } else {
                sheet.text += emptyCells;
            }
        }
        sheet.xml += "</row>";
        sheet.text += "\n";
    }
    sheet.xml += kSheetEnd;
    return sheet;
}

// One row of text cells, each as LibreOffice writes it: quoted, its quotes
// doubled, when it holds one.
Sheet MakeRow(const std::vector<std::string>& cells) {
    Sheet sheet;
    sheet.xml = std::string(kSheetStart) + R"(<row r="1">)";
    for (std::size_t c = 0; c < cells.size(); ++c) {
        sheet.xml += fmt::format(R"(<c r="{}1" t="inlineStr"><is><t>{}</t></is></c>)", static_cast<char>('A' + c), cells[c]);
        if (c > 0) sheet.text += "\t";
        if (cells[c].find('"') == std::string::npos) {
            sheet.text += cells[c];
        } else {
            sheet.text += '"';
            for (const char ch : cells[c]) sheet.text += ch == '"' ? std::string(2, '"') : std::string(1, ch);
            sheet.text += '"';
        }
    }
    sheet.xml += std::string("</row>") + kSheetEnd;
    sheet.text += "\n";
    return sheet;
}

std::string Utf8Of(char32_t c) {
    return {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

// A designator and the shared text a row.
Sheet MakeLacking() {
    std::string shared;
    for (int i = 0; i < kLackedCharacters; ++i) shared += Utf8Of(kFirstLacked + static_cast<char32_t>(i));
    Sheet sheet;
    sheet.xml = kSheetStart;
    for (int r = 1; r <= kLackingRows; ++r) {
        sheet.xml += fmt::format(R"(<row r="{0}"><c r="A{0}" t="inlineStr"><is><t>R{0}</t></is></c>)"
                                 R"(<c r="B{0}" t="inlineStr"><is><t>{1}</t></is></c></row>)",
                                 r, shared);
        sheet.text += fmt::format("R{}\t{}\n", r, shared);
    }
    sheet.xml += kSheetEnd;
    return sheet;
}

Sheet MakeSheet(Input input) {
    switch (input) {
    case kSingle: return MakeRows(kSingleRows, false);
    case kWide: return MakeRows(kWideRows, true);
    case kQuotes: return MakeRow({std::string(kQuoteCount, '"')});
    case kLacking: return MakeLacking();
    default: break;
    }
    std::string names;
    for (int name = 1; name <= kNameCount; ++name) names += fmt::format("{}R{}", name > 1 ? "," : "", name);
    return MakeRow({names, std::string(kContentBytes, 'V')});
}

void AddEntry(zip_t* archive, const char* name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
        std::fprintf(stderr, "workbook_loader_bench: cannot add %s: %s\n", name, zip_strerror(archive));
        std::exit(1);
    }
}

// Writes the workbook and the sheet text LibreOffice makes of it.
void WriteWorkbook(const std::string& workbook, const std::string& textFile, Input input) {
    const Sheet sheet = MakeSheet(input);
    std::ofstream(textFile, std::ios::binary) << sheet.text;
    int error = 0;
    zip_t* archive = zip_open(workbook.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) std::exit(1);
    const std::string parts[] = {kContentTypes, kRootRelations, kWorkbook, kWorkbookRelations};
    AddEntry(archive, "[Content_Types].xml", parts[0]);
    AddEntry(archive, "_rels/.rels", parts[1]);
    AddEntry(archive, "xl/workbook.xml", parts[2]);
    AddEntry(archive, "xl/_rels/workbook.xml.rels", parts[3]);
    AddEntry(archive, "xl/worksheets/sheet1.xml", sheet.xml);
    if (zip_close(archive) != 0) std::exit(1);
}

double StatusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::strtod(line.c_str() + std::string(field).size(), nullptr) / 1024;
    return 0;
}

// The high-water mark of the resident memory set back to what is resident now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double ChildrenPeakMegabytes() {
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// In the scratch folder the benchmarks' main made the current one.
struct Inputs {
    std::string folder = fs::current_path().string();
    std::string workbooks[kInputs];
    std::string texts[kInputs];
    std::string standInFolder;
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";

    Inputs() {
        QzRdCad::ResetCallState();
        QzRdCad::BindMessageTables();
        QzRdCad::ChooseMessageTable(0);
        for (int input = 0; input < kInputs; ++input) {
            workbooks[input] = folder + "/" + kInputNames[input] + ".xlsx";
            texts[input] = folder + "/" + kInputNames[input] + ".csv";
            WriteWorkbook(workbooks[input], texts[input], static_cast<Input>(input));
        }
        standInFolder = folder + "/bin";
        fs::create_directories(standInFolder);
    }
    // A stand-in "soffice" that copies this sheet text where the loader looks.
    void StandIn(const std::string& text) const {
        const std::string program = standInFolder + "/soffice";
        std::ofstream(program) << "#!/bin/sh\nwhile [ \"$1\" != \"--outdir\" ]; do shift; done\nexec /bin/cp '" << text
                               << "' \"$2/book.csv\"\n";
        fs::permissions(program, fs::perms::owner_all);
    }
};

Inputs& TheInputs() {
    static Inputs inputs;
    return inputs;
}

void RunLoader(benchmark::State& state, bool throughLibreOffice) {
    Inputs& inputs = TheInputs();
    const int input = static_cast<int>(state.range(0));
    if (throughLibreOffice) {
        ::setenv("PATH", inputs.path.c_str(), 1);
    } else {
        inputs.StandIn(inputs.texts[input]);
        ::setenv("PATH", inputs.standInFolder.c_str(), 1);
    }
    int loaded = 0, rows = 0, columns = 0, lines = 0;
    double peak = 0;
    for (auto _ : state) {
        TLoadExcelBomForm loader(nullptr);
        ResetPeak();
        loaded = loader.LoadWorkbook(Platform::WindowsPath(inputs.workbooks[input]));
        loader.GuessColumns();
        loader.BuildBomData();
        peak = StatusMegabytes("VmHWM:");
        rows = loader.StringGrid1->RowCount - 1;
        columns = loader.StringGrid1->ColCount - 1;
        lines = loader.BomDataRichEdit1->Lines->Count;
    }
    ::setenv("PATH", inputs.path.c_str(), 1);
    if (!loaded) state.SkipWithError("the workbook was not loaded");
    state.counters["peak_MB"] = peak;
    state.counters["soffice_MB"] = ChildrenPeakMegabytes();
    state.counters["grid_rows"] = rows;
    state.counters["grid_columns"] = columns;
    state.counters["bom_lines"] = lines;
    state.SetLabel(kInputLabels[input]);
}

void BM_LoaderReadingTheSheet(benchmark::State& state) { RunLoader(state, false); }
void BM_LoaderThroughLibreOffice(benchmark::State& state) { RunLoader(state, true); }

BENCHMARK(BM_LoaderReadingTheSheet)
    ->Arg(kWide)->Arg(kSingle)->Arg(kQuotes)->Arg(kNamesAndContent)->Arg(kLacking)->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoaderThroughLibreOffice)
    ->Arg(kWide)->Arg(kSingle)->Arg(kQuotes)->Arg(kNamesAndContent)->Arg(kLacking)->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return RunReaderBenchmarks(argc, argv, "BENCH"); }
