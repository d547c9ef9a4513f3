#pragma once
// The options dialog of the dedicated test program: tester brand, side, pin
// code, format, channel-map file, the test voltage and resistances, the
// empty-channel filling and the FOREVER options. The generator fills it,
// shows it and reads the choices back; the dialog keeps them in the
// registry and checks them on OK. A global instance is created at start.
#include "platform/forms/Form.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TOpenDialog;
class TPanel;
class TRadioGroup;
class TSpeedButton;

// The brands by their index in the brand list.
enum DedicatedBrand : int {
    BrandCorvane, BrandSink, BrandUtron, BrandKyoei, BrandTaiyo,
    BrandForever, BrandMason, BrandTti, BrandPantech, BrandRead,
    DedicatedBrandCount
};

// Which list a change of ComboBox2 to ComboBox6 comes from: the list's Tag.
enum DedicatedListTag : int { ListPinCode, ListFormat, ListVolt, ListImped, ListOpenImped };

// The side choices of SideGroup.
enum DedicatedSide : int { SideDown, SideUp, SideBoth };

// The entries of the format list, "Format 1" and "Format 2" (FormatIndex).
enum DedicatedFormat : int { Format1, Format2 };

class TTPForm : public TForm {
public:
    explicit TTPForm(TComponent* owner);
    ~TTPForm() override;

    TLabel* BoardNameLab {};
    TEdit* BoardNameEdit {};
    TRadioGroup* SideGroup {};
    TLabel* Label1 {};
    TComboBox* ComboBox1 {};
    TLabel* Label2 {};
    TComboBox* ComboBox3 {};
    TLabel* Label3 {};
    TComboBox* ComboBox2 {};
    TLabel* Label4 {};
    TEdit* Edit3 {};
    TSpeedButton* SpeedButton2 {};
    TListView* ListView2 {};
    TPanel* Panel2 {};
    TLabel* Label5 {};
    TComboBox* ComboBox4 {};
    TLabel* Label6 {};
    TComboBox* ComboBox5 {};
    TLabel* Label7 {};
    TComboBox* ComboBox6 {};
    TCheckBox* AutoView1 {};
    TCheckBox* FilledEmptyBox {};
    TLabel* StartChnbNoLab {};
    TEdit* StartChnbNo {};
    TPanel* ForeverPanel {};
    TCheckBox* ForeverCheckBox {};
    TCheckBox* UseDefFileCheckBox {};
    TCheckBox* GenAllPointCheckBox {};
    TCheckBox* MirrorCheckBox {};
    TEdit* FileNameEdit {};
    TButton* SelectButton {};
    TOpenDialog* OpenDialog1 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};

    int BrandIndex {};
    int PinCodeIndex {};
    int FormatIndex {};
    int VoltIndex {};
    int ImpedIndex {};
    int OpenImpedIndex {};
    // Caption of error boxes, caption of information boxes, and the text
    // shown when SINK or UTRON "Format 1" has no channel-map file.
    AnsiString ErrorCaption;
    AnsiString InfoCaption;
    AnsiString NoTcrText;
    // The board folder the dialog works on; its last component is shown.
    AnsiString BoardFolder;

    void FormShow(TObject* Sender);
    void OKBtnClick(TObject* Sender);
    void ComboBox1Change(TObject* Sender);
    void ComboBox2Change(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void ListView2DblClick(TObject* Sender);
    void FilledEmptyBoxClick(TObject* Sender);
    void StartChnbNoChange(TObject* Sender);
    void SelectButtonClick(TObject* Sender);
    void ForeverCheckBoxClick(TObject* Sender);
    void UseDefFileCheckBoxClick(TObject* Sender);

    void LoadSaveSettings(bool load);
    void UpdateForeverOptions();
    // A FOREVER option counts when the brand is FOREVER and its box is
    // enabled and checked.
    bool ForeverOptionOn(const TCheckBox* box) const;

    // Puts a text into a list's edit without running its change handler.
    static void PutListText(TComboBox* list, const AnsiString& text);
    // The start channel box's digits as a channel number; false when they
    // do not fit a 32-bit channel.
    static bool StartChannel(const AnsiString& digits, int& channel);

private:
    void BuildLayout();
    void BuildChannelMapControls();
    void BuildPanel2();
    void BuildForeverPanel();
    void ShowFormatControls(bool secondFormat);
    void ShowVoltImpeds();
    void RelabelOpenImped(const AnsiString& secondEntry);
    void PickChannelMap();
    void FollowLoadedTexts(const AnsiString& loadedImped);
    void RefuseOk(const AnsiString& text);
};

extern TTPForm* TPForm;
