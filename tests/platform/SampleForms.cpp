/*
 * Builds small forms in code for tests: a rename dialog, a form that logs its events, and an MDI
 * frame with its child. Each constructor creates the controls with the form as owner and sets the
 * properties a designer would. NewName, AllowClose and CloseAction are read when an event fires,
 * so a caller can still change them after construction.
 */
#include "SampleForms.h"

// Rename dialog ----------------------------------------------------------

TRenameForm::TRenameForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TRenameForm::BuildLayout() {
    Name = "RenameForm";
    Caption = "Rename";
    SetBounds(0, 0, 260, 120);
    Position = poScreenCenter;
    BorderStyle = bsDialog;

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->SetBounds(8, 12, 60, 16);
    Label1->Caption = "Name";

    Edit1 = new TEdit(this);
    Edit1->Name = "Edit1";
    Edit1->SetBounds(72, 8, 170, 21);
    Edit1->MaxLength = 31;

    OKBtn = new TButton(this);
    OKBtn->Name = "OKBtn";
    OKBtn->SetBounds(40, 60, 75, 25);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

    CancelBtn = new TButton(this);
    CancelBtn->Name = "CancelBtn";
    CancelBtn->SetBounds(140, 60, 75, 25);
    CancelBtn->Caption = "Cancel";
    CancelBtn->Cancel = true;
    // Closes the dialog through its ModalResult alone, so NewName keeps its value.
    CancelBtn->ModalResult = mrCancel;

    OnShow = [this](TObject* s) { FormShow(s); };
}

// Every show starts from NewName, which drops text left over from a cancelled edit.
void TRenameForm::FormShow(TObject*) { Edit1->Text = NewName; }

// Counts refused clicks too. Blanks alone trim to empty and return with ModalResult untouched, so
// the dialog stays open; " ab " stores "ab" and closes it with mrOk.
void TRenameForm::OKBtnClick(TObject*) {
    ++OkClicks;
    const AnsiString typed = Edit1->Text.get().Trim();
    if (typed.IsEmpty()) return;
    NewName = typed;
    ModalResult = mrOk;
}

// Logged form -------------------------------------------------------------

TLoggedForm::TLoggedForm(TComponent* owner, std::vector<std::string>* log) : TForm(owner), Log(log) {
    BuildLayout();
    // Called directly, so "Create" is logged and ValueFromCreate is 7 before the next line copies
    // it.
    FormCreate(this);
    ValueSeenByBody = ValueFromCreate;
}

void TLoggedForm::BuildLayout() {
    Name = "LoggedForm";
    Caption = "Logged";
    SetBounds(10, 20, 400, 300);
    OldCreateOrder = true;

    TopPanel = new TPanel(this);
    TopPanel->Name = "TopPanel";
    TopPanel->SetBounds(0, 0, 400, 41);
    TopPanel->Align = alTop;

    Edit1 = new TEdit(this);
    Edit1->Name = "Edit1";
    Edit1->SetBounds(8, 60, 120, 21);
    // The key code is logged in decimal: Enter gives "Edit1.KeyDown 13".
    Edit1->OnKeyDown = [this](TObject*, WORD& key, TShiftState) { Note("Edit1.KeyDown " + std::to_string(key)); };
    Edit1->OnKeyPress = [this](TObject*, char& key) { Note(std::string("Edit1.KeyPress ") + key); };

    OnShow = [this](TObject*) { Note("Show"); };
    OnActivate = [this](TObject*) { Note("Activate"); };
    OnResize = [this](TObject*) { Note("Resize " + std::to_string(Width) + "x" + std::to_string(Height)); };
    // With AllowClose false the close stops here, and no "Close" follows in the log.
    OnCloseQuery = [this](TObject*, bool& canClose) {
        Note("CloseQuery");
        canClose = AllowClose;
    };
    OnClose = [this](TObject*, TCloseAction& action) {
        Note("Close");
        action = CloseAction;
    };
    OnDestroy = [this](TObject*) { Note("Destroy"); };
    OnHide = [this](TObject*) { Note("Hide"); };
}

void TLoggedForm::FormCreate(TObject*) {
    Note("Create");
    ValueFromCreate = 7;
}

// A null Log drops the note. Otherwise the vector must outlive the form, as OnDestroy still
// appends to it.
void TLoggedForm::Note(const std::string& what) {
    if (Log) Log->push_back(what);
}

// MDI ---------------------------------------------------------------------

TFrameForm::TFrameForm(TComponent* owner) : TForm(owner) {
    Name = "FrameForm";
    Caption = "Frame";
    SetBounds(0, 0, 800, 600);
    FormStyle = fsMDIForm;
    ToolPanel = new TPanel(this);
    ToolPanel->Name = "ToolPanel";
    ToolPanel->SetBounds(0, 0, 800, 30);
    ToolPanel->Align = alTop;
}

TChildForm::TChildForm(TComponent* owner) : TForm(owner) {
    Name = "ChildForm";
    Caption = "Child";
    FormStyle = fsMDIChild;
    SetBounds(10, 10, 300, 200);
    // Overrides the default for an MDI child, which is to minimise.
    OnClose = [this](TObject*, TCloseAction& action) { action = CloseAction; };
}
