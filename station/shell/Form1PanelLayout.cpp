// The main window's panels: the status bar, the colour bar, the view bar with
// its two zoom windows and the overview, and the key-in note panel.
#include "station/shell/Form1.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/Splitter.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "station/view/SmallViewShared.h"
#include "station/view/StatusPanels.h"

namespace {

// Panels 0 cursor X, 1 cursor Y, 2 net, 3 key-in mode, 4 unit, 5 status
// text, 6 render time or point text.
constexpr int kStatusPanelWidths[] = {85, 85, 80, 150, 30, 300, 50};

}  // namespace

// The two buttons on this bar are placed late. Panels 3 and 4 are owner-drawn, so drawing them
// calls StatusBar1DrawPanel, which gives APSMode or UnitMode the panel's text as caption and the
// panel's rectangle, less 3 pixels at the right, as bounds, and then shows it. With the widths 150
// and 30 the buttons come out 147 and 27 wide. ApsModePopupMenu is read here, so it has to be made
// before this call.
void TForm1::BuildStatusBar() {
    StatusBar1 = new TStatusBar(this);
    StatusBar1->Name = "StatusBar1";
    StatusBar1->Align = alBottom;
    StatusBar1->Height = 19;
    // The order of adding gives each panel its index, so this loop must run before the constants
    // below index the panels.
    for (int width : kStatusPanelWidths) StatusBar1->Panels->Add()->Width = width;
    // The key-in mode and unit buttons sit on these two.
    StatusBar1->Panels[kKeyInModePanel]->Style = psOwnerDraw;
    StatusBar1->Panels[kUnitPanel]->Style = psOwnerDraw;
    // This text is the source of the button's caption: PlaceOnPanel copies it to UnitMode at a
    // draw. UnitModeClick therefore changes only the panel's text and leaves the caption to the
    // next draw.
    StatusBar1->Panels[kUnitPanel]->Text = "mils";
    StatusBar1->OnDrawPanel = [this](TStatusBar* bar, TStatusPanel* panel, const TRect& rect) {
        StatusBar1DrawPanel(bar, panel, rect);
    };

    // Placed on their panels when the bar draws them.
    APSMode = new TSpeedButton(this);
    APSMode->Name = "APSMode";
    APSMode->Parent = StatusBar1;
    APSMode->Visible = false;
    APSMode->PopupMenu = ApsModePopupMenu;
    APSMode->OnClick = [this](TObject* s) { APSModeClick(s); };

    UnitMode = new TSpeedButton(this);
    UnitMode->Name = "UnitMode";
    UnitMode->Parent = StatusBar1;
    UnitMode->Caption = "mils";
    UnitMode->Visible = false;
    UnitMode->OnClick = [this](TObject* s) { UnitModeClick(s); };

    // Shown over the status text while a full render runs.
    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->Name = "ProgressBar1";
    ProgressBar1->Parent = StatusBar1;
    // Fits inside panel 5. Panels 0 to 4 take 85 + 85 + 80 + 150 + 30 = 430, so the bar starts 2
    // pixels in and ends at 728, 2 short of the panel's end at 730. The numbers are fixed:
    // changing a width in front of panel 5 means changing them too.
    ProgressBar1->SetBounds(432, 2, 296, 15);
    ProgressBar1->Min = 0;
    ProgressBar1->Max = 20;
    ProgressBar1->Visible = false;
}

// Puts panels 0 to 4 back to the table's widths, and needs BuildStatusBar to have run. The buttons
// on panels 3 and 4 take their width from the panel when it is drawn, so they follow at the next
// draw.
void TForm1::SetStatusPanelWidths() {
    // Panels 5 and 6 keep theirs: the tools change panel 5's as they run.
    for (int panel = 0; panel < kStatusTextPanel; ++panel)
        StatusBar1->Panels[panel]->Width = kStatusPanelWidths[panel];
}

void TForm1::BuildColorBar() {
    // The 17 swatches are made by the constructor (SetupLayerColors).
    ColorPanel1 = new TPanel(this);
    ColorPanel1->Name = "ColorPanel1";
    ColorPanel1->Align = alLeft;
    ColorPanel1->Width = 20;
    ColorPanel1->BevelOuter = bvLowered;
    // Emptied after Name is set, because a VCL panel takes its name as its caption and would show
    // it. The other panels here do the same.
    ColorPanel1->Caption = "";
}

