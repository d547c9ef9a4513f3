#pragma once
// "Input": asks for one X, Y pair in the display unit, each as an integer
// field, one decimal (three in mm) and a sign box; the X and Y buttons set
// their value to 0. The caller creates it, sets the captions, Unit, X and Y,
// shows it, reads Tag (-1 cancelled, 1 after OK) and the pair, and frees it.
#include "platform/forms/Form.h"
#include "station/view/CoordinateGroup.h"

class TButton;
class TCheckBox;
class TEdit;
class TMaskEdit;
class TSpeedButton;

class TXYForm : public TForm {
public:
    explicit TXYForm(TComponent* owner);

    TSpeedButton* SpeedButton1 {};
    TMaskEdit* MaskEdit2 {};
    TMaskEdit* MaskEdit6 {};
    TCheckBox* CheckBox1 {};
    TSpeedButton* SpeedButton2 {};
    TMaskEdit* MaskEdit3 {};
    TMaskEdit* MaskEdit7 {};
    TCheckBox* CheckBox2 {};
    // Never shown: the decimal fields end where it ends.
    TEdit* Qty1 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};

    // The pair in mils, shown when the dialog opens and read back on OK.
    float X {};
    float Y {};
    // 0 mils, 1 mm.
    int Unit {};

    void FormShow(TObject* Sender);
    void OKBtnClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    // true: fill the fields from X and Y; false: read them back.
    void TransferFields(bool toFields);

private:
    void BuildLayout();

    CoordinateGroup groupX_, groupY_;
};
