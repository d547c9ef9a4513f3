#pragma once
// The forms of the layer demonstration: an MDI frame with a tool panel, board
// children, and a small modal dialog, written the way the system's forms are.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/PrintDialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Timer.h"

class TDemoFrame : public TForm {
public:
    explicit TDemoFrame(TComponent* owner);

    TPanel* MenuPlaceholder {};
    TPanel* ToolPanel {};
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
    TButton* ModeButton {};
    TProgressBar* ProgressBar1 {};
    TTimer* StartTimer {};
    TTimer* ProgressTimer {};

    int ChildCount {};
    bool OpenDialogAtStart {};

    void FormShow(TObject* sender);
    void NewChildBtnClick(TObject* sender);
    void MessageBtnClick(TObject* sender);
    void RenameBtnClick(TObject* sender);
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

private:
    void BuildLayout();
};

class TDemoChild : public TForm {
public:
    explicit TDemoChild(TComponent* owner);

    TLabel* Label1 {};
    TEdit* Edit1 {};

    void FormClose(TObject* sender, TCloseAction& action);

private:
    void BuildLayout();
};

class TDemoRenameForm : public TForm {
public:
    explicit TDemoRenameForm(TComponent* owner);

    TLabel* Label1 {};
    TEdit* Edit1 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};

    AnsiString NewName;

    void FormShow(TObject* sender);
    void OKBtnClick(TObject* sender);

private:
    void BuildLayout();
};

extern TDemoFrame* DemoFrame;
extern TDemoRenameForm* DemoRenameForm;