// Stacks three panels in one column: fixed heights at top and bottom, and the overview in what is
// left. In a bar 600 high that is 600 - 160 - 3 - 160 - 3 = 274. PopupMenu6 and PopupMenu7 are
// read here and must exist first; BuildLayerList and BuildKeyInNotePanel need Panel3 from here, so
// they come after.
void TForm1::BuildViewBar() {
    PanelBar1 = new TPanel(this);
    PanelBar1->Name = "PanelBar1";
    PanelBar1->Align = alRight;
    PanelBar1->Width = 152;
    PanelBar1->BevelOuter = bvNone;
    PanelBar1->Caption = "";

    // Between the picture and the view bar.
    Splitter1 = new TSplitter(this);
    Splitter1->Name = "Splitter1";
    Splitter1->Align = alRight;
    Splitter1->Width = 3;

    // Window 1 at the top.
    Panel4 = new TPanel(this);
    Panel4->Name = "Panel4";
    Panel4->Parent = PanelBar1;
    Panel4->Align = alTop;
    Panel4->Height = 160;
    Panel4->BevelOuter = bvLowered;
    Panel4->Caption = "";

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->Parent = Panel4;
    Label1->Align = alTop;
    // Without this the label would size itself to its text and the 16 would not hold. The paint
    // box gets the remaining 144 of the panel's 160, less the bevel.
    Label1->AutoSize = false;
    Label1->Height = 16;
    Label1->Alignment = taCenter;
    Label1->Color = clNavy;
    Label1->Font->Color = clWhite;
    Label1->Caption = kZoomWindowTitles[0];

    PaintBox1 = new TPaintBox(this);
    PaintBox1->Name = "PaintBox1";
    PaintBox1->Parent = Panel4;
    PaintBox1->Align = alClient;
    PaintBox1->Tag = 0;
    PaintBox1->PopupMenu = PopupMenu7;
    // Both zoom windows paint through this one handler. The sender is passed on, and its Tag, 0
    // here and 1 for PaintBox2, is also the index of the window's title in kZoomWindowTitles.
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };

    Splitter2 = new TSplitter(this);
    Splitter2->Name = "Splitter2";
    Splitter2->Parent = PanelBar1;
    // A splitter resizes the neighbour on its aligned side, here Panel4. The client-aligned Panel3
    // takes up the difference, and Panel2 keeps its height.
    Splitter2->Align = alTop;
    Splitter2->Height = 3;

    // Window 2 at the bottom.
    Panel2 = new TPanel(this);
    Panel2->Name = "Panel2";
    Panel2->Parent = PanelBar1;
    Panel2->Align = alBottom;
    Panel2->Height = 160;
    Panel2->BevelOuter = bvLowered;
    Panel2->Caption = "";

    Label2 = new TLabel(this);
    Label2->Name = "Label2";
    Label2->Parent = Panel2;
    // Mirrors window 1: this title sits at the bottom, so the two titles lie at the outer ends of
    // the bar.
    Label2->Align = alBottom;
    Label2->AutoSize = false;
    Label2->Height = 16;
    Label2->Alignment = taCenter;
    Label2->Color = clNavy;
    Label2->Font->Color = clWhite;
    Label2->Caption = kZoomWindowTitles[1];

    PaintBox2 = new TPaintBox(this);
    PaintBox2->Name = "PaintBox2";
    PaintBox2->Parent = Panel2;
    PaintBox2->Align = alClient;
    PaintBox2->Tag = 1;
    PaintBox2->PopupMenu = PopupMenu7;
    PaintBox2->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };

    Splitter3 = new TSplitter(this);
    Splitter3->Name = "Splitter3";
    Splitter3->Parent = PanelBar1;
    Splitter3->Align = alBottom;
    Splitter3->Height = 3;

    // The overview between them.
    Panel3 = new TPanel(this);
    Panel3->Name = "Panel3";
    Panel3->Parent = PanelBar1;
    Panel3->Align = alClient;
    Panel3->BevelOuter = bvLowered;
    Panel3->Caption = "";

    ViewPaintBox1 = new TPaintBox(this);
    ViewPaintBox1->Name = "ViewPaintBox1";
    ViewPaintBox1->Parent = Panel3;
    ViewPaintBox1->Align = alClient;
    // The same number as CheckListBox1's starting Tag, which stands for a placement in this box's
    // panel.
    ViewPaintBox1->Tag = 2;
    ViewPaintBox1->PopupMenu = PopupMenu6;
    ViewPaintBox1->OnPaint = [this](TObject* s) { ViewPaintBox1Paint(s); };

    // The layer list dropped on a paint box goes into that box's panel.
    for (TPaintBox* box : {PaintBox1, PaintBox2, ViewPaintBox1}) {
        // One pair of handlers serves all three boxes, whatever their names say. The target
        // arrives as the sender, so the lambdas capture only the form. The handler's answer goes
        // back through accept, which must stay a reference.
        box->OnDragOver = [this](TObject* s, TObject* source, int x, int y, TDragState state, bool& accept) {
            PaintBox2DragOver(s, source, x, y, state, accept);
        };
        box->OnDragDrop = [this](TObject* s, TObject* source, int x, int y) { PaintBox2DragDrop(s, source, x, y); };
    }
    // Only the two zoom panels report a resize; Panel3 gets no handler here.
    for (TPanel* panel : {Panel2, Panel4}) panel->OnResize = [this](TObject* s) { Panel2Resize(s); };
}

