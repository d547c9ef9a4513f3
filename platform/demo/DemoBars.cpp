// The frame's menu bar and tool bar.
#include "platform/demo/DemoForms.h"

namespace {

// The form owns the item and so frees it; the parent is only the menu it is listed under. Without
// a shortcut argument the item gets scNone, as the separators and unit items do.
TMenuItem* NewItem(TForm* owner, TMenuItem* parent, const char* name, const char* caption,
                   TShortCut shortCut = scNone) {
    auto* item = new TMenuItem(owner);
    item->Name = name;
    item->Caption = caption;
    item->ShortCut = shortCut;
    parent->Add(item);
    return item;
}

// All buttons share one row and size, so callers choose only the left edge. At 70 pixels wide they
// are placed 74 apart (6, 80, 154 and so on), which leaves a gap of 4.
TButton* NewButton(TForm* owner, TPanel* parent, const char* name, const char* caption, int left) {
    auto* button = new TButton(owner);
    button->Name = name;
    button->Parent = parent;
    button->SetBounds(left, 5, 70, 25);
    button->Caption = caption;
    return button;
}

// A flat tool button whose tag is the tool number that ToolBtnClick later copies to the form. The
// callers step by 44 pixels for a width of 42.
TSpeedButton* NewSpeedButton(TForm* owner, TPanel* parent, const char* name, const char* caption, int left,
                             int tag) {
    auto* button = new TSpeedButton(owner);
    button->Name = name;
    button->Parent = parent;
    button->SetBounds(left, 4, 42, 27);
    button->Caption = caption;
    // The shared group index makes the tool buttons exclusive: pressing one releases the others.
    button->GroupIndex = 1;
    button->Flat = true;
    button->Tag = tag;
    return button;
}

}  // namespace

// Runs before the tool bar and the status bar exist. The handlers capture the form and look its
// members up when clicked, so they may name controls that are still null here, but none of them
// may run before BuildLayout has finished.
void TDemoFrame::BuildMenu() {
    MainMenu1 = new TMainMenu(this);
    MainMenu1->Name = "MainMenu1";

    File1 = NewItem(this, MainMenu1->Items, "File1", "&File");
    NewChild1 = NewItem(this, File1, "NewChild1", "&New child", TextToShortCut("Ctrl+N"));
    NewChild1->OnClick = [this](TObject* s) { NewChildBtnClick(s); };
    Rename1 = NewItem(this, File1, "Rename1", "&Rename...", TextToShortCut("F2"));
    Rename1->OnClick = [this](TObject* s) { RenameBtnClick(s); };
    Open1 = NewItem(this, File1, "Open1", "&Open...", TextToShortCut("Ctrl+O"));
    Open1->OnClick = [this](TObject* s) { OpenBtnClick(s); };
    N1 = NewItem(this, File1, "N1", "-");
    Exit1 = NewItem(this, File1, "Exit1", "E&xit", TextToShortCut("Alt+X"));
    Exit1->OnClick = [this](TObject*) { Close(); };

    View1 = NewItem(this, MainMenu1->Items, "View1", "&View");
    // Group indexes order the merged menu bar. View has 2 and Window 9, so an active child's Board
    // menu, with 5, lands between them.
    View1->GroupIndex = 2;
    ToolBar1 = NewItem(this, View1, "ToolBar1", "&Tool Bar", TextToShortCut("Alt+1"));
    ToolBar1->Checked = true;
    ToolBar1->OnClick = [this](TObject* s) { ToolBar1Click(s); };
    StatusBar2 = NewItem(this, View1, "StatusBar2", "&Status Bar", TextToShortCut("Alt+4"));
    StatusBar2->Checked = true;
    StatusBar2->OnClick = [this](TObject* s) { StatusBar2Click(s); };
    N2 = NewItem(this, View1, "N2", "-");
    Mils1 = NewItem(this, View1, "Mils1", "&mils");
    Mm1 = NewItem(this, View1, "Mm1", "m&m");
    // One radio group and one handler for both units; UnitClick tells them apart by the sender.
    for (TMenuItem* unit : {Mils1, Mm1}) {
        unit->RadioItem = true;
        unit->GroupIndex = 1;
        unit->OnClick = [this](TObject* s) { UnitClick(s); };
    }
    // Agrees with the combo's first index and the initial text of status panel 3, which are set
    // separately.
    Mils1->Checked = true;

    Window1 = NewItem(this, MainMenu1->Items, "Window1", "&Window");
    Window1->GroupIndex = 9;
    Cascade1 = NewItem(this, Window1, "Cascade1", "&Cascade");
    Cascade1->OnClick = [this](TObject*) { Cascade(); };
    Tile1 = NewItem(this, Window1, "Tile1", "&Tile");
    Tile1->OnClick = [this](TObject*) { Tile(); };

    Menu = MainMenu1;
    // An MDI frame lists its open children under the menu named here.
    WindowMenu = Window1;
}

