// The parameter dialog's design: the page control over the OK button, ten
// pages in order, each control with its design caption and value. The show
// handler puts the captions of the current language over these.
#include "station/shell/ParaForm.h"

#include "platform/dialogs/ColorDialog.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Memo.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/Shapes.h"
#include "platform/system/text/StringList.h"
#include "station/common/ParaFormColours.h"
#include "station/common/PlaceControl.h"

#include <initializer_list>

namespace {

// Callers pass the form as owner and the page or group box as parent, so left and top count from
// that container. The mirror box at top 124 in a side group 150 high ends at 141, since the height
// is fixed at 17.
TCheckBox* MakeCheckBox(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left,
                        int top, int width, bool checked = false) {
    auto* box = Place<TCheckBox>(owner, parent, name, left, top, width, 17);
    box->Caption = caption;
    box->Checked = checked;
    return box;
}

// The index counts from 0 and is set only after the items are added, because it has to name an
// item that exists.
TRadioGroup* MakeRadioGroup(TComponent* owner, TWinControl* parent, const char* name, const char* caption,
                            std::initializer_list<const char*> items, int index, int left, int top, int width,
                            int height) {
    auto* group = Place<TRadioGroup>(owner, parent, name, left, top, width, height);
    group->Caption = caption;
    for (const char* item : items) group->Items->Add(item);
    group->ItemIndex = index;
    return group;
}

// The size is fixed at 57 by 21 and the starting text is "1", so each list handed in should offer
// "1". Both lists used in this file begin with it.
TComboBox* MakeCountBox(TComponent* owner, TWinControl* parent, const char* name,
                        std::initializer_list<const char*> items, int left, int top) {
    auto* box = Place<TComboBox>(owner, parent, name, left, top, 57, 21);
    for (const char* item : items) box->Items->Add(item);
    box->Text = "1";
    return box;
}

// The returned box becomes the parent of the controls made after it, so it has to exist before
// them.
TGroupBox* MakeGroupBox(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left,
                        int top, int width, int height) {
    auto* box = Place<TGroupBox>(owner, parent, name, left, top, width, height);
    box->Caption = caption;
    return box;
}

// Assigning PageControl attaches the sheet behind those already there, so the order in which the
// page builders run is the order of the tabs.
TTabSheet* MakePage(TComponent* owner, TPageControl* pages, const char* name, const char* caption) {
    auto* page = new TTabSheet(owner);
    page->Name = name;
    page->PageControl = pages;
    page->Caption = caption;
    return page;
}

// The position in this list times 90 gives the angle, so index 3 means 270. SideOf hands the bare
// index on to the dialog's caller, so reordering the entries would change what a stored or
// returned rotation means.
const std::initializer_list<const char*> kQuarterTurns = {"0", "90", "180", "270"};

}  // namespace

// The page control comes first because each page builder attaches its sheet to it. The events come
// last because binding dereferences controls from several pages.
void TParaForm::BuildLayout() {
    Name = "ParaForm";
    Caption = "Parameter Setup...";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    // Wide enough for the row of tabs the dialog shows (the compare page's
    // is hidden) in either language: the pages' controls keep their places.
    SetBounds(0, 0, 700, 350);

    ColorDialog1 = new TColorDialog(this);
    ColorDialog1->Name = "ColorDialog1";

    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 0, 0, 694, 282);
    // Top alignment leaves the height at 282, which keeps the OK button at 290 and SpeedButton6 at
    // 292 clear of the pages.
    PageControl1->Align = alTop;

    OKBtn = Place<TButton>(this, this, "OKBtn", 312, 290, 75, 25);
    OKBtn->Caption = "OK";
    OKBtn->Default = true;
    // A modal result on the button ends ShowModal without a click handler, which is why BindEvents
    // has no entry for OKBtn.
    OKBtn->ModalResult = mrOk;

    // The print colour's second button, below the pages.
    SpeedButton6 = Place<TSpeedButton>(this, this, "SpeedButton6", 8, 292, 23, 22);
    // The tag equals that of SpeedButton1 on the colour page, and BindEvents gives both buttons
    // the same click handler.
    SpeedButton6->Tag = 10;

    BuildColorPage();
    BuildApsPage();
    BuildPartsPage();
    BuildFixturePage();
    BuildComparePage();
    BuildIctEditPage();
    BuildCompilePage();
    BuildImageLayerPage();
    BuildShowNetPage();
    BuildKeyInPage();
    PageControl1->ActivePage = TabSheet1;
    // Binding after the pages are filled means that the design values, such as the line count of
    // 100 or the memo lines, are set without running a change handler.
    BindEvents();
}