void TForm1::BuildLayerList() {
    // Placed into one of the view-bar panels by the layout switch; its Tag is
    // that placement (2 the overview's panel). Shown by "Show Layer Name".
    CheckListBox1 = new TCheckListBox(this);
    CheckListBox1->Name = "CheckListBox1";
    // Panel3 now holds several client-aligned children competing for the same area. The list and
    // the key-in note panel start hidden, which leaves it to the overview's paint box.
    CheckListBox1->Parent = Panel3;
    CheckListBox1->Align = alClient;
    CheckListBox1->ItemHeight = 16;
    // The list starts a drag by itself, with no BeginDrag call. The drop ends in the handlers
    // BuildViewBar put on the paint boxes.
    CheckListBox1->DragMode = dmAutomatic;
    CheckListBox1->PopupMenu = PopupMenu5;
    CheckListBox1->Tag = 2;
    CheckListBox1->Visible = false;
    CheckListBox1->OnClickCheck = [this](TObject* s) { CheckListBox1ClickCheck(s); };
    CheckListBox1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        CheckListBox1MouseDown(s, b, sh, x, y);
    };
    CheckListBox1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        CheckListBox1MouseUp(s, b, sh, x, y);
    };
    CheckListBox1->OnKeyUp = [this](TObject* s, WORD& key, TShiftState sh) { CheckListBox1KeyUp(s, key, sh); };
}

