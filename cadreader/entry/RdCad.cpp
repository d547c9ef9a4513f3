#include "cadreader/entry/RdCad.h"

#include "cadreader/entry/CallState.h"
#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/WorkForm.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/files/SysFiles.h"

using QzRdCad::BindMessageTables;
using QzRdCad::BoardMaxX;
using QzRdCad::BoardMaxY;
using QzRdCad::BoardMinX;
using QzRdCad::BoardMinY;
using QzRdCad::ChooseMessageTable;
using QzRdCad::MessageText;
using QzRdCad::PartsFilePath;
using QzRdCad::RdCadResult;
using QzRdCad::ReadLangMode;
using QzRdCad::ResetCallState;
using QzRdCad::TakeModeText;

namespace {

constexpr int kQrnFileNotFoundRow = 681;   // "QrnFile Not Found"

// The library shows its texts in its own language's code page; the caller
// gets its own back however the call ends.
class CallerCodePage {
public:
    CallerCodePage() : codePage_(Platform::CurrentCodePage()) {}
    ~CallerCodePage() { Platform::SetCurrentCodePage(codePage_); }
    CallerCodePage(const CallerCodePage&) = delete;
    CallerCodePage& operator=(const CallerCodePage&) = delete;

private:
    int codePage_;
};

// The folder of the parts point file: up to and with its last "\", or the
// whole path when that leaves nothing.
AnsiString FolderOf(const AnsiString& path) {
    const AnsiString folder = path.SubString(1, path.LastDelimiter("\\"));
    return folder.Trim().IsEmpty() ? path : folder;
}

// The window is not created yet, so the language is read here, without
// storing anything.
void ReportMissingFolder(const AnsiString& folder) {
    if (BindMessageTables()) ChooseMessageTable(ReadLangMode(false));
    Application->MessageBox(folder.c_str(), MessageText(kQrnFileNotFoundRow).c_str(), MB_ICONERROR);
}

int RunWorkWindow(const char* partsFilePath, float maxX, float maxY, float minX, float minY, const char* modeText) {
    ResetCallState();
    PartsFilePath = partsFilePath ? partsFilePath : "";
    BoardMaxX = maxX;
    BoardMaxY = maxY;
    BoardMinX = minX;
    BoardMinY = minY;
    TakeModeText(modeText ? modeText : "");
    const AnsiString folder = FolderOf(PartsFilePath);
    if (!DirectoryExists(folder)) {
        ReportMissingFolder(folder);
        return -1;
    }
    frmWork = new TfrmWork(Application);
    try {
        frmWork->ShowModal();
    } catch (...) {
        FreeAndNil(frmWork);
        throw;
    }
    FreeAndNil(frmWork);
    return RdCadResult;
}

}  // namespace

extern "C" std::int32_t RdCad(const char* partsFilePath, float maxX, float maxY, float minX, float minY,
                              const char* modeText) {
    CallerCodePage keep;
    try {
        return RunWorkWindow(partsFilePath, maxX, maxY, minX, minY, modeText);
    } catch (...) {
        // Nothing crosses back to the caller but the result.
        Application->HandleException(nullptr);
        return 0;
    }
}
