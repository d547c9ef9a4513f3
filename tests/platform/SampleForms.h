#pragma once
// Small forms built the way the system's forms are: a layout, FormCreate,
// then the constructor body. The tests drive them like a user would.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Form.h"

#include <string>
#include <vector>

// A rename dialog: OK keeps the trimmed name, an empty name keeps it open.
class TRenameForm : public TForm {
public:
    explicit TRenameForm(TComponent* owner);

    TLabel* Label1 {};
    TEdit* Edit1 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};

    AnsiString NewName;
    int OkClicks {};

    void FormShow(TObject* sender);
    void OKBtnClick(TObject* sender);

private:
    void BuildLayout();
};

// A form whose design sets OldCreateOrder, with every form event logged.
class TLoggedForm : public TForm {
public:
    explicit TLoggedForm(TComponent* owner, std::vector<std::string>* log = nullptr);

    TPanel* TopPanel {};
    TEdit* Edit1 {};

    std::vector<std::string>* Log {};
    int ValueFromCreate {};       // set by FormCreate
    int ValueSeenByBody {};       // what the body found
    bool AllowClose = true;
    TCloseAction CloseAction = caHide;

    void FormCreate(TObject* sender);

private:
    void BuildLayout();
    void Note(const std::string& what);
};

// An MDI frame and its child.
class TFrameForm : public TForm {
public:
    explicit TFrameForm(TComponent* owner);
    TPanel* ToolPanel {};
};

class TChildForm : public TForm {
public:
    explicit TChildForm(TComponent* owner);
    TCloseAction CloseAction = caFree;
};
