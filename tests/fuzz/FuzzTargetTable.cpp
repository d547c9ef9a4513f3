// The table of fuzz targets: one row per reader of outside files, its name,
// its entry and its seeds. Adding a target is adding its row: CMake reads
// the names from the rows (a line that begins with {"name",) for the CTest
// entries and the libFuzzer programs, and make fuzz runs every row.
#include "tests/fuzz/FuzzArchives.h"
#include "tests/fuzz/FuzzEntries.h"
#include "tests/fuzz/FuzzTargets.h"

#include "station/repair/KeyInForm.h"

namespace {

// An entry with its first argument fixed.
template <auto Entry, auto Argument>
int With(const std::uint8_t* data, std::size_t size) {
    // Both arguments are template parameters, so each pair becomes a plain function of its own
    // that fits FuzzEntry, with nothing to store at run time. A string literal cannot be a
    // template argument, which is why the CAD type names below are arrays with static storage; the
    // filter numbers and report types are passed directly.
    return Entry(Argument, data, size);
}

// Entries of the CAD import driver by CAD type name (kZuken stands beside FuzzCadImport).
constexpr char kIpcd[] = "IPCD", kPcad[] = "PCAD", kPads[] = "PADS", kProtel[] = "PROTEL", kMentor[] = "MENTOR",
               kAllegro[] = "ALLEGRO", kFabmaster[] = "FABMASTER", kCadence[] = "CADENCE";

constexpr char kCadFixtures[] = "tests/cadreader/fixtures/";
constexpr char kStationImports[] = "tests/station/import/";
// Must stay spelled as kSharedCorpus in FuzzSeeds.cpp: a seed with another prefix would be looked
// for under the project's folder even when FUZZ_SHARED_CORPUS is set.
constexpr char kShared[] = "../shared/corpus/";

// Returns a string so that calls can be chained into a set. The separator goes at the end of the
// argument, and each part carries its own folder because the parts are located one by one:
// Cad("zuken.tky + ") + Cad("zuken.prt") gives "tests/cadreader/fixtures/zuken.tky +
// tests/cadreader/fixtures/zuken.prt".
std::string Cad(const char* name) { return std::string(kCadFixtures) + name; }
std::string Import(const char* name) { return std::string(kStationImports) + name; }
// A name without a star may be a folder, as in Shared("pcad"); each file directly in it is then a
// seed, but not those in its subfolders.
std::string Shared(const char* name) { return std::string(kShared) + name; }

// The parts of a set must stand in the order the entry cuts them: aps_import_17 joins HLS, NET and
// SDE as kApsInputs lists them, and asc_board_text joins format, nets, pins and nails. The number
// given to FuzzApsImport is the dialog's filter index, counted from 1, so 17 reads kApsInputs[16].
// Strings in one row separated by commas are inputs of their own, as in aps_import_15. A row with
// {} gets no files from WriteSeeds. Names must be unique, since the lookup stops at the first
// match.
const FuzzTarget kTargets[] = {
    {"point_file", FuzzPointFile, {}},
    {"layer_file", FuzzLayerFile, {"samples/DEMO/TOP", "samples/DEMO/BOTTOM"}},
    {"layer_list", FuzzLayerList, {"samples/DEMO/LayerName.QRN"}},

    {"cad_ipcd", With<FuzzCadImport, kIpcd>, {"samples/DEMO.IPC", Shared("ipc-d-356")}},
    {"cad_pcad", With<FuzzCadImport, kPcad>, {Cad("BOARD-*.PDF"), Shared("pcad")}},
    {"cad_pads", With<FuzzCadImport, kPads>, {Cad("pads-*.asc"), Shared("pads/*.asc")}},
    {"cad_protel", With<FuzzCadImport, kProtel>, {Cad("protel.pcb"), Shared("protel")}},
    {"cad_mentor", With<FuzzCadImport, kMentor>, {Cad("mentor-*.fil")}},
    {"cad_zuken", With<FuzzCadImport, kZuken>, {Cad("zuken.tky + ") + Cad("zuken.prt"), Cad("zuken-mm.tky")}},
    {"cad_allegro", With<FuzzCadImport, kAllegro>, {Cad("allegro-*.rpt"), Shared("allegro-extract")}},
    {"cad_fabmaster", With<FuzzCadImport, kFabmaster>, {Cad("fabmaster-*.asc")}},
    {"cad_cadence", With<FuzzCadImport, kCadence>, {Cad("cadence-*.ict")}},
    {"bom_text", FuzzBomText, {Cad("bom-*.txt"), Shared("bom/*.csv")}},
    {"sheet_text", FuzzSheetText, {}},
    {"workbook_zip", FuzzWorkbookZip, {}},

    {"converter_lmobj", FuzzConverterLmObj, {"tests/converter/fixtures/*.OBJ"}},
    {"converter_ipc356a", FuzzConverterIpc356a, {"tests/converter/fixtures/*.356", Shared("ipc-d-356")}},
    {"converter_ipcntd", FuzzConverterIpcNtd,
     {"tests/converter/fixtures/PAIR.IPC + tests/converter/fixtures/PAIR.NTD"}},
    {"converter_fabmaster", FuzzConverterFabmaster,
     {"tests/converter/fixtures/FABMASTER/MIXED/NETS.ASC + tests/converter/fixtures/FABMASTER/MIXED/PINS.ASC"
      " + tests/converter/fixtures/FABMASTER/MIXED/NAILS.ASC",
      "tests/converter/fixtures/FABMASTER/U7/NETS.ASC + tests/converter/fixtures/FABMASTER/U7/PINS.ASC",
      "tests/converter/fixtures/FABMASTER/lower/nets.asc + tests/converter/fixtures/FABMASTER/lower/pins.asc"
      " + tests/converter/fixtures/FABMASTER/lower/nails.asc"}},

    {"aps_import_1", With<FuzzApsImport, 1>, {}},
    {"aps_import_2", With<FuzzApsImport, 2>, {}},
    {"aps_import_3", With<FuzzApsImport, 3>,
     {Import("TOP.ZUO + ") + Import("BOT.ZUO"), Import("*.REF"), Import("PETKOO.ZUO + ") + Import("NOMARK.ZUO")}},
    {"aps_import_4", With<FuzzApsImport, 4>, {Import("BOARD.UDL")}},
    {"aps_import_5", With<FuzzApsImport, 5>, {}},
    {"aps_import_6", With<FuzzApsImport, 6>, {}},
    {"aps_import_7", With<FuzzApsImport, 7>, {}},
    {"aps_import_8", With<FuzzApsImport, 8>, {Import("UCAM.UDL")}},
    {"aps_import_9", With<FuzzApsImport, 9>, {Import("UCAM.UDL")}},
    {"aps_import_10", With<FuzzApsImport, 10>, {Import("JMT.AN2")}},
    {"aps_import_11", With<FuzzApsImport, 11>, {Import("STEPS.LES")}},
    {"aps_import_12", With<FuzzApsImport, 12>, {Import("direct/TOP.SPD + ") + Import("direct/BOT.SPD")}},
    {"aps_import_13", With<FuzzApsImport, 13>, {Import("direct/BOARD.FAT")}},
    {"aps_import_14", With<FuzzApsImport, 14>, {Import("direct/BOARD.FAT")}},
    {"aps_import_15", With<FuzzApsImport, 15>, {"samples/DEMO/ApsW.QRN", "samples/DEMO/PartsW.QRN"}},
    {"aps_import_16", With<FuzzApsImport, 16>, {Import("direct/BOARD.IPC")}},
    {"aps_import_17", With<FuzzApsImport, 17>,
     {Import("direct/BOARD.HLS + ") + Import("direct/BOARD.NET + ") + Import("direct/BOARD.SDE")}},
    {"aps_import_18", With<FuzzApsImport, 18>, {}},
    {"aps_import_19", With<FuzzApsImport, 19>, {}},
    {"atg_atf", FuzzAtgAtf, {Import("STEPS.LES")}},
    {"asc_board_text", FuzzAscBoardText,
     {Import("ASCSET/JOB1/FORMAT.ASC + ") + Import("ASCSET/JOB1/nets.asc + ") + Import("ASCSET/JOB1/Pins.asc + ") +
      Import("ASCSET/JOB1/NAILS.asc")}},
    {"zpc931_ini", FuzzZpc931Ini, {}},

    {"error_report_1", With<FuzzErrorReport, KeyInFileTypes::KeyInList>, {}},
    {"error_report_2", With<FuzzErrorReport, KeyInFileTypes::LmReport>, {"tests/station/repair/LM.TXT"}},
    {"error_report_3", With<FuzzErrorReport, KeyInFileTypes::SinkReport>, {"tests/station/repair/SINK.DFT"}},
    {"error_report_4", With<FuzzErrorReport, KeyInFileTypes::AtgReport>, {"tests/station/repair/ATG.FGF"}},
    {"error_report_5", With<FuzzErrorReport, KeyInFileTypes::CircuitLineReport>, {"tests/station/repair/CL.ASC"}},
    {"error_report_6", With<FuzzErrorReport, KeyInFileTypes::OsReport>, {"tests/station/repair/OS.ERP"}},
    {"keyin_notes", FuzzKeyInNotes, {}},
    {"panel_data", FuzzPanelData, {}},

    // The TECNOST user disk's directory: its starting inputs are in the regression folder.
    {"tecnost_user_disk", FuzzTecnostUserDisk, {}},

    // Board archives handed to Unpack: their starting inputs are in the regression folders.
    {"archive_cab", FuzzArchiveCab, {}},
    {"archive_arj", FuzzArchiveArj, {}},
};

}  // namespace

// The span points into the table and copies nothing, so it stays valid until the program ends. The
// rows hold strings built at startup; call this from main or later, not from another file's static
// initialiser.
std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

// Compares the whole name, case included: "aps_import_1" does not find "aps_import_10". The
// pointer leads into the table and must not be freed; callers check for null before they use the
// entry.
const FuzzTarget* FuzzTargetNamed(std::string_view name) {
    for (const FuzzTarget& target : kTargets)
        if (name == target.name) return &target;
    return nullptr;
}
