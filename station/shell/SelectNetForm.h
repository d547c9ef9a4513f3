#pragma once
// The net chooser: asks which of two nets found for a point is the right
// one. It is created at start with the other forms; no command shows it.
#include "platform/forms/Form.h"

class TButton;
class TCheckListBox;
class TLabel;

class TSelectNetForm : public TForm {
public:
    explicit TSelectNetForm(TComponent* owner);
    ~TSelectNetForm() override;

    TLabel* Label1 {};
    TLabel* Label2 {};
    TLabel* Label3 {};
    TCheckListBox* CheckListBox1 {};
    TButton* OKBtn {};

private:
    void BuildLayout();
};

extern TSelectNetForm* SelectNetForm;