// Each handler is a lambda that captures this form and passes the sender on. Where several
// controls share one handler, the sender is what tells them apart. Any control named here must
// have been created by BuildLayout or one of the page builders, as no pointer is tested.
void TParaForm::BindEvents() {
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // These ten buttons carry the tags 0 to 7 and 10, with 10 on both SpeedButton1 and
    // SpeedButton6. A new colour button needs its tag, its swatch and an entry in this list.
    for (TSpeedButton* colour : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton7, SpeedButton8,
                                 SpeedButton9, DrawMarkSpBtn, SpeedButton1, SpeedButton6})
        colour->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    Thine1->OnClick = [this](TObject* s) { Thine1Click(s); };
    ApsRun1->OnClick = [this](TObject* s) { ApsRun1Click(s); };
    PartsRun1->OnClick = [this](TObject* s) { PartsRun1Click(s); };
    SpeedButton10->OnClick = [this](TObject* s) { SpeedButton10Click(s); };
    Label1->OnClick = [this](TObject* s) { Label1Click(s); };
    // The Y label runs the same handler as the X label, so that handler has to look at the sender
    // to know which was clicked.
    Label2->OnClick = [this](TObject* s) { Label1Click(s); };
    // The list type is spelled out because edits and a combo box are mixed, and a plain braced
    // list could not deduce one pointer type. The key is passed by reference so that the handler
    // can change or drop it before the control takes it.
    for (TWinControl* numeric : std::initializer_list<TWinControl*>{FixEdit1, FixEdit2, LineCountEdit, ActionLayerCbBox})
        numeric->OnKeyPress = [this](TObject* s, char& key) { FixEdit1KeyPress(s, key); };
    // One handler serves the counts of both group boxes on the image layer page, the merge pair
    // and the show pair.
    for (TComboBox* count : {TopLayerCount, BotLayerCount, TopLayerCbBox2, BotLayerCbBox2})
        count->OnChange = [this](TObject* s) { TopLayerCountChange(s); };
    LineCountEdit->OnChange = [this](TObject* s) { LineCountEditChange(s); };
    // The radio group shares the edit's change handler, so the sender there may be either control
    // and must not be taken for an edit unchecked.
    ShowModeGroup->OnClick = [this](TObject* s) { LineCountEditChange(s); };
    ActionLayerCbBox->OnChange = [this](TObject* s) { ActionLayerCbBoxChange(s); };
    // The change handler can meet a half-typed number, while the exit handler runs once the user
    // leaves the field.
    LineCountEdit->OnExit = [this](TObject* s) { LineCountEditExit(s); };
    ActionLayerCbBox->OnExit = [this](TObject* s) { ActionLayerCbBoxExit(s); };
    OpenItemMemo->OnChange = [this](TObject* s) { OpenItemMemoChange(s); };
    ShortItemMemo->OnChange = [this](TObject* s) { OpenItemMemoChange(s); };
    AutoCreateNoteCheckBox->OnClick = [this](TObject* s) { AutoCreateNoteCheckBoxClick(s); };
}

