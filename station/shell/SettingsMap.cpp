/*
 * Ties stored values to the controls and members that hold them, without touching the registry
 * itself. A row carries a function instead of a finished Slot: whoever walks a table calls it with
 * the current windows, then uses the Slot's getters to save and its setters to load. The small
 * slot makers cover a setting that is one number, flag or text; the recent boards and the view bar
 * have their own functions because setting them changes more than one thing. A Slot refers to live
 * objects, so it must not be kept beyond the windows it was made from.
 */
#include "station/shell/SettingsMap.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Splitter.h"
#include "platform/forms/StatusBar.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"

namespace Settings {

// Both closures hold a reference to the caller's own int, not to the parameter, so they stay valid
// after this returns, but only as long as the object that contains the int. The text functions and
// `written` stay empty; calling an empty std::function throws, so the caller has to go by the
// row's kind.
Slot NumberOf(int& member) {
    return {[&member] { return member; }, [&member](int v) { member = v; }, {}, {}, {}};
}

// The value is read with get() and written by assigning to the property, so a load goes through
// the control's property and not past it. The property must outlive the Slot, as it is held by
// reference.
Slot NumberOf(Property<int>& property) {
    return {[&property] { return property.get(); }, [&property](int v) { property = v; }, {}, {}, {}};
}

// Carries a bool through the number functions, which is why a Bool row has no accessors of its
// own. The number is normalised both ways: a stored 5 sets the property to true, and the next save
// reads 1.
Slot FlagOf(Property<bool>& property) {
    return {[&property] { return property.get() ? 1 : 0; }, [&property](int v) { property = v != 0; }, {}, {}, {}};
}

// For flags kept as a byte in a plain member. Whatever non-zero number comes in, the byte becomes
// 1, so a stored 256 still means true where a bare conversion to eight bits would have given 0.
Slot FlagOf(std::uint8_t& member) {
    return {[&member] { return member != 0 ? 1 : 0; }, [&member](int v) { member = v != 0 ? 1 : 0; }, {}, {}, {}};
}

// The mirror image of the number slots: here getNumber and setNumber are the empty ones, so a row
// built on this must be of kind Text. The getter returns a copy of the string, while the setter
// writes into the member itself.
Slot TextOf(AnsiString& member) {
    return {{}, {}, [&member] { return member; }, [&member](const AnsiString& v) { member = v; }, {}};
}

// Used for captions of edit boxes and folders of file dialogs alike: the text is passed on as it
// stands, with no parsing or check of its content.
Slot TextOf(Property<AnsiString>& property) {
    return {{}, {}, [&property] { return property.get(); }, [&property](const AnsiString& v) { property = v; }, {}};
}

namespace {

// Short names that keep a table row on one line.
constexpr Kind Int = Kind::Int;
constexpr Kind Bool = Kind::Bool;
constexpr Kind Text = Kind::Text;
constexpr Owner Main = Owner::Main;
constexpr Owner Para = Owner::Para;
constexpr Owner KeyIn = Owner::KeyIn;

// A stored recent board: the item shows it and its group's next slot moves
// on (Reopen1..3 the first group, Reopen4..6 the second). A hidden item is
// not saved, so the value stored for it stays.
template <int Index>
Slot RecentBoard(const Forms& f) {
    // The value names count from 0 and the menu items from 1: the row "Reopen3" uses
    // RecentBoard<3>, which picks items[3], the item Reopen4. Index must stay within 0 to 5. Being
    // a template argument, it gives each row a plain function of its own, which fits the function
    // pointer in Row where a capturing lambda would not.
    TMenuItem* const items[6] = {f.main->Reopen1, f.main->Reopen2, f.main->Reopen3,
                                 f.main->Reopen4, f.main->Reopen5, f.main->Reopen6};
    TMenuItem* item = items[Index];
    // Without the menu item the Slot comes back with none of its functions set, so a caller has to
    // test a function before it calls it.
    if (!item) return {};
    // Indexes 0 to 2 share ReopenNext and 3 to 5 share ReopenNext2. The reference is to the main
    // form's counter, so the setter below moves the real one and not a copy.
    int& next = Index < 3 ? f.main->ReopenNext : f.main->ReopenNext2;
    return {{},
            {},
            [item] { return item->Caption.get(); },
            [item, &next](const AnsiString& path) {
                item->Caption = path;
                item->Visible = true;
                // Counts calls, not different boards: setting two rows of a group moves its
                // counter from n to n + 2, and setting the same row twice does so too. An empty
                // path counts as well, so the caller decides whether there is a value worth
                // setting.
                ++next;
            },
            [item] { return item->Visible.get(); }};
}

// The view bar and its splitter are shown together.
Slot ViewBarShown(const Forms& f) {
    // The pointer is copied out because the closures outlive this call, and the Forms passed in
    // may be a temporary of the caller.
    TForm1* main = f.main;
    // Only the bar is asked for the saved value; the splitter has no row of its own and follows
    // the bar.
    return {[main] { return main->PanelBar1->Visible.get() ? 1 : 0; },
            [main](int v) {
                main->PanelBar1->Visible = v != 0;
                // Takes the state read back from the bar, not v, so the splitter matches what the
                // bar reports after the assignment.
                main->Splitter1->Visible = main->PanelBar1->Visible.get();
            },
            {}, {}, {}};
}

// Basic comes first, then Basic2, and the order here is the stored order. A value name is unique
// only within its key: "ViewWindow" is a width under Basic and a flag under Basic2. The kind must
// agree with the slot maker, which the compiler does not check: Int and Bool go with NumberOf and
// FlagOf, Text with TextOf. The owner must name the window the function dereferences, since the
// functions do not test that pointer. That is why "KeyIn6", which reads a list on the main form,
// belongs to Main among rows of KeyIn.
constexpr Row kMainRows[] = {
    {kBasicKey, "Unit", Int, Main, [](const Forms& f) { return NumberOf(f.main->DisplayUnit); }},
    {kBasicKey, "OpenInitPath", Text, Main, [](const Forms& f) { return TextOf(f.main->OpenDialog1->InitialDir); }},
    {kBasicKey, "ShowText", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowText1->Checked); }},
    {kBasicKey, "InputInitPath", Text, Main, [](const Forms& f) { return TextOf(f.main->OpenDialog2->InitialDir); }},
    {kBasicKey, "ViewWindow", Int, Main, [](const Forms& f) { return NumberOf(f.main->PanelBar1->Width); }},
    {kBasicKey, "ViewWindow1", Int, Main, [](const Forms& f) { return NumberOf(f.main->Panel4->Height); }},
    {kBasicKey, "ViewWindow2", Int, Main, [](const Forms& f) { return NumberOf(f.main->Panel2->Height); }},
    {kBasicKey, "CoolBarAlignType", Int, Main, [](const Forms& f) { return NumberOf(f.main->CoolBarAlignType); }},
    {kBasicKey, "MervelPcbDir", Text, Main, [](const Forms& f) { return TextOf(f.main->DataFolder); }},
    {kBasicKey, "PartsFrameDir", Text, Main, [](const Forms& f) { return TextOf(f.main->OpenDialog3->InitialDir); }},
    {kBasicKey, "Reopen0", Text, Main, &RecentBoard<0>},
    {kBasicKey, "Reopen1", Text, Main, &RecentBoard<1>},
    {kBasicKey, "Reopen2", Text, Main, &RecentBoard<2>},
    {kBasicKey, "Reopen3", Text, Main, &RecentBoard<3>},
    {kBasicKey, "Reopen4", Text, Main, &RecentBoard<4>},
    {kBasicKey, "Reopen5", Text, Main, &RecentBoard<5>},
    {kBasicKey, "ToolBar0", Bool, Main, [](const Forms& f) { return FlagOf(f.main->CoolBar1->Visible); }},
    {kBasicKey, "ToolBar1", Bool, Main, [](const Forms& f) { return FlagOf(f.main->Notebook2->Visible); }},
    {kBasicKey, "ToolBar2", Bool, Main, &ViewBarShown},
    {kBasicKey, "ToolBar3", Bool, Main, [](const Forms& f) { return FlagOf(f.main->StatusBar1->Visible); }},
    {kBasicKey, "ToolBar4", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ColorPanel1->Visible); }},
    {kBasicKey, "ToolBar5", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowLayerName3->Checked); }},
    {kBasicKey, "ToolBar6", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowImage3->Checked); }},
    {kBasicKey, "ToolBar7", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowKeyinNote3->Checked); }},

    {kBasic2Key, "ShowGerber", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowGerberImage1->Checked); }},
    {kBasic2Key, "ShowGerber1", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowAPSData1->Checked); }},
    {kBasic2Key, "ShowGerber2", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowPartData1->Checked); }},
    {kBasic2Key, "ShowGerber3", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowPartLocate1->Checked); }},
    {kBasic2Key, "ShowGerber4", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowTitle1->Checked); }},
    {kBasic2Key, "LineSwitch", Bool, Main, [](const Forms& f) { return FlagOf(f.main->LineSwitch1->Checked); }},
    {kBasic2Key, "LineSwitch1", Bool, Main, [](const Forms& f) { return FlagOf(f.main->Thinline1->Checked); }},
    {kBasic2Key, "LineSwitch2", Bool, Main, [](const Forms& f) { return FlagOf(f.main->Light1->Checked); }},
    {kBasic2Key, "ViewWindow", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowAPSData2->Checked); }},
    {kBasic2Key, "ViewWindow1", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowNet2->Checked); }},
    {kBasic2Key, "ViewWindow2", Bool, Main, [](const Forms& f) { return FlagOf(f.main->DrawMark2->Checked); }},
    {kBasic2Key, "ViewWindow3", Bool, Main, [](const Forms& f) { return FlagOf(f.main->LineSwitch2->Checked); }},
    {kBasic2Key, "ViewWindow4", Int, Main, [](const Forms& f) { return NumberOf(f.main->ViewWindowScale); }},
    {kBasic2Key, "ViewWindow5", Int, Main, [](const Forms& f) { return NumberOf(f.main->ViewWindowMarkStyle); }},
    {kBasic2Key, "SearchWindow", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowAPSData3->Checked); }},
    {kBasic2Key, "SearchWindow1", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ShowNet3->Checked); }},
    {kBasic2Key, "SearchWindow2", Bool, Main, [](const Forms& f) { return FlagOf(f.main->DrawMark3->Checked); }},
    {kBasic2Key, "SearchWindow3", Bool, Main, [](const Forms& f) { return FlagOf(f.main->LineSwitch3->Checked); }},
    {kBasic2Key, "SearchWindow4", Int, Main, [](const Forms& f) { return NumberOf(f.main->SearchWindowScale); }},
    {kBasic2Key, "SearchWindow5", Int, Main, [](const Forms& f) { return NumberOf(f.main->SearchWindowMarkStyle); }},
    {kBasic2Key, "SearchWindow6", Bool, Main, [](const Forms& f) { return FlagOf(f.main->ChildDrawMark); }},
    {kBasic2Key, "SearchWindow7", Int, Main, [](const Forms& f) { return NumberOf(f.main->ChildMarkStyle); }},
    {kBasic2Key, "KeyIn", Int, KeyIn, [](const Forms& f) { return NumberOf(f.keyIn->Label1->Tag); }},
    {kBasic2Key, "KeyIn1", Bool, KeyIn, [](const Forms& f) { return FlagOf(f.keyIn->CheckBox1->Checked); }},
    {kBasic2Key, "KeyIn2", Bool, KeyIn, [](const Forms& f) { return FlagOf(f.keyIn->CheckBox2->Checked); }},
    {kBasic2Key, "KeyIn3", Bool, KeyIn, [](const Forms& f) { return FlagOf(f.keyIn->CheckBox3->Checked); }},
    {kBasic2Key, "KeyIn4", Bool, KeyIn, [](const Forms& f) { return FlagOf(f.keyIn->CheckBox4->Checked); }},
    {kBasic2Key, "KeyIn6", Int, Main, [](const Forms& f) { return NumberOf(f.main->CheckListBox1->Tag); }},
    {kBasic2Key, "KeyIn7", Bool, KeyIn, [](const Forms& f) { return FlagOf(f.keyIn->Div1000->Checked); }},
    {kBasic2Key, "KeyIn8", Bool, KeyIn, [](const Forms& f) { return FlagOf(f.keyIn->PartsIdCkBox->Checked); }},
    {kBasic2Key, "KeyIn9", Bool, KeyIn, [](const Forms& f) { return FlagOf(f.keyIn->MultiplicatorCkBox->Checked); }},
    {kBasic2Key, "KeyIn10", Bool, KeyIn, [](const Forms& f) { return FlagOf(f.keyIn->DivisorCkBox->Checked); }},
    {kBasic2Key, "KeyIn11", Text, KeyIn, [](const Forms& f) { return TextOf(f.keyIn->NumericalComboBox->Text); }},
};

