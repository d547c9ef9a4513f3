/*
 * Turns the converters' messages into changes of the controls on MainForm: log text goes to its
 * rich edit, labels and values to two header controls, and the status text with its colours to the
 * bottom panel. LogLine and SetStatusLine repaint the form at once, so progress shows without
 * waiting for the message loop. Warnings use message boxes instead, and ClearLayerFolders works on
 * the disk alone.
 */
#include "converter/entry/Console.h"

#include "converter/entry/MainForm.h"
#include "converter/job/JobFolders.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/HeaderControl.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/files/SysFiles.h"

namespace {

constexpr int kBlankKeyCode = 32;

// Shorter than two characters once blanks and control characters are gone.
bool NearlyEmpty(const AnsiString& text) { return text.Trim().Length() < 2; }

// The colour code is tested after the mode and overrides it: a warning is yellow even when
// appended, while an ordinary text is white on a new line and lime when joined.
TColor LogColour(int mode, int colour) {
    TColor c = mode == kLogAppend ? clLime : clWhite;
    if (colour == kLogWarning) c = clYellow;
    if (colour == kLogSpeed) c = clAqua;
    return c;
}

// Writes every other section: labels come with first 0 and fill 0 and 2, values with first 1 and
// fill 1 and 3, so each value follows its label.
void SetSections(THeaderControl* header, int first, const AnsiString& a, const AnsiString& b) {
    header->Sections[first]->Text = a;
    header->Sections[first + 2]->Text = b;
}

}  // namespace

// The text is always added as a line of its own; to join it, the line end before it is then
// deleted. The length taken before the addition tells where the new text begins.
void LogLine(const AnsiString& text, int mode, int colour) {
    if (!MainForm) return;
    TRichEdit* log = MainForm->Rich1;
    const int before = log->GetTextLen();
    // With no line before it, the text starts the log.
    const bool join = (NearlyEmpty(text) || text.Pos("Nets. Sortting") > 0 || mode == kLogAppend) && before >= 2;
    if (text.Pos("Working Speed") > 0) colour = kLogSpeed;
    log->Lines->Add(text);
    int start = before;
    if (join) {
        // The line end that closed the last line goes; the text continues it.
        log->SelStart = before - 2;
        log->SelLength = 2;
        log->SelText = "";
        start = before - 2;
    }
    // Measured again after the deletion and without the closing line end, so that only the new
    // text is coloured. Joining "ab" to a log of 10 characters gives start 8 and end 10.
    const int end = log->GetTextLen() - 2;
    log->SelStart = start;
    log->SelLength = end - start;
    log->SelAttributes->Color = LogColour(mode, colour);
    log->SelStart = end;
    MainForm->Repaint();
}

void ShowTitle(const AnsiString& text) {
    if (MainForm) MainForm->PaneTop->Caption = text;
}

void SetHeaderLabels(const AnsiString& a, const AnsiString& b, const AnsiString& c, const AnsiString& d) {
    if (!MainForm) return;
    SetSections(MainForm->HeadCont1, 0, a, b);
    SetSections(MainForm->HeadCont2, 0, c, d);
}

void SetHeaderValues(const AnsiString& a, const AnsiString& b, const AnsiString& c, const AnsiString& d) {
    if (!MainForm) return;
    SetSections(MainForm->HeadCont1, 1, a, b);
    SetSections(MainForm->HeadCont2, 1, c, d);
}

void SetStatusLine(const AnsiString& text, int state) {
    if (!MainForm) return;
    TPanel* status = MainForm->PaneBott;
    status->Caption = text;
    switch (state) {
    case kStatusWorking:
        status->Color = clLime;
        status->Font->Color = clBlack;
        break;
    case kStatusHighlight:
        status->Color = clBlue;
        status->Font->Color = clYellow;
        break;
    default:
        status->Color = clBtnFace;
        status->Font->Color = clWindowText;
        break;
    }
    MainForm->Repaint();
}

void ClearLog() {
    if (MainForm) MainForm->Rich1->Clear();
}

void ShowWarning(const AnsiString& text, const AnsiString& caption) {
    Application->MessageBox(text.c_str(), caption.c_str(), MB_ICONEXCLAMATION);
}

// The message box does the waiting; both arguments are ignored.
int WaitAnyKey(int, int) {
    ShowMessage("Data or File Error");
    return kBlankKeyCode;
}

void RefreshConsole() {}

void ReportNoMemory(const AnsiString&, int) {}

void ClearLayerFolders(const AnsiString& folder) {
    for (const AnsiString& entry : LayerFolderNames(folder)) {
        const AnsiString layer = folder + "\\" + entry;
        const AnsiString image = layer + "\\" + kLayerImageName;
        // Folders without an image are not layers of ours: they stay.
        if (!FileExists(image)) continue;
        // The image goes first because RemoveDir removes only an empty folder. A folder that holds
        // other files loses its image and stays.
        DeleteFile(image);
        RemoveDir(layer);
    }
}