// A table drives the nine colour buttons and their swatches, then the popup, the default button
// and the reverse choice are added. To add a colour, add a row here and the button to the list in
// BindEvents.
void TParaForm::BuildColorPage() {
    TabSheet1 = MakePage(this, PageControl1, "TabSheet1", "Color Setup");

    const struct {
        // The address of the form's own member, through which the loop stores the new control.
        // BindEvents later reads the same member, so a row with the wrong address would leave a
        // button unset.
        TSpeedButton** button;
        const char* buttonName;
        // Not the row's position: the ninth row has index 8 but tag 10.
        int tag;
        const char* caption;
        TShape** swatch;
        const char* swatchName;
        TColor colour;
        int left;
        int top;
    } colours[] = {
        {&SpeedButton2, "SpeedButton2", 0, "APS", &Shape1, "Shape1", ParaFormColours::Aps, 12, 12},
        {&SpeedButton3, "SpeedButton3", 1, "Parts", &Shape2, "Shape2", ParaFormColours::Parts, 12, 42},
        {&SpeedButton4, "SpeedButton4", 2, "Parts Loc.", &Shape3, "Shape3", ParaFormColours::PartsLocation, 12, 72},
        {&SpeedButton5, "SpeedButton5", 3, "Side1 Line", &Shape12, "Shape12", ParaFormColours::Side1Line, 12, 102},
        {&SpeedButton7, "SpeedButton7", 4, "Side2 Line", &Shape13, "Shape13", ParaFormColours::Side2Line, 12, 132},
        {&SpeedButton8, "SpeedButton8", 5, "Net 1", &Shape14, "Shape14", ParaFormColours::Net1, 150, 12},
        {&SpeedButton9, "SpeedButton9", 6, "Net 2", &Shape15, "Shape15", ParaFormColours::Net2, 150, 42},
        {&DrawMarkSpBtn, "DrawMarkSpBtn", 7, "Draw Mark", &DrawMarkShape, "DrawMarkShape", ParaFormColours::DrawMark,
         150, 72},
        {&SpeedButton1, "SpeedButton1", 10, "Print", &Shape11, "Shape11", ParaFormColours::Print, 150, 102},
    };
    for (const auto& c : colours) {
        auto* button = Place<TSpeedButton>(this, TabSheet1, c.buttonName, c.left, c.top, 90, 24);
        button->Tag = c.tag;
        button->Caption = c.caption;
        *c.button = button;
        // The swatch starts 6 beyond the button, which is 90 wide. In the first column the button
        // covers 12 to 102 and the swatch 108 to 132, which leaves room before the second column
        // at 150.
        auto* swatch = Place<TShape>(this, TabSheet1, c.swatchName, c.left + 96, c.top, 24, 24);
        swatch->Brush->Color = c.colour;
        *c.swatch = swatch;
    }
    // The design leaves this button greyed, while SpeedButton6 below the pages, with the same tag
    // and handler, stays enabled.
    SpeedButton1->Enabled = false;

    // The net colours' popup: thin net lines.
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Name = "PopupMenu1";
    Thine1 = new TMenuItem(this);
    Thine1->Name = "Thine1";
    Thine1->Caption = "Thine";
    PopupMenu1->Items->Add(Thine1);
    // Both net buttons open the same menu object, so a change to its item shows on either button.
    SpeedButton8->PopupMenu = PopupMenu1;
    SpeedButton9->PopupMenu = PopupMenu1;

    BitBtn2 = Place<TBitBtn>(this, TabSheet1, "BitBtn2", 150, 170, 120, 25);
    BitBtn2->Caption = "Default";

    // Index 1 makes "Reverse H" the starting choice.
    AutoReverse1 = MakeRadioGroup(this, TabSheet1, "AutoReverse1", "Auto Reverse", {"None", "Reverse H", "Reverse V"},
                                  1, 296, 8, 118, 100);
}

