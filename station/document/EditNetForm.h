#pragma once
// The small net dialog of Close Net and Set Power Net: a net number, the
// Disable/Enable, Delete and Enable All boxes and the list of nets the
// command found. The command creates it, adapts the captions (and for the
// power nets the layout), fills the list, shows it modally and frees it.
#include "platform/forms/Form.h"

#include <vector>

class TButton;
class TCheckBox;
class TLabel;
class TListView;
class TMaskEdit;
class TPanel;

class TEditNetForm : public TForm {
public:
    explicit TEditNetForm(TComponent* owner);

    TLabel* Label1 {};
    TMaskEdit* MaskEdit1 {};
    TCheckBox* CloseNet1 {};
    TCheckBox* Delete1 {};
    TCheckBox* EnableAll1 {};
    TLabel* Label2 {};
    TPanel* Bevel1 {};
    TListView* ListView1 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};

    // In: shown in the number field when the dialog opens (then 0). Out: the
    // number confirmed with OK, negated while CloseNet1 is unchecked; 0 after
    // Cancel.
    int NetNumber {};

    void FormShow(TObject* Sender);
    void OKBtnClick(TObject* Sender);
    void CloseNet1Clik(TObject* Sender);
    void Delete1Click(TObject* Sender);
    void EnableAll1Click(TObject* Sender);
    void ListView1DblClick(TObject* Sender);

    // Adds each net once, as its number without sign.
    void AddNets(const std::vector<int>& nets);

private:
    void BuildLayout();
};
