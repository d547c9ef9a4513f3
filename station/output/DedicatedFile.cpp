// The output file of a dedicated test program, asked for in the main
// window's shared save dialog.
#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/system/files/SysFiles.h"
#include "station/common/MessageRows.h"
#include "station/document/Form2.h"
#include "station/output/DedicatedProgram.h"
#include "station/output/SiblingNames.h"
#include "station/output/TPForm.h"
#include "station/common/MainWindow.h"

#include <array>

namespace {

// One brand's pair of save dialog settings; FileOf hands it out by value.
struct BrandFile {
    const char* filter;
    const char* extension;   // empty: a typed name stays as it is
};

constexpr BrandFile kAllFiles = {"All Files (*.*)|*.*", ""};
// The position in this array is the brand number FileOf indexes with, so an entry inserted in the
// middle would give every later brand its neighbour's filter.
constexpr std::array<BrandFile, DedicatedBrandCount> kBrandFiles = {{
    {"Test Data (*.DAT)|*.DAT", "DAT"},
    {"Sink Test Data (*.RDT)|*.RDT", "RDT"},
    {"Utron Test Data (*.URN)|*.URN", "URN"},   // "Format 2": all files
    kAllFiles,
    {"Text File (*.TXT)|*.TXT", "TXT"},
    // The extension follows the entry chosen: "UGO" or "FAT".
    {"Forever Test Data (*.UGO)|*.UGO|Forever Test Data (*.FAT,*.BLK)|*.FAT;*.BLK", "UGO"},
    {"Mason Test Data (*.mxa)|*.mxa", "mxa"},
    {"TTI Test Data (*.TTU)|*.TTU", "TTU"},
    {"Pantech Test Data (*.ASC)|*.ASC", "ASC"},
    {"Read Test Data (*.NET)|*.NET", "NET"},
}};

// The format matters for UTRON alone. A brand below 0 or from DedicatedBrandCount up takes
// BrandCorvane's entry, so the array is not read outside its bounds.
BrandFile FileOf(int brand, int formatIndex) {
    if (brand == BrandUtron && formatIndex == Format2) return kAllFiles;
    return brand >= 0 && brand < DedicatedBrandCount ? kBrandFiles[brand] : kBrandFiles[BrandCorvane];
}

}  // namespace

bool SelectTestProgramFile(TForm2* board, int brand) {
    // The dialog is shared, so each property this command relies on is set again before Execute.
    TSaveDialog* dialog = TheMainWindow()->ExportDialog();
    const BrandFile file = FileOf(brand, board->FormatIndex);
    // Only the bare name is proposed: the folder goes in separately, and the brand's own extension
    // comes from DefaultExt.
    dialog->FileName = NameBeforeLastDot(ExtractFileName(board->TestOutputFile));
    dialog->InitialDir = TheMainWindow()->PackFolder();
    dialog->Title = MessageText(MessageRow::TestProgram);
    dialog->Filter = file.filter;
    dialog->DefaultExt = file.extension;
    // Cancel leaves before the board window's two paths and the remembered folder are touched.
    if (!dialog->Execute()) return false;

    board->TestOutputFile = dialog->FileName;
    TheMainWindow()->SetPackFolder(ExtractFilePath(dialog->FileName));
    board->UnivOutputPath = dialog->FileName;
    return true;
}