// Both sides have the same inner layout, so the children of ApsSide2 repeat the positions used in
// ApsSide1. The first box spans 8 to 138 and the second starts at 146. RunParaSetupDialog reads
// the rotation, mirror and change controls after the dialog closes.
void TParaForm::BuildApsPage() {
    TabSheet2 = MakePage(this, PageControl1, "TabSheet2", "APS");
    ApsSide1 = MakeGroupBox(this, TabSheet2, "ApsSide1", "Side1", 8, 4, 130, 150);
    ApsRotate1 = MakeRadioGroup(this, ApsSide1, "ApsRotate1", "Rotate", kQuarterTurns, 0, 8, 16, 114, 100);
    ApsMirror1 = MakeCheckBox(this, ApsSide1, "ApsMirror1", "Mirror", 12, 124, 100);
    ApsSide2 = MakeGroupBox(this, TabSheet2, "ApsSide2", "Side2", 146, 4, 130, 150);
    ApsRotate2 = MakeRadioGroup(this, ApsSide2, "ApsRotate2", "Rotate", kQuarterTurns, 0, 8, 16, 114, 100);
    ApsMirror2 = MakeCheckBox(this, ApsSide2, "ApsMirror2", "Mirror", 12, 124, 100);
    ApsChange1 = MakeCheckBox(this, TabSheet2, "ApsChange1", "Change", 290, 20, 110);
    ApsRun1 = Place<TSpeedButton>(this, TabSheet2, "ApsRun1", 290, 60, 60, 40);
    ApsRun1->Caption = "Run";
    ApsRun1->Hint = "Run";
    // The hint text appears only with this switched on.
    ApsRun1->ShowHint = true;
    LoadApsFileGpBox = MakeGroupBox(this, TabSheet2, "LoadApsFileGpBox", "Load APS File", 8, 160, 268, 48);
    // The final argument makes this box start checked, unlike the mirror and change boxes above.
    ShiftApsCodeCkBox = MakeCheckBox(this, LoadApsFileGpBox, "ShiftApsCodeCkBox", "Shift APS Data", 12, 20, 200, true);
}

// The page repeats the places and starting values of the APS page's side boxes, change box and run
// button. RunParaSetupDialog reads either this set or the APS set into the same request fields, so
// a control added to one side box usually needs its partner on the other page.
void TParaForm::BuildPartsPage() {
    TabSheet3 = MakePage(this, PageControl1, "TabSheet3", "Parts");
    PartsSide1 = MakeGroupBox(this, TabSheet3, "PartsSide1", "Side1", 8, 4, 130, 150);
    PartsRotate1 = MakeRadioGroup(this, PartsSide1, "PartsRotate1", "Rotate", kQuarterTurns, 0, 8, 16, 114, 100);
    PartsMirror1 = MakeCheckBox(this, PartsSide1, "PartsMirror1", "Mirror", 12, 124, 100);
    PartsSide2 = MakeGroupBox(this, TabSheet3, "PartsSide2", "Side2", 146, 4, 130, 150);
    PartsRotate2 = MakeRadioGroup(this, PartsSide2, "PartsRotate2", "Rotate", kQuarterTurns, 0, 8, 16, 114, 100);
    PartsMirror2 = MakeCheckBox(this, PartsSide2, "PartsMirror2", "Mirror", 12, 124, 100);
    PartsChange1 = MakeCheckBox(this, TabSheet3, "PartsChange1", "Change", 290, 20, 110);
    PartsRun1 = Place<TSpeedButton>(this, TabSheet3, "PartsRun1", 290, 60, 60, 40);
    PartsRun1->Caption = "Run";
    PartsRun1->Hint = "Run";
    PartsRun1->ShowHint = true;
}

void TParaForm::BuildFixturePage() {
    TabSheet4 = MakePage(this, PageControl1, "TabSheet4", "Fixture");
    FixRotate1 = MakeRadioGroup(this, TabSheet4, "FixRotate1", "Rotate", kQuarterTurns, 0, 8, 8, 180, 70);
    // Two columns put the four turns in two rows, which lets the group be 70 high where the side
    // boxes give their single column 100.
    FixRotate1->Columns = 2;
    FixMirror1 = MakeCheckBox(this, TabSheet4, "FixMirror1", "Mirror", 12, 90, 100);
    Label1 = Place<TLabel>(this, TabSheet4, "Label1", 12, 124, 70, 16);
    Label1->Caption = "X Shift : ";
    FixEdit1 = Place<TEdit>(this, TabSheet4, "FixEdit1", 86, 120, 100, 21);
    // Both shifts start as "0" because RunParaSetupDialog converts the texts to numbers after
    // every show, whichever page was used.
    FixEdit1->Text = "0";
    Label2 = Place<TLabel>(this, TabSheet4, "Label2", 12, 154, 70, 16);
    Label2->Caption = "Y Shift : ";
    FixEdit2 = Place<TEdit>(this, TabSheet4, "FixEdit2", 86, 150, 100, 21);
    FixEdit2->Text = "0";
    SpeedButton10 = Place<TSpeedButton>(this, TabSheet4, "SpeedButton10", 290, 60, 60, 40);
    SpeedButton10->Caption = "Run";
    SpeedButton10->Hint = "Run";
    SpeedButton10->ShowHint = true;
}