// Makes the controls first and attaches their handlers last, through BindKeyInNotePanel. Panel3
// and KeyinNotePopupMenu must exist before the call. The positions suit the 152 wide view bar: the
// rows end at 144 or 146.
void TForm1::BuildKeyInNotePanel() {
    // Placed into one of the view-bar panels by the layout switch.
    KeyinNotePanel = new TPanel(this);
    KeyinNotePanel->Name = "KeyinNotePanel";
    KeyinNotePanel->Parent = Panel3;
    KeyinNotePanel->Align = alClient;
    KeyinNotePanel->BevelOuter = bvNone;
    // Its bar takes the board's background colour; the captions need the face colour.
    KeyinNotePanel->Color = clBtnFace;
    KeyinNotePanel->Caption = "";
    KeyinNotePanel->Visible = false;
    // A disabled parent keeps mouse and keys from its children, so making the panel visible is not
    // enough: Enabled has to be set as well.
    KeyinNotePanel->Enabled = false;
    KeyinNotePanel->PopupMenu = KeyinNotePopupMenu;

    CheckState = new TComboBox(this);
    CheckState->Name = "CheckState";
    CheckState->Parent = KeyinNotePanel;
    CheckState->SetBounds(2, 2, 144, 21);

    // Two pairs, each with at most one checked.
    const struct { TCheckBox* TForm1::*member; const char* name; const char* caption; int left; int top; } boxes[] = {
        {&TForm1::OpenCheckBox, "OpenCheckBox", "Open", 2, 26},
        {&TForm1::ShortCheckBox, "ShortCheckBox", "Short", 74, 26},
        {&TForm1::RepairCheckBox, "RepairCheckBox", "Repair", 2, 46},
        {&TForm1::ScrapCheckBox, "ScrapCheckBox", "Scrap", 74, 46},
    };
    for (const auto& b : boxes) {
        auto* box = new TCheckBox(this);
        box->Name = b.name;
        box->Parent = KeyinNotePanel;
        // At 70 wide, the left box covers 2 to 72 and the right one 74 to 144. The rows at 26 and
        // 46 end at 43 and 63, clear of the buttons at 66.
        box->SetBounds(b.left, b.top, 70, 17);
        box->Caption = b.caption;
        // Stores the box in the form's own field through the member pointer. BindKeyInNotePanel
        // uses these fields, so every row of the table must be stored before it runs.
        this->*b.member = box;
    }

    AddButton = new TButton(this);
    AddButton->Name = "AddButton";
    AddButton->Parent = KeyinNotePanel;
    AddButton->SetBounds(2, 66, 46, 22);
    AddButton->Caption = "Add";

    ModifyButton = new TButton(this);
    ModifyButton->Name = "ModifyButton";
    ModifyButton->Parent = KeyinNotePanel;
    ModifyButton->SetBounds(50, 66, 46, 22);
    ModifyButton->Caption = "Modify";

    DeleteButton = new TButton(this);
    DeleteButton->Name = "DeleteButton";
    DeleteButton->Parent = KeyinNotePanel;
    DeleteButton->SetBounds(98, 66, 46, 22);
    DeleteButton->Caption = "Delete";

    KeyinNoteStringGrid = new TStringGrid(this);
    KeyinNoteStringGrid->Name = "KeyinNoteStringGrid";
    KeyinNoteStringGrid->Parent = KeyinNotePanel;
    // Under the buttons; the panel's resize gives it the rest of the panel.
    KeyinNoteStringGrid->SetBounds(3, 92, 144, 300);
    // Adds to the options the grid already has; a plain assignment of the two would drop the rest.
    // Whole rows are selected, and a selection may span several.
    KeyinNoteStringGrid->Options = KeyinNoteStringGrid->Options.get() + TGridOptions{goRowSelect, goRangeSelect};
    BindKeyInNotePanel();
}

// Expects every control of the panel to exist, as it uses each pointer unchecked.
void TForm1::BindKeyInNotePanel() {
    CheckState->DropDownCount = 10;
    CheckState->OnChange = [this](TObject* s) { CheckStateChange(s); };
    // Plain check boxes do not exclude each other, so each pair shares one handler, which learns
    // from the sender which box was clicked.
    OpenCheckBox->OnClick = [this](TObject* s) { OpenCheckBoxClick(s); };
    ShortCheckBox->OnClick = [this](TObject* s) { OpenCheckBoxClick(s); };
    RepairCheckBox->OnClick = [this](TObject* s) { RepairCheckBoxClick(s); };
    ScrapCheckBox->OnClick = [this](TObject* s) { RepairCheckBoxClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    ModifyButton->OnClick = [this](TObject* s) { ModifyButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    // Attached only once the grid exists, so a resize while the panel is being built cannot reach
    // the handler too early.
    KeyinNotePanel->OnResize = [this](TObject* s) { KeyinNotePanelResize(s); };
    KeyinNoteStringGrid->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        KeyinNoteStringGridMouseUp(s, b, sh, x, y);
    };
    // The handler can refuse the selection by clearing can, so it is passed on by reference.
    KeyinNoteStringGrid->OnSelectCell = [this](TObject* s, int col, int row, bool& can) {
        KeyinNoteStringGridSelectCell(s, col, row, can);
    };
    // Setting handled stops the grid's own wheel scrolling; the reference carries that answer
    // back.
    KeyinNoteStringGrid->OnMouseWheelDown = [this](TObject* s, TShiftState sh, TPoint p, bool& handled) {
        KeyinNoteStringGridMouseWheelDown(s, sh, p, handled);
    };
    KeyinNoteStringGrid->OnMouseWheelUp = [this](TObject* s, TShiftState sh, TPoint p, bool& handled) {
        KeyinNoteStringGridMouseWheelUp(s, sh, p, handled);
    };
}
