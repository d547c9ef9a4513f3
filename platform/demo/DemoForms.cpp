/*
 * Builds the demonstration's forms in code and handles their events. Each constructor calls
 * BuildLayout, which creates the controls with the form as owner and connects them through lambdas
 * that capture the form. Showing the frame opens a drawing, a notes window and two boards, and
 * later actions report mostly through the status bar's numbered panels. Renaming passes a caption
 * to the modal dialog and back through its NewName field.
 */
#include "platform/demo/DemoForms.h"

#include "platform/demo/DrawingDemo.h"
#include "platform/demo/NotesDemo.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Printer.h"

#include <algorithm>

// Both are filled by CreateForm in main. The rename dialog must exist before RenameBtnClick runs
// with an active child, and drawings reach the frame through DemoFrame.
TDemoFrame* DemoFrame = nullptr;
TDemoRenameForm* DemoRenameForm = nullptr;

// Frame -------------------------------------------------------------------

TDemoFrame::TDemoFrame(TComponent* owner) : TForm(owner) { BuildLayout(); }

// The order matters: the menu and tool bar come first, the dialogs, status bar and timers after
// them, and OnShow is connected last, when everything FormShow touches exists.
void TDemoFrame::BuildLayout() {
    Name = "DemoFrame";
    Caption = "Layer demo";
    SetBounds(40, 40, 1000, 700);
    FormStyle = fsMDIForm;

    BuildMenu();
    BuildToolBar();

    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->Name = "PrintDialog1";


    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Name = "OpenDialog1";
    // Descriptions and patterns alternate, separated by bars, so this makes two filters.
    OpenDialog1->Filter = "Color File (*.ncl)|*.ncl|All|*.*";
    OpenDialog1->Title = "Open Color File";
    OpenDialog1->Options << ofFileMustExist;

    ColorDialog1 = new TColorDialog(this);
    ColorDialog1->Name = "ColorDialog1";

    StatusBar1 = new TStatusBar(this);
    StatusBar1->Name = "StatusBar1";
    // The other methods address these panels by index: 0 for messages, 1 and 2 for the cursor, 3
    // for the unit, 4 for progress and 5 for the latest result. Inserting one in between shifts
    // all later uses.
    for (int width : {160, 85, 85, 90, 200, 300}) StatusBar1->Panels->Add()->Width = width;
    // Owner drawing makes the bar call OnDrawPanel for this panel, and that is where ModeButton
    // gets its parent and place.
    StatusBar1->Panels[3]->Style = psOwnerDraw;
    StatusBar1->Panels[3]->Text = "mils";
    StatusBar1->Panels[4]->Style = psOwnerDraw;
    StatusBar1->Panels[5]->Text = "Drag on a drawing for a rubber band";
    StatusBar1->OnDrawPanel = [this](TStatusBar* b, TStatusPanel* p, const TRect& r) { StatusBar1DrawPanel(b, p, r); };

    ModeButton = new TButton(this);
    ModeButton->Name = "ModeButton";
    // Stays hidden until StatusBar1DrawPanel has given it a parent and a rectangle.
    ModeButton->Visible = false;
    ModeButton->OnClick = [this](TObject* s) { ModeButtonClick(s); };

    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->Name = "ProgressBar1";
    ProgressBar1->Visible = false;
    // With a step of 1 on each 100 ms tick, filling the bar from empty takes 40 ticks, about four
    // seconds.
    ProgressBar1->Max = 40;
    ProgressBar1->Step = 1;

    ProgressTimer = new TTimer(this);
    ProgressTimer->Name = "ProgressTimer";
    ProgressTimer->Interval = 100;
    ProgressTimer->OnTimer = [this](TObject* s) { ProgressTimerTimer(s); };

    StartTimer = new TTimer(this);
    StartTimer->Name = "StartTimer";
    // Off until FormShow decides whether the dialog should open by itself.
    StartTimer->Enabled = false;
    StartTimer->Interval = 500;
    StartTimer->OnTimer = [this](TObject* s) { StartTimerTimer(s); };

    OnShow = [this](TObject* s) { FormShow(s); };
}

void TDemoFrame::FormShow(TObject*) {
    DrawingBtnClick(this);
    NotesBtnClick(this);
    NewChildBtnClick(this);
    NewChildBtnClick(this);
    // Replaces the child count that NewChildBtnClick has just written to the same panel.
    StatusBar1->Panels[0]->Text = "Ready";
    // Read here and not in the constructor, because main sets the flag after the frame has been
    // created.
    StartTimer->Enabled = OpenDialogAtStart;
}