// HideComparePage takes away only the tab. The page and its controls are still built, so pointers
// to them stay valid while it is hidden.
void TParaForm::BuildComparePage() {
    TabSheet5 = MakePage(this, PageControl1, "TabSheet5", "Compare");
    AutoView1 = MakeGroupBox(this, TabSheet5, "AutoView1", "Auto View", 8, 8, 190, 100);
    // Of the three view boxes only this one starts checked.
    CheckBox1 = MakeCheckBox(this, AutoView1, "CheckBox1", "Compare_Net.txt", 12, 20, 160, true);
    CheckBox2 = MakeCheckBox(this, AutoView1, "CheckBox2", "Net_Chnb.ner", 12, 44, 160);
    CheckBox3 = MakeCheckBox(this, AutoView1, "CheckBox3", "Net_Part.ner", 12, 68, 160);
    // Index 0 starts the choice at "Net_Chnb.ner"; the two are exclusive, unlike the view boxes
    // beside them.
    AutoLoad1 = MakeRadioGroup(this, TabSheet5, "AutoLoad1", "Auto Load", {"Net_Chnb.ner", "Net_Part.ner"}, 0, 210,
                               8, 190, 100);
}

// Both boxes start unchecked through the helper's default argument. ReadPartsIdOptions and
// ReadPartsIdSettings read them straight from the form.
void TParaForm::BuildIctEditPage() {
    TabSheet6 = MakePage(this, PageControl1, "TabSheet6", "ICT Edit");
    GroupBox2 = MakeGroupBox(this, TabSheet6, "GroupBox2", "Parts Edit Option", 8, 8, 260, 80);
    AutoCapitalName = MakeCheckBox(this, GroupBox2, "AutoCapitalName", "Auto Capital Name", 12, 20, 230);
    AutoInsertNumber = MakeCheckBox(this, GroupBox2, "AutoInsertNumber", "Auto Pin's Number", 12, 46, 230);
}

void TParaForm::BuildCompilePage() {
    TabSheet7 = MakePage(this, PageControl1, "TabSheet7", "Compile");
    CompileGBox = MakeGroupBox(this, TabSheet7, "CompileGBox", "Compile", 8, 8, 300, 80);
    SearchInteriorImage =
        MakeCheckBox(this, CompileGBox, "SearchInteriorImage", "Search Interior Gerber Image", 12, 20, 280);
    // This option starts on, while the image search above starts off.
    AutoSetNetNo =
        MakeCheckBox(this, CompileGBox, "AutoSetNetNo", "Auto Set Net No. To Unusual Point", 12, 46, 280, true);
}

void TParaForm::BuildImageLayerPage() {
    ImageLayerPage = MakePage(this, PageControl1, "ImageLayerPage", "Image Layer");
    // Four combo boxes share this list, so a further layer count is offered in all of them by one
    // more entry here.
    const std::initializer_list<const char*> counts = {"1", "2", "3"};

    MergeImageLayerCount = MakeGroupBox(this, ImageLayerPage, "MergeImageLayerCount", "Merge Image Layer", 8, 8, 190, 84);
    TopLayerLab = Place<TLabel>(this, MergeImageLayerCount, "TopLayerLab", 12, 24, 110, 16);
    TopLayerLab->Caption = "Top Image Layer";
    TopLayerCount = MakeCountBox(this, MergeImageLayerCount, "TopLayerCount", counts, 124, 20);
    BotLayerLab = Place<TLabel>(this, MergeImageLayerCount, "BotLayerLab", 12, 54, 110, 16);
    BotLayerLab->Caption = "Bot Image Layer";
    BotLayerCount = MakeCountBox(this, MergeImageLayerCount, "BotLayerCount", counts, 124, 50);

    // The second box begins 12 beyond the first, which spans 8 to 198, and repeats its inner
    // places.
    ShowTopGBox = MakeGroupBox(this, ImageLayerPage, "ShowTopGBox", "Show Image Layer", 210, 8, 190, 84);
    TopLayerLab2 = Place<TLabel>(this, ShowTopGBox, "TopLayerLab2", 12, 24, 110, 16);
    TopLayerLab2->Caption = "Top Image Layer";
    TopLayerCbBox2 = MakeCountBox(this, ShowTopGBox, "TopLayerCbBox2", counts, 124, 20);
    BotLayerLab2 = Place<TLabel>(this, ShowTopGBox, "BotLayerLab2", 12, 54, 110, 16);
    BotLayerLab2->Caption = "Bot Image Layer";
    BotLayerCbBox2 = MakeCountBox(this, ShowTopGBox, "BotLayerCbBox2", counts, 124, 50);
}