// Lays the controls out left to right at fixed positions: push buttons up to 594, tool buttons
// from 604 to 734, then the combo, the check boxes and the swatch. Making one wider means moving
// those to its right.
void TDemoFrame::BuildToolBar() {
    ToolPanel = new TPanel(this);
    ToolPanel->Name = "ToolPanel";
    ToolPanel->SetBounds(0, 0, 1000, 36);
    ToolPanel->Align = alTop;

    NewChildBtn = NewButton(this, ToolPanel, "NewChildBtn", "New child", 6);
    NewChildBtn->OnClick = [this](TObject* s) { NewChildBtnClick(s); };
    MessageBtn = NewButton(this, ToolPanel, "MessageBtn", "Message", 80);
    MessageBtn->OnClick = [this](TObject* s) { MessageBtnClick(s); };
    RenameBtn = NewButton(this, ToolPanel, "RenameBtn", "Rename...", 154);
    RenameBtn->OnClick = [this](TObject* s) { RenameBtnClick(s); };
    DrawingBtn = NewButton(this, ToolPanel, "DrawingBtn", "Drawing", 228);
    DrawingBtn->OnClick = [this](TObject* s) { DrawingBtnClick(s); };
    OpenBtn = NewButton(this, ToolPanel, "OpenBtn", "Open...", 302);
    OpenBtn->OnClick = [this](TObject* s) { OpenBtnClick(s); };
    ColorBtn = NewButton(this, ToolPanel, "ColorBtn", "Colour...", 376);
    ColorBtn->OnClick = [this](TObject* s) { ColorBtnClick(s); };
    PrintBtn = NewButton(this, ToolPanel, "PrintBtn", "Print...", 450);
    PrintBtn->OnClick = [this](TObject* s) { PrintBtnClick(s); };
    NotesBtn = NewButton(this, ToolPanel, "NotesBtn", "Notes", 524);
    NotesBtn->OnClick = [this](TObject* s) { NotesBtnClick(s); };

    WireBtn = NewSpeedButton(this, ToolPanel, "WireBtn", "Wire", 604, 1);
    ChnbBtn = NewSpeedButton(this, ToolPanel, "ChnbBtn", "Chnb", 648, 2);
    ZoomBtn = NewSpeedButton(this, ToolPanel, "ZoomBtn", "Zoom", 692, 3);
    for (TSpeedButton* b : {WireBtn, ChnbBtn, ZoomBtn}) b->OnClick = [this](TObject* s) { ToolBtnClick(s); };
    WireBtn->Down = true;

    UnitCombo = new TComboBox(this);
    UnitCombo->Name = "UnitCombo";
    UnitCombo->Parent = ToolPanel;
    UnitCombo->SetBounds(744, 6, 70, 24);
    UnitCombo->Style = csDropDownList;
    UnitCombo->Items->Add("mils");
    UnitCombo->Items->Add("mm");
    // Index 0 is mils and 1 is mm; UnitClick and UnitComboChange both depend on this order.
    UnitCombo->ItemIndex = 0;
    // Connected after the first selection, because the handler writes to StatusBar1, which
    // BuildLayout creates only later.
    UnitCombo->OnChange = [this](TObject* s) { UnitComboChange(s); };

    GridCheck = new TCheckBox(this);
    GridCheck->Name = "GridCheck";
    GridCheck->Parent = ToolPanel;
    GridCheck->SetBounds(824, 9, 54, 18);
    GridCheck->Caption = "Grid";
    GridCheck->Checked = true;
    // Also connected after the initial tick, since OptionCheckClick needs the status bar.
    GridCheck->OnClick = [this](TObject* s) { OptionCheckClick(s); };

    SnapCheck = new TCheckBox(this);
    SnapCheck->Name = "SnapCheck";
    SnapCheck->Parent = ToolPanel;
    SnapCheck->SetBounds(880, 9, 58, 18);
    SnapCheck->Caption = "Snap";
    SnapCheck->OnClick = [this](TObject* s) { OptionCheckClick(s); };

    Swatch = new TShape(this);
    Swatch->Name = "Swatch";
    Swatch->Parent = ToolPanel;
    Swatch->SetBounds(944, 10, 15, 15);
    Swatch->Brush->Color = clLime;
}

// The menu tick is the state and the panel follows it, so the two stay in step when toggled here.
void TDemoFrame::ToolBar1Click(TObject*) {
    ToolBar1->Checked = !ToolBar1->Checked;
    ToolPanel->Visible = ToolBar1->Checked;
}

// StatusBar2 is the menu item and StatusBar1 the bar itself; the item's tick decides whether the
// bar shows.
void TDemoFrame::StatusBar2Click(TObject*) {
    StatusBar2->Checked = !StatusBar2->Checked;
    StatusBar1->Visible = StatusBar2->Checked;
}

// The menu's radio items and the combo show the same unit.
void TDemoFrame::UnitClick(TObject* sender) {
    // The cast relies on this handler being attached to menu items alone.
    auto* item = static_cast<TMenuItem*>(sender);
    item->Checked = true;
    // The combo is moved first because the panel's text is then read back from it. Clicking Mm1
    // selects index 1, and the panel shows "mm".
    UnitCombo->ItemIndex = item == Mm1 ? 1 : 0;
    StatusBar1->Panels[3]->Text = UnitCombo->Text;
}

// The opposite direction of UnitClick: index 1 ticks Mm1, and any other value, no selection
// included, ticks Mils1.
void TDemoFrame::UnitComboChange(TObject*) {
    (UnitCombo->ItemIndex == 1 ? Mm1 : Mils1)->Checked = true;
    StatusBar1->Panels[3]->Text = UnitCombo->Text;
}

void TDemoFrame::ToolBtnClick(TObject* sender) {
    auto* button = static_cast<TSpeedButton*>(sender);
    // The form's own Tag holds the current tool number, or -1 when the clicked button ends up
    // released. Pressing Zoom stores 3 and shows "Tool: Zoom".
    Tag = button->Down ? button->Tag : -1;
    StatusBar1->Panels[5]->Text = "Tool: " + button->Caption.get();
}

void TDemoFrame::OptionCheckClick(TObject* sender) {
    auto* box = static_cast<TCheckBox*>(sender);
    // Serves both check boxes by using the sender's caption: ticking Snap gives "Snap on".
    StatusBar1->Panels[5]->Text = box->Caption.get() + (box->Checked ? " on" : " off");
}