// Subkeys that only the rows below use, so they stay local to this code. As static arrays they
// outlive any use of the rows, which keep just a pointer to them. The leading backslash lets them
// be appended to the settings root.
constexpr char kAps[] = "\\ParaSetup\\Aps";
constexpr char kParts[] = "\\ParaSetup\\Parts";
constexpr char kFixture[] = "\\ParaSetup\\Fixture";
constexpr char kDraw[] = "\\ParaSetup\\Draw";
constexpr char kCompare[] = "\\ParaSetup\\Compare";
constexpr char kIctEdit[] = "\\ParaSetup\\ICTEdit";
constexpr char kCompile[] = "\\ParaSetup\\Compile";
constexpr char kShowNet[] = "\\ParaSetup\\ShowNet";

// The owner is Para throughout, so without that window the whole table is left out. "Rotate",
// "Mirror" and "Change" come back under several subkeys and are told apart by the key alone.
// Colours are stored as the plain number of the brush colour and choices as their item index, so
// reordering the items of a group changes what an already stored number selects. The name does not
// tell the two apart: "PColor5" is an item index among colours. Shift and LineCount are stored as
// typed text, not as numbers.
constexpr Row kToolRows[] = {
    {kAps, "Rotate", Int, Para, [](const Forms& f) { return NumberOf(f.para->ApsRotate1->ItemIndex); }},
    {kAps, "Rotate1", Int, Para, [](const Forms& f) { return NumberOf(f.para->ApsRotate2->ItemIndex); }},
    {kAps, "Mirror", Bool, Para, [](const Forms& f) { return FlagOf(f.para->ApsMirror1->Checked); }},
    {kAps, "Mirror1", Bool, Para, [](const Forms& f) { return FlagOf(f.para->ApsMirror2->Checked); }},
    {kAps, "Change", Bool, Para, [](const Forms& f) { return FlagOf(f.para->ApsChange1->Checked); }},
    {kAps, "Change1", Bool, Para, [](const Forms& f) { return FlagOf(f.para->ShiftApsCodeCkBox->Checked); }},
    {kParts, "Rotate", Int, Para, [](const Forms& f) { return NumberOf(f.para->PartsRotate1->ItemIndex); }},
    {kParts, "Rotate1", Int, Para, [](const Forms& f) { return NumberOf(f.para->PartsRotate2->ItemIndex); }},
    {kParts, "Mirror", Bool, Para, [](const Forms& f) { return FlagOf(f.para->PartsMirror1->Checked); }},
    {kParts, "Mirror1", Bool, Para, [](const Forms& f) { return FlagOf(f.para->PartsMirror2->Checked); }},
    {kParts, "Change", Bool, Para, [](const Forms& f) { return FlagOf(f.para->PartsChange1->Checked); }},
    {kFixture, "Rotate", Int, Para, [](const Forms& f) { return NumberOf(f.para->FixRotate1->ItemIndex); }},
    {kFixture, "Mirror", Bool, Para, [](const Forms& f) { return FlagOf(f.para->FixMirror1->Checked); }},
    {kFixture, "Shift", Text, Para, [](const Forms& f) { return TextOf(f.para->FixEdit1->Text); }},
    {kFixture, "Shift1", Text, Para, [](const Forms& f) { return TextOf(f.para->FixEdit2->Text); }},
    {kDraw, "Color", Int, Para, [](const Forms& f) { return NumberOf(f.para->Shape1->Brush->Color); }},
    {kDraw, "Color1", Int, Para, [](const Forms& f) { return NumberOf(f.para->Shape2->Brush->Color); }},
    {kDraw, "Color2", Int, Para, [](const Forms& f) { return NumberOf(f.para->Shape3->Brush->Color); }},
    {kDraw, "PColor", Int, Para, [](const Forms& f) { return NumberOf(f.para->Shape11->Brush->Color); }},
    {kDraw, "PColor1", Int, Para, [](const Forms& f) { return NumberOf(f.para->Shape12->Brush->Color); }},
    {kDraw, "PColor2", Int, Para, [](const Forms& f) { return NumberOf(f.para->Shape13->Brush->Color); }},
    {kDraw, "PColor3", Int, Para, [](const Forms& f) { return NumberOf(f.para->Shape14->Brush->Color); }},
    {kDraw, "PColor4", Int, Para, [](const Forms& f) { return NumberOf(f.para->Shape15->Brush->Color); }},
    {kDraw, "PColor5", Int, Para, [](const Forms& f) { return NumberOf(f.para->AutoReverse1->ItemIndex); }},
    {kDraw, "PColor6", Int, Para, [](const Forms& f) { return NumberOf(f.para->DrawMarkShape->Brush->Color); }},
    {kDraw, "Net", Bool, Para, [](const Forms& f) { return FlagOf(f.para->Thine1->Checked); }},
    {kCompare, "AutoView", Bool, Para, [](const Forms& f) { return FlagOf(f.para->CheckBox1->Checked); }},
    {kCompare, "AutoView1", Bool, Para, [](const Forms& f) { return FlagOf(f.para->CheckBox2->Checked); }},
    {kCompare, "AutoView2", Bool, Para, [](const Forms& f) { return FlagOf(f.para->CheckBox3->Checked); }},
    {kCompare, "AutoLoad", Int, Para, [](const Forms& f) { return NumberOf(f.para->AutoLoad1->ItemIndex); }},
    {kIctEdit, "Auto_Capital", Bool, Para, [](const Forms& f) { return FlagOf(f.para->AutoCapitalName->Checked); }},
    {kIctEdit, "Auto_Number", Bool, Para, [](const Forms& f) { return FlagOf(f.para->AutoInsertNumber->Checked); }},
    {kCompile, "SearchInteriorData", Bool, Para,
     [](const Forms& f) { return FlagOf(f.para->SearchInteriorImage->Checked); }},
    {kCompile, "AutoSetNetNo", Bool, Para, [](const Forms& f) { return FlagOf(f.para->AutoSetNetNo->Checked); }},
    {kShowNet, "LineCount", Text, Para, [](const Forms& f) { return TextOf(f.para->LineCountEdit->Text); }},
    {kShowNet, "ShowMode", Int, Para, [](const Forms& f) { return NumberOf(f.para->ShowModeGroup->ItemIndex); }},
    {kShowNet, "ShowNetActionLayer", Text, Para, [](const Forms& f) { return TextOf(f.para->ActionLayerCbBox->Text); }},
};

}  // namespace

// The spans only view the constant tables, so nothing is copied and they stay valid for the whole
// run. This one also holds the rows owned by KeyIn.
std::span<const Row> MainRows() { return kMainRows; }
std::span<const Row> ToolRows() { return kToolRows; }

}  // namespace Settings