void TParaForm::BuildShowNetPage() {
    ShowNetPage = MakePage(this, PageControl1, "ShowNetPage", "Show Net");
    BigNetDefGBox = MakeGroupBox(this, ShowNetPage, "BigNetDefGBox", " Big Net Conditions ", 8, 8, 190, 56);
    LineCountLab = Place<TLabel>(this, BigNetDefGBox, "LineCountLab", 12, 26, 80, 16);
    LineCountLab->Caption = "Line Count > ";
    // Clear of "Line Count >" in the dialog's face.
    LineCountEdit = Place<TEdit>(this, BigNetDefGBox, "LineCountEdit", 104, 22, 80, 21);
    // The starting threshold, set as text and before the change handler is bound.
    LineCountEdit->Text = "100";
    // Index 0 starts with "Show Full". A click here runs the same handler as an edit of the line
    // count.
    ShowModeGroup = MakeRadioGroup(this, ShowNetPage, "ShowModeGroup", " Big Net Show Mode ",
                                   {"Show Full", "Show Thin Line", "Disable Show Line"}, 0, 8, 72, 190, 96);
    ShowNetGroup = MakeGroupBox(this, ShowNetPage, "ShowNetGroup", "Show Net", 210, 8, 190, 56);
    ActionLayerLabel = Place<TLabel>(this, ShowNetGroup, "ActionLayerLabel", 12, 26, 100, 16);
    ActionLayerLabel->Caption = "Active Layer : ";
    // This list goes up to 5, whereas the image layer page offers counts up to 3. BindEvents
    // filters typed keys for this box as it does for the edits.
    ActionLayerCbBox = MakeCountBox(this, ShowNetGroup, "ActionLayerCbBox", {"1", "2", "3", "4", "5"}, 118, 22);
}

void TParaForm::BuildKeyInPage() {
    KeyInPage = MakePage(this, PageControl1, "KeyInPage", "Key In");
    OpenItems = MakeGroupBox(this, KeyInPage, "OpenItems", "Open Items", 8, 4, 200, 200);
    OpenItemMemo = Place<TMemo>(this, OpenItems, "OpenItemMemo", 0, 0, 200, 200);
    // The memo fills its group box through this alignment, so the bounds given when it was placed
    // are only a starting size.
    OpenItemMemo->Align = alClient;
    // Each entry becomes one line of the memo, in this order.
    for (const char* item : {"Error Test", "Outer Layer Open", "Inner Layer Open", "Void", "Missing Drill",
                             "Mask Not Open", "S/M On Pad", "PAD/SMD broken", "The Other Open"})
        OpenItemMemo->Lines->Add(item);
    ShortItems = MakeGroupBox(this, KeyInPage, "ShortItems", "Short Items", 214, 4, 200, 200);
    ShortItemMemo = Place<TMemo>(this, ShortItems, "ShortItemMemo", 0, 0, 200, 200);
    ShortItemMemo->Align = alClient;
    // As with the open items, the lines go in before OpenItemMemoChange is bound to this memo.
    for (const char* item : {"Error Test", "Copper Lees", "Inner Layer Short", "Tast-Key N.G", "The Other Short"})
        ShortItemMemo->Lines->Add(item);
    // Placed at 212, just under the two group boxes, which end at 204.
    AutoCreateNoteCheckBox =
        MakeCheckBox(this, KeyInPage, "AutoCreateNoteCheckBox", "Auto Add Keyin Data", 8, 212, 200);
}
