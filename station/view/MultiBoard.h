#pragma once
// "Board Copy" / "Area Copy": how many copies of the board (or of the dragged
// region) to lay out, their X and Y steps, the net shift of each further
// copy, and whether they are copied, turned, turned over or only shifted.
// The command creates it for one run, fills the defaults, shows it and reads
// the values back; Quantity stays -1 unless OK closed it.
#include "platform/forms/Form.h"
#include "station/view/CoordinateGroup.h"

class TButton;
class TCheckBox;
class TComboBox;
class TLabel;
class TMaskEdit;
class TSpeedButton;

class TMultiBoard : public TForm {
public:
    explicit TMultiBoard(TComponent* owner);

    TSpeedButton* SpeedButton1 {};
    TMaskEdit* MaskEdit2 {};
    TMaskEdit* MaskEdit6 {};
    TCheckBox* CheckBox1 {};
    TSpeedButton* SpeedButton2 {};
    TMaskEdit* MaskEdit3 {};
    TMaskEdit* MaskEdit7 {};
    TCheckBox* CheckBox2 {};
    TLabel* NetShiftLabel {};
    TMaskEdit* Net1 {};
    TLabel* QtyLabel {};
    TMaskEdit* Qty1 {};
    TCheckBox* Copy1 {};
    TCheckBox* Mirror1 {};
    TCheckBox* Rotate1 {};
    TCheckBox* Shift1 {};
    TLabel* DegreeLabel {};
    TComboBox* Degree1 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};

    // Distance from one copy to the next, in mils.
    float XStep {};
    float YStep {};
    int Quantity {2};
    // Added to the nets of each further copy.
    int NetShift {};
    // 0 mils, 1 mm.
    int DisplayUnit {};
    // Caption of the dialog's questions.
    AnsiString MessageCaption;

    void FormShow(TObject* Sender);
    void OKBtnClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void Copy1Click(TObject* Sender);
    void Shift1Click(TObject* Sender);
    void Rotate1Click(TObject* Sender);
    void Mirror1Click(TObject* Sender);
    void Degree1Exit(TObject* Sender);
    // true: fill the fields from the members; false: read them back, asking
    // about steps and a net shift smaller than the defaults. False when a
    // question was refused (the dialog stays open).
    bool ExchangeData(bool toFields);

private:
    void BuildLayout();
    bool Ask(const AnsiString& text) const;

    CoordinateGroup groupX_, groupY_;
};
