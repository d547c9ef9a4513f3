// The main window's side of its seam: the state and dialogs that code
// outside the shell asks for.
#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"

// Callers get the form only as the interface, so they do not depend on its class.
MainWindowSeam* TheMainWindow() { return Form1; }

AnsiString TForm1::ProgramFolderPath() const { return ProgramFolder; }

AnsiString TForm1::DataFolderPath() const { return DataFolder; }

bool TForm1::MakeFolders(const AnsiString& path) { return ForceFolders(path); }

int TForm1::ShownUnit() const { return DisplayUnit; }

void TForm1::SetShownUnit(int unit) { DisplayUnit = unit; }

bool TForm1::EnglishCaptionsShown() const { return EnglishCaptions != 0; }

bool TForm1::LayerCheckListActive() const { return LayerListActive != 0; }

// Children of other kinds are skipped by the cast. The list is a snapshot of pointers it does not
// own, so it should not be kept once a board window may have closed.
std::vector<TForm2*> TForm1::BoardWindows() const {
    std::vector<TForm2*> boards;
    for (int i = 0; i < MDIChildCount; ++i)
        if (auto* board = dynamic_cast<TForm2*>(MDIChildren[i])) boards.push_back(board);
    return boards;
}

// The form's Tag, written by ClearWire1Click when a tool button is clicked.
int TForm1::CurrentToolMode() const { return Tag; }

TRect TForm1::WindowBounds() const { return BoundsRect(); }

// Hands out the form's own list, not a copy, so changes by a caller are seen by all its users.
TStringList* TForm1::SharedLayerList() { return LayerList; }

AnsiString TForm1::LayerListFileName() const { return LayerListFile; }

void TForm1::LeaveLayerCheckList() { LayerListActive = 0; }

bool TForm1::LayersUnconverted() const { return NoConvertedLayers != 0; }

bool TForm1::IsBaseEdition() const { return BaseEdition != 0; }

bool TForm1::BoardMarkShown() const { return ChildDrawMark != 0; }

void TForm1::SetBoardMarkShown(bool shown) { ChildDrawMark = shown ? 1 : 0; }

int TForm1::BoardMarkStyle() const { return ChildMarkStyle; }

void TForm1::SetBoardMarkStyle(int style) { ChildMarkStyle = style; }

SmallViewLook TForm1::OverviewLook() const { return {ViewWindowScale, ViewWindowMarkStyle}; }

SmallViewLook TForm1::ZoomWindowLook() const { return {SearchWindowScale, SearchWindowMarkStyle}; }

int TForm1::MarkStyleInUse() const { return DrawingMarkStyle; }

void TForm1::SetMarkStyleInUse(int style) { DrawingMarkStyle = style; }

// Resets the count only; no window is closed here.
void TForm1::BoardWindowsGone() { ChildCount = 0; }

TSaveDialog* TForm1::ExportDialog() { return SaveDialog2; }

TOpenDialog* TForm1::DataInputDialog() { return OpenDialog2; }

TOpenDialog* TForm1::PartsFrameDialog() { return OpenDialog3; }

// A reference, so answers written by a tool stay with the form for the next use.
ToolAnswers& TForm1::KeptToolAnswers() { return toolAnswers_; }

// Empty until BuildLayout has made the dialog; SetPackFolder likewise does nothing before then.
AnsiString TForm1::PackFolder() const { return OpenDialog1 ? OpenDialog1->InitialDir : AnsiString(); }

void TForm1::SetPackFolder(const AnsiString& folder) {
    if (OpenDialog1) OpenDialog1->InitialDir = folder;
}

// Null when the bar is missing or hidden, so the result must be checked before use.
TProgressBar* TForm1::ShownProgressBar() { return ProgressBar1 && ProgressBar1->Visible ? ProgressBar1 : nullptr; }

// The caller owns the bar and removes it by letting the pointer go, which should happen while the
// form still lives, as the form is its Owner too. The inset shortens the right and bottom edges
// only: a status bar 1000 wide with inset 4 gives a bar 996 wide at the same left edge.
std::unique_ptr<TProgressBar> TForm1::NewBarOverStatusBar(int inset) {
    auto bar = std::make_unique<TProgressBar>(this);
    // Without a status bar the new bar gets no parent and so is not displayed, but the caller
    // still has a valid object to count on.
    if (StatusBar1) {
        bar->Parent = StatusBar1->Parent;
        bar->SetBounds(StatusBar1->Left, StatusBar1->Top, StatusBar1->Width - inset, StatusBar1->Height - inset);
    }
    return bar;
}
