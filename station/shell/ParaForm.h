#pragma once
// The parameter setup dialog: created at start, shown by the Setup command.
// It is also the store of the drawing colours, the transforms of points and
// fixture, the image-layer counts, the big-net display and the key-in item
// lists, which other parts read as settings values through small readers
// and writers in shell/.
#include "platform/forms/Form.h"
#include "station/common/ParaSetupRequest.h"

#include <cstdint>

class TBitBtn;
class TButton;
class TCheckBox;
class TColorDialog;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TMemo;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TRadioGroup;
class TShape;
class TSpeedButton;
class TTabSheet;

class TParaForm : public TForm {
public:
    explicit TParaForm(TComponent* owner);
    ~TParaForm() override;

    TPageControl* PageControl1 {};
    TButton* OKBtn {};
    TColorDialog* ColorDialog1 {};
    TSpeedButton* SpeedButton6 {};

    // Color page: a button beside each swatch; the swatch's fill is the setting.
    TTabSheet* TabSheet1 {};
    TSpeedButton* SpeedButton2 {};
    TSpeedButton* SpeedButton3 {};
    TSpeedButton* SpeedButton4 {};
    TSpeedButton* SpeedButton5 {};
    TSpeedButton* SpeedButton7 {};
    TSpeedButton* SpeedButton8 {};
    TSpeedButton* SpeedButton9 {};
    TSpeedButton* DrawMarkSpBtn {};
    TSpeedButton* SpeedButton1 {};
    TShape* Shape1 {};
    TShape* Shape2 {};
    TShape* Shape3 {};
    TShape* Shape12 {};
    TShape* Shape13 {};
    TShape* Shape14 {};
    TShape* Shape15 {};
    TShape* DrawMarkShape {};
    TShape* Shape11 {};
    TBitBtn* BitBtn2 {};
    TRadioGroup* AutoReverse1 {};
    TPopupMenu* PopupMenu1 {};
    TMenuItem* Thine1 {};

    // APS page.
    TTabSheet* TabSheet2 {};
    TGroupBox* ApsSide1 {};
    TGroupBox* ApsSide2 {};
    TRadioGroup* ApsRotate1 {};
    TRadioGroup* ApsRotate2 {};
    TCheckBox* ApsMirror1 {};
    TCheckBox* ApsMirror2 {};
    TCheckBox* ApsChange1 {};
    TSpeedButton* ApsRun1 {};
    TGroupBox* LoadApsFileGpBox {};
    TCheckBox* ShiftApsCodeCkBox {};

    // Parts page.
    TTabSheet* TabSheet3 {};
    TGroupBox* PartsSide1 {};
    TGroupBox* PartsSide2 {};
    TRadioGroup* PartsRotate1 {};
    TRadioGroup* PartsRotate2 {};
    TCheckBox* PartsMirror1 {};
    TCheckBox* PartsMirror2 {};
    TCheckBox* PartsChange1 {};
    TSpeedButton* PartsRun1 {};

    // Fixture page.
    TTabSheet* TabSheet4 {};
    TRadioGroup* FixRotate1 {};
    TCheckBox* FixMirror1 {};
    TLabel* Label1 {};
    TEdit* FixEdit1 {};
    TLabel* Label2 {};
    TEdit* FixEdit2 {};
    TSpeedButton* SpeedButton10 {};

    // Compare page.
    TTabSheet* TabSheet5 {};
    TGroupBox* AutoView1 {};
    TCheckBox* CheckBox1 {};
    TCheckBox* CheckBox2 {};
    TCheckBox* CheckBox3 {};
    TRadioGroup* AutoLoad1 {};

    // ICT Edit page.
    TTabSheet* TabSheet6 {};
    TGroupBox* GroupBox2 {};
    TCheckBox* AutoCapitalName {};
    TCheckBox* AutoInsertNumber {};

    // Compile page.
    TTabSheet* TabSheet7 {};
    TGroupBox* CompileGBox {};
    TCheckBox* SearchInteriorImage {};
    TCheckBox* AutoSetNetNo {};

    // Image Layer page.
    TTabSheet* ImageLayerPage {};
    TGroupBox* MergeImageLayerCount {};
    TLabel* TopLayerLab {};
    TComboBox* TopLayerCount {};
    TLabel* BotLayerLab {};
    TComboBox* BotLayerCount {};
    TGroupBox* ShowTopGBox {};
    TLabel* TopLayerLab2 {};
    TComboBox* TopLayerCbBox2 {};
    TLabel* BotLayerLab2 {};
    TComboBox* BotLayerCbBox2 {};

    // Show Net page.
    TTabSheet* ShowNetPage {};
    TGroupBox* BigNetDefGBox {};
    TLabel* LineCountLab {};
    TEdit* LineCountEdit {};
    TRadioGroup* ShowModeGroup {};
    TGroupBox* ShowNetGroup {};
    TLabel* ActionLayerLabel {};
    TComboBox* ActionLayerCbBox {};

    // Key In page.
    TTabSheet* KeyInPage {};
    TGroupBox* OpenItems {};
    TMemo* OpenItemMemo {};
    TGroupBox* ShortItems {};
    TMemo* ShortItemMemo {};
    TCheckBox* AutoCreateNoteCheckBox {};

    // The key-in item lists and the auto-note box belong to this run (loaded
    // at start or edited since): they are cleaned at close and written with
    // the settings. Kept in KeyInPage's Tag.
    void SetKeyInListsTouched(bool touched);
    bool KeyInListsTouched() const;
    // A layer count box differs from its text when the dialog was shown: the
    // board's layer counts change. Kept in MergeImageLayerCount's Tag.
    void SetLayerCountChanged(bool changed);
    bool LayerCountChanged() const;

    // Set when a drawing colour, thin net lines, the big-net line count or
    // show mode, or the active layer changed while shown: the board redraws.
    std::uint8_t ViewChanged {};
    // What a Run button asked for (ParaRunRequests).
    int RunRequest {};

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void SpeedButton4Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void Thine1Click(TObject* Sender);
    void ApsRun1Click(TObject* Sender);
    void PartsRun1Click(TObject* Sender);
    void SpeedButton10Click(TObject* Sender);
    void Label1Click(TObject* Sender);
    void FixEdit1KeyPress(TObject* Sender, char& Key);
    void TopLayerCountChange(TObject* Sender);
    void LineCountEditChange(TObject* Sender);
    void ActionLayerCbBoxChange(TObject* Sender);
    void LineCountEditExit(TObject* Sender);
    void ActionLayerCbBoxExit(TObject* Sender);
    void OpenItemMemoChange(TObject* Sender);
    void AutoCreateNoteCheckBoxClick(TObject* Sender);

private:
    void SetCaptions();
    void BindEvents();
    void BuildLayout();
    void BuildColorPage();
    void BuildApsPage();
    void BuildPartsPage();
    void BuildFixturePage();
    void BuildComparePage();
    void BuildIctEditPage();
    void BuildCompilePage();
    void BuildImageLayerPage();
    void BuildShowNetPage();
    void BuildKeyInPage();
};

extern TParaForm* ParaForm;
