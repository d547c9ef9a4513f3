#include "converter/job/ImportJob.h"

#include "converter/entry/Console.h"
#include "converter/entry/ConverterState.h"
#include "converter/entry/MainForm.h"
#include "converter/job/Converters.h"
#include "converter/job/JobFolders.h"
#include "converter/job/TypeKeys.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/system/files/SysFiles.h"

namespace {

constexpr const char* kMervelPcb = "\\MERVEL\\PCB";

// How a type is converted: the object-file conversion itself, the
// dispatcher, or the Fabmaster branch with its own job folder.
enum class Branch { LmObj, ByType, Fabmaster };

// Each input type: its key, the Data Format shown, the caption of the
// message that tells of its success, and its branch.
struct JobType {
    const char* key;
    const char* formatName;
    const char* caption;
    Branch branch;
};
constexpr JobType kJobTypes[] = {
    {kKeyLmObj, "OBJ#1", "LM_OBJ To Qrn", Branch::LmObj},
    {kKeyIgi, "IGI", "Igi To Qrn", Branch::ByType},
    {kKeyGcCam, "GC-CAM", "GC-Cam To Qrn", Branch::ByType},
    {kKeyUCam, "U-CAM", "U-Cam To Qrn", Branch::ByType},
    {kKeyIpc356, "IPC_D_356A", "IPC-D-356A To Qrn", Branch::ByType},
    {kKeyFabmaster, "FABMASTER_PARTS", "Fabmaster Parts Data To Qrn", Branch::Fabmaster},
};

AnsiString* const kArgTexts[] = {&ArgText1, &ArgText2, &ArgText3, &ArgText4, &ArgText5};

// The first of the caller's texts that names an existing file (but not an
// object file by its type key) is the input, and no dialog is shown.
bool TakePresetInput(TOpenDialog* dialog) {
    for (int i = 0; i < 4; ++i) {
        const AnsiString& text = *kArgTexts[i];
        if (text.IsEmpty() || !FileExists(text) || text.Pos(kKeyLmObj) > 0) continue;
        dialog->FileName = text;
        ObjFilePath = text;
        return true;
    }
    return false;
}

// A caller's text naming a folder under "\MERVEL\PCB" sets the base folder,
// and one below "PCB" names the job folder too.
void TakeBaseFolderFromArguments() {
    JobName = "";
    for (int i = 0; i < 4; ++i) {
        AnsiString& text = *kArgTexts[i];
        if (text.IsEmpty()) continue;
        text = text.UpperCase();
        if (text.Pos(kMervelPcb) == 0) continue;
        const AnsiString last = ExtractFileName(text);
        if (last == "PCB") {
            BaseFolder = text;
            continue;
        }
        JobName = last;
        BaseFolder = ExtractFilePath(text);
        return;
    }
}

// The chosen file sets the type and the job folder: on the input's drive, or
// in the data folder or base folder when that lies under "\MERVEL\PCB".
void TakeChosenFile(const TOpenDialog* dialog) {
    ArgText1 = FilterTypeKey(dialog->FilterIndex);
    InputNameParts = SplitFileName(dialog->FileName);
    AnsiString jobFolder = InputNameParts.Drive + kMervelPcb + "\\" + InputNameParts.Name;
    AnsiString folder = ReadMervelPcbDir();
    if (folder.IsEmpty() || !DirectoryExists(folder)) folder = BaseFolder;
    if (DirectoryExists(folder) && folder.UpperCase().Pos(kMervelPcb) > 0)
        jobFolder = IncludeTrailingBackslash(folder) + InputNameParts.Name;
    ArgText2 = dialog->FileName;
    ArgText3 = jobFolder;
    ArgText4 = jobFolder;
}

// The job type: the first of the caller's texts that is a type key.
const JobType* FindJobType() {
    for (AnsiString* text : kArgTexts) {
        *text = text->UpperCase().Trim();
        for (const JobType& type : kJobTypes)
            if (*text == type.key) return &type;
    }
    return nullptr;
}

// Runs the type's converter; true when it finished.
bool RunConverter(const JobType& type, TMainForm* form) {
    if (type.branch == Branch::Fabmaster) return RunFabmasterJob(form);
    if (!FitsReturnBuffer(ArgText4)) return false;
    JobTypeName = type.formatName;
    if (type.branch == Branch::ByType) return ConvertByType() == 1;
    // The object file is written into the job folder handed back.
    if (ArgText4.IsEmpty()) {
        ShowWarning("Output Path Not Specified !!", "Error");
        return false;
    }
    return Converters().ConvertLmObj(form->OpenDialog1->FileName, ArgText4) == 1;
}

}  // namespace

void RunImportJob() {
    TMainForm* form = MainForm;
    TOpenDialog* dialog = form->OpenDialog1;
    LayerSelectList.clear();
    SelectMode = false;
    ReloadMode = false;
    ReadModeList();
    ShowTitle(" QRN  Data generation [LM_OBJ] ");
    SetHeaderLabels("Source", "Version", "Data Format", "");
    SetHeaderValues(SourceText, "8.1A", JobTypeName, "");

    // Until a file that exists is taken, or the dialog is cancelled.
    while (true) {
        LogLine(" Directory of source file := ", kLogNewLine, kLogOrdinary);
        LogLine(" ", kLogNewLine, kLogOrdinary);
        SetStatusLine(StatusBanner, kStatusWorking);
        const AnsiString initialFolder = RecallDialogValues(dialog);
        if (!FileExists(dialog->FileName)) dialog->FileName = "";
        dialog->Title = "Read File";
        const bool preset = TakePresetInput(dialog);
        TakeBaseFolderFromArguments();
        bool chosen = false;
        if (!preset) {
            if (FilterTypeKeys.empty()) {
                Application->MessageBox("Program Function Unopen", "Error Message", MB_ICONSTOP);
                form->Close();
                return;
            }
            chosen = dialog->Execute();
            Application->ProcessMessages();
            if (!chosen) CancelledFlag = true;
        }
        if (chosen) TakeChosenFile(dialog);
        if (!chosen && !preset) {
            if (CancelledFlag) ExportResult = kDialogCancelled;
            form->Close();
            return;
        }
        LogLine(dialog->FileName, kLogAppend, kLogOrdinary);
        RememberDialogValues(dialog, initialFolder);
        InputNameParts = SplitFileName(dialog->FileName);
        AnsiString path = dialog->FileName;
        if (!path.IsEmpty() && path[path.Length()] == ':') path += "\\";
        if (FileExists(path) || DirectoryExists(path)) break;
        SetStatusLine("Specified Directory or File Not Existed !!", kStatusPlain);
        WaitAnyKey(0, 0);
    }

    if (const JobType* type = FindJobType(); type && FitsReturnBuffer(dialog->FileName)) {
        // The cursor comes back also when a converter fails with an exception.
        const HourGlass busy;
        Application->ProcessMessages();
        if (RunConverter(*type, form)) {
            WriteReturnPath();
            Application->MessageBox("QRN Data Generate Finish !!  ", type->caption, MB_ICONEXCLAMATION);
            ExportResult = kConversionFinished;
            if (type->branch == Branch::LmObj) RemoveEmptyLayerFolders(ArgText4);
        }
    }
    Application->ProcessMessages();
    form->Close();
}
