#pragma once
// The Key In window: created at start and alive for the whole run. The main
// window and the board window read its mode label (Label1: Tag the key-in
// mode 0..7, hint its plain name) and its unit label (Label2: Tag the unit).
#include "platform/forms/Form.h"
#include "platform/system/AnsiString.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;

// The key-in modes, in stepping order (the Tag of the mode label).
namespace KeyInModes {
inline constexpr int Dedicated = 0;
inline constexpr int Universal = 1;
inline constexpr int RealDistance = 2;
inline constexpr int PartsId = 3;
inline constexpr int DownUpD = 4;
inline constexpr int Read = 5;
inline constexpr int PanelDistance = 6;
inline constexpr int ApsNet = 7;
}  // namespace KeyInModes

class TKeyInForm : public TForm {
public:
    static constexpr int ModeCount = 8;

    explicit TKeyInForm(TComponent* owner);
    ~TKeyInForm() override;

    TLabel* Label1 {};
    TLabel* Label2 {};
    TEdit* Edit1 {};
    TCheckBox* CheckBox1 {};
    TCheckBox* CheckBox2 {};
    TCheckBox* CheckBox3 {};
    TCheckBox* CheckBox4 {};
    TCheckBox* PartsIdCkBox {};
    TCheckBox* Div1000 {};
    TCheckBox* MultiplicatorCkBox {};
    TCheckBox* DivisorCkBox {};
    TComboBox* NumericalComboBox {};
    TButton* OKBtn {};
    TButton* CancelBtn {};

    // Steps the key-in mode (after 7 comes 0) and shows it.
    void Label1Click(TObject* Sender);
    void ShowMode();
    // Closes the window; running the entry comes with the key-in engine.
    void OKBtnClick(TObject* Sender);

    // The plain name of a mode ("Dedicated" for any value outside 0..7).
    static const char* ModeName(int mode);

private:
    void BuildLayout();
    // "* ", "/ " and the factor combo box serve modes 1, 2, 4 and 6 only.
    void EnableFactorControls(bool enabled);
};

extern TKeyInForm* KeyInForm;
