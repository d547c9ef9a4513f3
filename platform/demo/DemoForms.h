#pragma once
// The forms of the layer demonstration: an MDI frame with a tool panel, board
// children, and a small modal dialog, written the way the system's forms are.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Timer.h"

class TDemoFrame : public TForm {
public:
    explicit TDemoFrame(TComponent* owner);

    TPanel* MenuPlaceholder {};
    TPanel* ToolPanel {};
    TButton* NewChildBtn {};
    TButton* MessageBtn {};
    TButton* RenameBtn {};
    TPanel* StatusPanel {};
    TTimer* StartTimer {};

    int ChildCount {};
    bool OpenDialogAtStart {};

    void FormShow(TObject* sender);
    void NewChildBtnClick(TObject* sender);
    void MessageBtnClick(TObject* sender);
    void RenameBtnClick(TObject* sender);
    void StartTimerTimer(TObject* sender);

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