// ChildCount numbers the boards and only grows, so a closed board's number is not used again. It
// also cascades them: the first sits at 20, the second at 50. The status text instead uses
// MDIChildCount, which covers drawings too.
void TDemoFrame::NewChildBtnClick(TObject*) {
    auto* child = new TDemoChild(this);
    ++ChildCount;
    child->Caption = AnsiString("Board ") + AnsiString(ChildCount);
    child->SetBounds(20 + 30 * (ChildCount - 1), 20 + 30 * (ChildCount - 1), 420, 260);
    child->Show();
    StatusBar1->Panels[0]->Text = AnsiString("Children: ") + AnsiString(MDIChildCount.get());
}

void TDemoFrame::MessageBtnClick(TObject*) {
    TForm* active = ActiveMDIChild;
    // The named string keeps the buffer behind c_str() alive while the message box is open.
    const AnsiString text = active ? "The active child is " + active->Caption.get() : AnsiString("No child is active");
    Application->MessageBox(text.c_str(), "Layer demo", MB_OK | MB_ICONINFORMATION);
}

void TDemoFrame::RenameBtnClick(TObject*) {
    TForm* active = ActiveMDIChild;
    if (!active) return;
    // Set before ShowModal, because the dialog's FormShow copies it into the edit field. The
    // caption changes only on mrOk, so cancelling leaves it as it was.
    DemoRenameForm->NewName = active->Caption;
    if (DemoRenameForm->ShowModal() == mrOk) active->Caption = DemoRenameForm->NewName;
}

void TDemoFrame::StartTimerTimer(TObject*) {
    // Stopping first makes the timer fire once. ShowModal runs its own event loop, in which a
    // running timer would tick again and reopen the dialog.
    StartTimer->Enabled = false;
    RenameBtnClick(this);
}

void TDemoFrame::DrawingBtnClick(TObject*) {
    auto* drawing = new TDemoDrawing(this);
    drawing->SetBounds(480, 30, 460, 380);
    drawing->Show();
}

void TDemoFrame::NotesBtnClick(TObject*) {
    auto* notes = new TDemoNotes(this);
    notes->SetBounds(30, 300, 440, 330);
    notes->Show();
}

void TDemoFrame::OpenBtnClick(TObject*) {
    if (OpenDialog1->Execute())
        StatusBar1->Panels[5]->Text = OpenDialog1->FileName + " (filter " + AnsiString(OpenDialog1->FilterIndex) + ")";
}

void TDemoFrame::ColorBtnClick(TObject*) {
    if (!ColorDialog1->Execute()) return;
    StatusBar1->Color = ColorDialog1->Color;
}

// Prints the active drawing, fitted to the page.
void TDemoFrame::PrintBtnClick(TObject*) {
    // The cast yields null both when no child is active and when the active one is not a drawing;
    // in either case the print dialog is not shown.
    auto* drawing = dynamic_cast<TDemoDrawing*>(ActiveMDIChild.get());
    if (!drawing || !PrintDialog1->Execute()) return;
    TBitmap picture;
    drawing->PaintBox1->CopySurfaceTo(&picture);
    TPrinter* printer = Printer();
    printer->Title = "Layer demo";
    try {
        printer->BeginDoc();
        const int w = printer->PageWidth;
        // Keeps the picture's proportions at full page width: a 460 by 380 picture on a page 4600
        // wide becomes 3800 high. The lower bound of 1 avoids dividing by zero for an empty
        // picture.
        const int h = w * picture.Height / std::max(1, picture.Width.get());
        printer->Canvas->StretchDraw(Rect(0, 0, w, h), &picture);
        printer->EndDoc();
        StatusBar1->Panels[5]->Text = "Printed";
    } catch (const std::exception& e) {
        // BeginDoc itself may have thrown, so the job is aborted only if one is under way.
        if (printer->Printing) printer->Abort();
        Application->ShowException(e);
    }
}

void TDemoFrame::ModeButtonClick(TObject*) {
    TStatusPanel* unit = StatusBar1->Panels[3];
    // The button's caption is not set here; it is copied from the panel when the bar next draws
    // it.
    unit->Text = unit->Text.get() == "mils" ? "mm" : "mils";
}

