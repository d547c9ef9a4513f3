/*
 * Declares the frame, its board children and the rename dialog, with the two global pointers
 * through which they are reached. The control fields are plain pointers, null until BuildLayout
 * runs in the constructor; the form owns the controls, so nothing here deletes them. Event methods
 * are public and take the sender, which lets one handler serve several controls.
 */
#pragma once
// The forms of the layer demonstration: an MDI frame with a tool panel, board
// children, and a small modal dialog, written the way the system's forms are.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/PrintDialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Timer.h"

// The main window, and the owner of the children it opens. It keeps no list of its own: the active
// child is asked for whenever it is needed.
class TDemoFrame : public TForm {
public:
    explicit TDemoFrame(TComponent* owner);

    TMainMenu* MainMenu1 {};
    TMenuItem* File1 {};
    TMenuItem* NewChild1 {};
    TMenuItem* Rename1 {};
    TMenuItem* Open1 {};
    TMenuItem* N1 {};
    TMenuItem* Exit1 {};
    TMenuItem* View1 {};
    TMenuItem* ToolBar1 {};
    // The menu item that shows or hides StatusBar1, not a second bar.
    TMenuItem* StatusBar2 {};
    TMenuItem* N2 {};
    // Mils1 and Mm1 form a radio pair, matched to UnitCombo's indexes 0 and 1.
    TMenuItem* Mils1 {};
    TMenuItem* Mm1 {};
    TMenuItem* Window1 {};
    TMenuItem* Cascade1 {};
    TMenuItem* Tile1 {};
    TPanel* ToolPanel {};
    TSpeedButton* WireBtn {};
    TSpeedButton* ChnbBtn {};
    TSpeedButton* ZoomBtn {};
    TComboBox* UnitCombo {};
    TCheckBox* GridCheck {};
    TCheckBox* SnapCheck {};
    TShape* Swatch {};
    TButton* NewChildBtn {};
    TButton* MessageBtn {};
    TButton* RenameBtn {};
    TButton* DrawingBtn {};
    TButton* OpenBtn {};
    TButton* ColorBtn {};
    TButton* NotesBtn {};
    TButton* PrintBtn {};
    TPrintDialog* PrintDialog1 {};
    TOpenDialog* OpenDialog1 {};
    TColorDialog* ColorDialog1 {};
    TStatusBar* StatusBar1 {};
    // ModeButton and ProgressBar1 sit inside status panels 3 and 4; the bar's draw event places
    // them.
    TButton* ModeButton {};
    TProgressBar* ProgressBar1 {};
    TTimer* StartTimer {};
    TTimer* ProgressTimer {};

    // Boards created so far, not boards open now.
    int ChildCount {};
    // Must be set before the frame is shown, as FormShow reads it to arm StartTimer.
    bool OpenDialogAtStart {};

    void FormShow(TObject* sender);
    void NewChildBtnClick(TObject* sender);
    void MessageBtnClick(TObject* sender);
    void RenameBtnClick(TObject* sender);
    // Fires once and opens the rename dialog for the active child.
    void StartTimerTimer(TObject* sender);
    void DrawingBtnClick(TObject* sender);
    void OpenBtnClick(TObject* sender);
    void NotesBtnClick(TObject* sender);
    void ColorBtnClick(TObject* sender);
    void PrintBtnClick(TObject* sender);
    void ModeButtonClick(TObject* sender);
    void StatusBar1DrawPanel(TStatusBar* bar, TStatusPanel* panel, const TRect& rect);
    void ProgressTimerTimer(TObject* sender);
    // The cursor of a drawing child, in its paint box's pixels.
    void ShowCursorAt(int x, int y);
    void ToolBar1Click(TObject* sender);
    void StatusBar2Click(TObject* sender);
    void UnitClick(TObject* sender);
    void UnitComboChange(TObject* sender);
    // Shared by the three tool buttons, which it tells apart by their Tag.
    void ToolBtnClick(TObject* sender);
    void OptionCheckClick(TObject* sender);

private:
    void BuildLayout();
    // The menu bar and the tool bar's controls (DemoBars.cpp).
    void BuildMenu();
    void BuildToolBar();
};

// A board window, created with new by the frame and freed by its own closing. Its menu and
// controls belong to it and go with it.
class TDemoChild : public TForm {
public:
    explicit TDemoChild(TComponent* owner);

    TLabel* Label1 {};
    TEdit* Edit1 {};
    // Merged into the frame's bar while the child is active.
    TMainMenu* MainMenu1 {};
    TMenuItem* Board1 {};
    TMenuItem* Clear1 {};

    // The answer is given by changing the action argument.
    void FormClose(TObject* sender, TCloseAction& action);
    void Clear1Click(TObject* sender);

private:
    void BuildLayout();
};

// A modal dialog created once and shown repeatedly. The caller fills NewName, calls ShowModal and
// reads NewName back only if the result is mrOk.
class TDemoRenameForm : public TForm {
public:
    explicit TDemoRenameForm(TComponent* owner);

    TLabel* Label1 {};
    TEdit* Edit1 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};

    // Holds the trimmed, non-empty text after OK; cancelling leaves the caller's value in place.
    AnsiString NewName;

    void FormShow(TObject* sender);
    void OKBtnClick(TObject* sender);

private:
    void BuildLayout();
};

// Null until main creates the forms, so code that may run earlier has to test them, as the
// drawing's mouse handler does.
extern TDemoFrame* DemoFrame;
extern TDemoRenameForm* DemoRenameForm;
