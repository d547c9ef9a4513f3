#pragma once
// The modal dialog "Select Layer": which layer folders of a board take part
// and in which order, and the 16 layer colours with the background. Created
// for one use by the main window's layer selection and freed by it.
#include "platform/forms/Form.h"
#include "platform/graphics/Color.h"
#include "platform/system/text/AnsiString.h"

class TButton;
class TCheckListBox;
class TColorDialog;
class TLabel;
class TMenuItem;
class TOpenDialog;
class TPanel;
class TPopupMenu;
class TSaveDialog;
class TShape;
class TSpeedButton;
class TStringList;

class TSelLayerFile : public TForm {
public:
    static constexpr int ColorCount = 17;           // 16 layers and the background
    static constexpr int BackgroundIndex = 16;
    static const TColor DefaultColors[ColorCount];

    explicit TSelLayerFile(TComponent* owner);
    ~TSelLayerFile() override;

    TLabel* Label1 {};
    TCheckListBox* CheckListBox1 {};
    TPopupMenu* PopupMenu1 {};
    TMenuItem* AllEnable1 {};
    TMenuItem* AllDisable1 {};
    TMenuItem* N1 {};
    TMenuItem* Invert1 {};
    TPanel* Panel1 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};
    TPanel* Panel2 {};
    TSpeedButton* SpeedButton1 {};
    TSpeedButton* SpeedButton2 {};
    TSpeedButton* SpeedButton3 {};
    TColorDialog* ColorDialog1 {};
    TOpenDialog* OpenDialog1 {};
    TSaveDialog* SaveDialog1 {};

    int DragIndex = -1;
    bool Dragging = false;
    AnsiString BoardName;
    // While building: the board folder's sub-folders; then each layer's type name.
    TStringList* TypeList {};
    AnsiString BoardFolder;
    // In: the stored layer list; out: the checked layers in their order.
    TStringList* LayerList {};
    TColor Colors[ColorCount] {};
    bool FullMode = true;
    int MaxNetNumber = -999;
    bool AllLayersMode = false;
    bool NoConvertedLayers = true;
    int CheckedCount = 0;

    // True when closed by OK.
    bool Execute();

    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormShow(TObject* Sender);
    void BuildLayerList();
    // Reads every layer's header, drops the unusable layers and sorts the
    // entries from `start` on by type; `start` follows the deletions.
    void ReadLayerHeaders(int& start, bool showOpenErrors);
    // Makes "QRNW.QZL" from an old "QRN.QZL" in the same folder when it is
    // missing. 1 when the layer file is there, -1 when there is none.
    static int Qrn_Data_Checking_Updating(const AnsiString& path);
    void CheckListBox1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void CheckListBox1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Moves a check-list item with its check state and layer name; downwards
    // it goes after the target, upwards before it.
    void MoveLayerItem(int from, int to);
    void AllEnable1Click(TObject* Sender);
    void Shape1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void OKBtnClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void ColorCommand(int code);

private:
    // The check list from the layer list: the first `stored` entries checked.
    void FillCheckList(int stored);
    void BuildLayout();
};

// The swatches of the shown dialog: 16 layers and the background.
extern TShape* SelLayerSwatches[TSelLayerFile::ColorCount];

// The colour file (*.ncl): its first line, then the 17 colours in decimal.
namespace ColorFiles {
inline constexpr char Title[] = "Corvane QRN Color File";
AnsiString Text(const TColor (&colors)[TSelLayerFile::ColorCount]);
// False when the first line is not the title. Otherwise every colour whose
// line exists and holds an integer is taken; the others are kept.
bool Read(const AnsiString& text, TColor (&colors)[TSelLayerFile::ColorCount]);
}  // namespace ColorFiles