// Panel 3 carries a button and panel 4 the progress bar; both follow their
// panel whenever the bar draws.
void TDemoFrame::StatusBar1DrawPanel(TStatusBar* bar, TStatusPanel* panel, const TRect& rect) {
    if (panel->Index == 3) {
        ModeButton->Parent = bar;
        ModeButton->Caption = panel->Text;
        // Three pixels narrower than the panel: 87 for its width of 90.
        ModeButton->SetBounds(rect.Left, rect.Top, panel->Width - 3, rect.Height());
        ModeButton->Show();
    } else if (panel->Index == 4) {
        ProgressBar1->Parent = bar;
        ProgressBar1->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
        ProgressBar1->Show();
    }
}

void TDemoFrame::ProgressTimerTimer(TObject*) { ProgressBar1->StepIt(); }

// Called by a drawing on each mouse move, whether or not a drag is on.
void TDemoFrame::ShowCursorAt(int x, int y) {
    StatusBar1->Panels[1]->Text = AnsiString("X= ") + AnsiString(x);
    StatusBar1->Panels[2]->Text = AnsiString("Y= ") + AnsiString(y);
}

// Child -------------------------------------------------------------------

TDemoChild::TDemoChild(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TDemoChild::BuildLayout() {
    // Several boards share the frame as owner, and component names must be unique within an owner,
    // so the form stays unnamed. Its controls can reuse names such as Edit1 because each board
    // owns its own.
    Name = "";
    Caption = "Board";
    FormStyle = fsMDIChild;
    Color = clBlack;

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->SetBounds(12, 14, 80, 16);
    Label1->Caption = "Point name";
    Label1->Font->Color = clWhite;

    Edit1 = new TEdit(this);
    Edit1->Name = "Edit1";
    Edit1->SetBounds(100, 10, 160, 21);
    Edit1->Text = "TP1";

    MainMenu1 = new TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    Board1 = new TMenuItem(this);
    Board1->Name = "Board1";
    Board1->Caption = "&Board";
    Board1->GroupIndex = 5;
    MainMenu1->Items->Add(Board1);
    Clear1 = new TMenuItem(this);
    Clear1->Name = "Clear1";
    Clear1->Caption = "&Clear point name";
    Clear1->ShortCut = TextToShortCut("Ctrl+L");
    Clear1->OnClick = [this](TObject* s) { Clear1Click(s); };
    Board1->Add(Clear1);
    Menu = MainMenu1;

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

// Closing frees the form instead of hiding or minimizing it, so a pointer to a board must not be
// kept past its closing.
void TDemoChild::FormClose(TObject*, TCloseAction& action) { action = caFree; }

void TDemoChild::Clear1Click(TObject*) { Edit1->Text = ""; }

// Rename dialog -----------------------------------------------------------

TDemoRenameForm::TDemoRenameForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TDemoRenameForm::BuildLayout() {
    Name = "DemoRenameForm";
    Caption = "Rename";
    BorderStyle = bsDialog;
    Position = poMainFormCenter;
    SetBounds(0, 0, 270, 110);
    // Sets the inner size, so the controls fit whatever the border and title take: the buttons end
    // at 81 of the 96 pixels.
    ClientWidth = 262;
    ClientHeight = 96;

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->SetBounds(10, 16, 40, 16);
    Label1->Caption = "Name";

    Edit1 = new TEdit(this);
    Edit1->Name = "Edit1";
    Edit1->SetBounds(60, 12, 190, 21);
    Edit1->MaxLength = 31;

    OKBtn = new TButton(this);
    OKBtn->Name = "OKBtn";
    OKBtn->SetBounds(56, 56, 75, 25);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

    CancelBtn = new TButton(this);
    CancelBtn->Name = "CancelBtn";
    CancelBtn->SetBounds(140, 56, 75, 25);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    // Cancel closes the dialog through its modal result alone. OK has none, because OKBtnClick
    // must check the text first.
    CancelBtn->ModalResult = mrCancel;

    OnShow = [this](TObject* s) { FormShow(s); };
}

// Runs at each showing, since the one dialog object is reused, and replaces text left from last
// time.
void TDemoRenameForm::FormShow(TObject*) {
    Edit1->Text = NewName;
    Edit1->SelectAll();
    ActiveControl = Edit1;
}

void TDemoRenameForm::OKBtnClick(TObject*) {
    const AnsiString typed = Edit1->Text.get().Trim();
    // Blank input leaves ModalResult untouched, so the dialog stays open. Typing "  TP2 " gives
    // NewName "TP2" and closes with mrOk.
    if (typed.IsEmpty()) return;
    NewName = typed;
    ModalResult = mrOk;
}
