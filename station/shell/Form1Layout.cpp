// The main window's design: what the start-up and the shutdown reach. The
// bars, menus, grids and views are laid out by the Parts that own them.
#include "station/shell/Form1.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/forms/Timer.h"

void TForm1::BuildLayout() {
    Name = "Form1";
    Caption = "QZ-QrnX PCB Repairing Station";
    FormStyle = fsMDIForm;
    OldCreateOrder = true;
    WindowState = wsMaximized;
    Tag = 9;

    PanelBar1 = new TPanel(this);
    PanelBar1->Name = "PanelBar1";
    PanelBar1->Align = alTop;
    PanelBar1->Height = 24;

    ColorPanel1 = new TPanel(this);
    ColorPanel1->Name = "ColorPanel1";
    ColorPanel1->Parent = PanelBar1;
    ColorPanel1->SetBounds(0, 0, 200, 24);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->Name = "StatusBar1";
    StatusBar1->Align = alBottom;

    KeyinNotePanel = new TPanel(this);
    KeyinNotePanel->Name = "KeyinNotePanel";
    KeyinNotePanel->Align = alRight;
    KeyinNotePanel->Width = 300;
    KeyinNotePanel->Visible = false;

    KeyinNoteStringGrid = new TStringGrid(this);
    KeyinNoteStringGrid->Name = "KeyinNoteStringGrid";
    KeyinNoteStringGrid->Parent = KeyinNotePanel;
    KeyinNoteStringGrid->Align = alClient;

    DedicatedRange1 = new TPanel(this);
    DedicatedRange1->Name = "DedicatedRange1";
    DedicatedRange1->SetBounds(1, 1, 160, 40);
    DedicatedRange1->Enabled = false;
    DedicatedRange1->Visible = false;

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->Parent = PanelBar1;
    Label1->SetBounds(210, 4, 100, 16);
    Label1->Caption = "";

    Label2 = new TLabel(this);
    Label2->Name = "Label2";
    Label2->Parent = PanelBar1;
    Label2->SetBounds(320, 4, 100, 16);
    Label2->Caption = "";

    WaitTimer = new TTimer(this);
    WaitTimer->Name = "WaitTimer";
    WaitTimer->Enabled = false;
    WaitTimer->Interval = 1000;
    WaitTimer->OnTimer = [this](TObject* s) { WaitTimerTimer(s); };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
}
