// A Fabmaster job: the set of ASC files lies in a folder named after the
// board, and the job folder is that name with "_BV" under the base folder.
#include "converter/entry/ConverterState.h"
#include "converter/entry/MainForm.h"
#include "converter/job/ImportJob.h"
#include "converter/job/JobFolders.h"
#include "converter/job/TypeKeys.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"

namespace {

constexpr const char* kLayerListName = "LayerName.QRN";
// The layers a Fabmaster conversion may write, in the order of the layer list.
constexpr const char* kFabmasterLayers[] = {"PartsFrame.Top", "PartsPoint.Top", "BoardEdge", "PartsPoint.Bot",
                                            "PartsFrame.Bot"};
constexpr UINT kErrorBox = MB_ICONSTOP | MB_TOPMOST;

// The input's folder name with "_BV"; empty for a file in a drive's root.
AnsiString BoardName(const AnsiString& input) {
    const AnsiString folder = ExtractFileName(ExcludeTrailingBackslash(ExtractFilePath(input)));
    return folder.IsEmpty() ? AnsiString() : folder + "_BV";
}

// Layers without a record are left out: the station refuses an empty last layer.
void WriteLayerList(const AnsiString& jobFolder) {
    std::vector<const char*> kept;
    for (const char* layer : kFabmasterLayers) {
        const AnsiString folder = jobFolder + "\\" + layer;
        if (DirectoryExists(folder) && LayerImageHoldsRecords(folder)) kept.push_back(layer);
    }
    if (kept.empty()) return;
    Platform::TextWriter out;
    if (!out.Begin(jobFolder + "\\" + kLayerListName)) return;
    for (const char* layer : kept) out.WriteLine(layer);
    out.Commit();
}

}  // namespace

bool RunFabmasterJob(TMainForm* form) {
    const AnsiString input = form->OpenDialog1->FileName;
    const AnsiString board = BoardName(input);
    if (board.IsEmpty()) {
        // The job folder would be the base folder itself, with every board in it.
        MessageBox(nullptr,
                   ("\nFabmaster Parts Data must lie in a folder named after the board.\n\nFile := " + input).c_str(),
                   "Error Message", kErrorBox);
        return false;
    }
    form->JobFolder = IncludeTrailingBackslash(BaseFolder) + board;
    if (!FitsReturnBuffer(form->JobFolder)) return false;
    if (DirectoryExists(form->JobFolder)) {
        const AnsiString question = "\nBoard Name := " + board + "\n\nDirectory := " + form->JobFolder +
                                    "\n\nData Already Existed\n\nOverwrite it ?";
        if (MessageBox(nullptr, question.c_str(), "Waring", MB_YESNO | MB_DEFBUTTON2 | kErrorBox) != IDYES) return false;
        if (!form->ClearJobFolder(form->JobFolder)) {
            // Files of the old job would mix with the new one's.
            MessageBox(nullptr, ("\nCannot delete  " + form->JobFolder + "  directory.").c_str(), "Error Message",
                       kErrorBox);
            return false;
        }
    }
    CreateDir(form->JobFolder);
    if (!DirectoryExists(form->JobFolder)) {
        MessageBox(nullptr, ("\nCannot create  " + form->JobFolder + "  directory.").c_str(), "Error Message",
                   kErrorBox);
        return false;
    }
    ArgText4 = form->JobFolder;
    JobTypeName = kKeyFabmaster;
    if (ConvertByType() != 1) return false;
    WriteLayerList(form->JobFolder);
    return true;
}
