// The main window's design. Align order matters: the status bar takes the
// bottom first, then the colour bar and the view bar the sides, and the
// picture fills what is left.
#include "station/shell/Form1.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/PrintDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Images.h"
#include "platform/forms/Timer.h"
#include "station/view/ToolModes.h"

void TForm1::BuildLayout() {
    Name = "Form1";
    Caption = "QZ-QrnX PCB Repairing Station";
    FormStyle = fsMDIForm;
    OldCreateOrder = true;
    WindowState = wsMaximized;
    SetBounds(0, 0, 1024, 740);
    Tag = ToolMode::ZoomIn;

    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    BuildFunctionBar();
    BuildColorBar();
    BuildViewBar();
    BuildLayerList();
    BuildKeyInNotePanel();

    Image1 = new TImage(this);
    Image1->Name = "Image1";
    Image1->Align = alClient;
    Image1->PopupMenu = PopupMenu3;

    // Over the picture's top-left corner (right of the 20-pixel colour bar,
    // below the 56-pixel cool bar); once enabled it follows the board window.
    DedicatedRange1 = new TPanel(this);
    DedicatedRange1->Name = "DedicatedRange1";
    DedicatedRange1->SetBounds(21, 57, 160, 40);
    DedicatedRange1->Caption = "";
    // Filled, so that its caption reads over the board picture beneath it.
    DedicatedRange1->Color = clBtnFace;
    DedicatedRange1->Enabled = false;
    DedicatedRange1->Visible = false;

    WaitTimer = new TTimer(this);
    WaitTimer->Name = "WaitTimer";
    WaitTimer->Enabled = false;
    WaitTimer->Interval = 1000;
    WaitTimer->OnTimer = [this](TObject* s) { WaitTimerTimer(s); };

    // Drives the time-sliced drawing while it runs.
    DrawImageTimer = new TTimer(this);
    DrawImageTimer->Name = "DrawImageTimer";
    DrawImageTimer->Enabled = false;
    DrawImageTimer->Interval = 1;
    DrawImageTimer->OnTimer = [this](TObject* s) { DrawImageTimerTimer(s); };

    Timer3 = new TTimer(this);
    Timer3->Name = "Timer3";
    Timer3->Enabled = false;
    Timer3->Interval = 4000;
    Timer3->OnTimer = [this](TObject* s) { Timer3Timer(s); };

    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->Name = "PrintDialog1";

    PrinterSetupDialog1 = new TPrinterSetupDialog(this);
    PrinterSetupDialog1->Name = "PrinterSetupDialog1";

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Name = "OpenDialog1";
    OpenDialog1->Filter = "Pack Data (*.cab,*.arj,*.a01)|*.cab;*.arj;*.a01";
    OpenDialog1->DefaultExt = ".cab";

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Name = "SaveDialog1";
    SaveDialog1->Filter = "Pack Data (*.cab)|*.cab";
    SaveDialog1->DefaultExt = ".cab";
    SaveDialog1->Options = TOpenOptions{ofHideReadOnly, ofOverwritePrompt, ofEnableSizing};

    OpenDialog2 = new TOpenDialog(this);
    OpenDialog2->Name = "OpenDialog2";
    OpenDialog2->DefaultExt = ".BOT";
    OpenDialog2->Options = TOpenOptions{ofHideReadOnly, ofAllowMultiSelect, ofEnableSizing};

    OpenDialog3 = new TOpenDialog(this);
    OpenDialog3->Name = "OpenDialog3";
    OpenDialog3->Filter = "PINS.ASC|PINS.ASC";

    SaveDialog2 = new TSaveDialog(this);
    SaveDialog2->Name = "SaveDialog2";
    SaveDialog2->DefaultExt = ".BNS";
    SaveDialog2->Options = TOpenOptions{ofOverwritePrompt, ofHideReadOnly, ofEnableSizing};

    OnShow = [this](TObject* s) { FormShow(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    OnMdiChildLayout = [this](TObject*) { PlaceDedicatedRange(); };
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
}
