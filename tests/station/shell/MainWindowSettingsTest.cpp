// The main window's settings in the registry: every value under its name and
// back into the control it came from, the recent boards and their groups,
// the corrections made while loading, the key-in note lists, and a registry
// that cannot be written.
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Bars.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Memo.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/Shapes.h"
#include "platform/forms/Splitter.h"
#include "platform/forms/StatusBar.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/registry/RegistryStore.h"
#include "platform/system/text/StringList.h"
#include "platform/system/text/SysText.h"
#include "platform/testing/TestEnvironment.h"
#include "station/document/SelLayerFile.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "support/BoardFixture.h"
#include "tests/station/support/FindControl.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using StationTest::Find;

namespace {

// Drives Form1->LoadSaveSettings in both directions, true writing the registry and false reading
// it, and compares the registry with the controls. The table kValues ties a registry value to a
// window, a control and a property. Get and Set reach the control, Stored and Store reach the
// registry with a TRegistry of their own, and OtherValue makes up the values to try. The fixture
// creates the three windows unshown; FreshWindows replaces them but keeps the registry, so what a
// load then shows was read from there. The last two tests make the registry unwritable after the
// window is shown.
constexpr char kRoot[] = "\\SOFTWARE\\Corvane\\WQZQRNX";

// Where a stored value lives, written out here independently of the
// station's own table, so that a value stored or read under a wrong name
// shows.
enum class Place { Checked, Visible, ItemIndex, Brush, Text, Tag, Width, Height, Member, InitialDir };
// Selects the form that owns the control: Form1, ParaForm or KeyInForm, resolved by WindowOf.
enum class Window { Main, Para, KeyIn };
// Int and Bool are both stored as registry integers, a Bool as 0 or 1, and Text as a string. Bool
// is a kind of its own because OtherValue has to keep to those two values.
enum class Kind { Int, Bool, Text };

// One row of the table. A name alone does not identify a value: "ViewWindow" is a width under
// \\Basic and a flag under \\Basic2, so key and name belong together.
struct StoredValue {
    // Starts with a backslash because it is appended directly to kRoot.
    const char* key;
    const char* name;
    Kind kind;
    Window window;
    const char* control;   // for Member: the member's name
    Place place;
};

constexpr Kind Int = Kind::Int;
constexpr Kind Bool = Kind::Bool;
constexpr Kind Str = Kind::Text;
constexpr Window Main = Window::Main;
constexpr Window Para = Window::Para;
constexpr Window KeyIn = Window::KeyIn;

// A row's index goes into its test value, so inserting a row changes the values of the rows behind
// it. That is harmless, since expected values are computed in the same run and not written down.
const StoredValue kValues[] = {
    {"\\Basic", "Unit", Int, Main, "DisplayUnit", Place::Member},
    {"\\Basic", "OpenInitPath", Str, Main, "OpenDialog1", Place::InitialDir},
    {"\\Basic", "ShowText", Bool, Main, "ShowText1", Place::Checked},
    {"\\Basic", "InputInitPath", Str, Main, "OpenDialog2", Place::InitialDir},
    {"\\Basic", "ViewWindow", Int, Main, "PanelBar1", Place::Width},
    {"\\Basic", "ViewWindow1", Int, Main, "Panel4", Place::Height},
    {"\\Basic", "ViewWindow2", Int, Main, "Panel2", Place::Height},
    {"\\Basic", "CoolBarAlignType", Int, Main, "CoolBarAlignType", Place::Member},
    {"\\Basic", "MervelPcbDir", Str, Main, "DataFolder", Place::Member},
    {"\\Basic", "PartsFrameDir", Str, Main, "OpenDialog3", Place::InitialDir},
    {"\\Basic", "ToolBar0", Bool, Main, "CoolBar1", Place::Visible},
    {"\\Basic", "ToolBar1", Bool, Main, "Notebook2", Place::Visible},
    {"\\Basic", "ToolBar2", Bool, Main, "PanelBar1", Place::Visible},
    {"\\Basic", "ToolBar3", Bool, Main, "StatusBar1", Place::Visible},
    {"\\Basic", "ToolBar4", Bool, Main, "ColorPanel1", Place::Visible},
    // ToolBar5..7 are the layout items, which loading makes consistent: below.
    {"\\Basic2", "ShowGerber", Bool, Main, "ShowGerberImage1", Place::Checked},
    {"\\Basic2", "ShowGerber1", Bool, Main, "ShowAPSData1", Place::Checked},
    {"\\Basic2", "ShowGerber2", Bool, Main, "ShowPartData1", Place::Checked},
    {"\\Basic2", "ShowGerber3", Bool, Main, "ShowPartLocate1", Place::Checked},
    {"\\Basic2", "ShowGerber4", Bool, Main, "ShowTitle1", Place::Checked},
    {"\\Basic2", "LineSwitch", Bool, Main, "LineSwitch1", Place::Checked},
    {"\\Basic2", "LineSwitch1", Bool, Main, "Thinline1", Place::Checked},
    {"\\Basic2", "LineSwitch2", Bool, Main, "Light1", Place::Checked},
    {"\\Basic2", "ViewWindow", Bool, Main, "ShowAPSData2", Place::Checked},
    {"\\Basic2", "ViewWindow1", Bool, Main, "ShowNet2", Place::Checked},
    {"\\Basic2", "ViewWindow2", Bool, Main, "DrawMark2", Place::Checked},
    {"\\Basic2", "ViewWindow3", Bool, Main, "LineSwitch2", Place::Checked},
    {"\\Basic2", "ViewWindow4", Int, Main, "ViewWindowScale", Place::Member},
    {"\\Basic2", "ViewWindow5", Int, Main, "ViewWindowMarkStyle", Place::Member},
    {"\\Basic2", "SearchWindow", Bool, Main, "ShowAPSData3", Place::Checked},
    {"\\Basic2", "SearchWindow1", Bool, Main, "ShowNet3", Place::Checked},
    {"\\Basic2", "SearchWindow2", Bool, Main, "DrawMark3", Place::Checked},
    {"\\Basic2", "SearchWindow3", Bool, Main, "LineSwitch3", Place::Checked},
    {"\\Basic2", "SearchWindow4", Int, Main, "SearchWindowScale", Place::Member},
    {"\\Basic2", "SearchWindow5", Int, Main, "SearchWindowMarkStyle", Place::Member},
    {"\\Basic2", "SearchWindow6", Bool, Main, "ChildDrawMark", Place::Member},
    {"\\Basic2", "SearchWindow7", Int, Main, "ChildMarkStyle", Place::Member},
    {"\\Basic2", "KeyIn", Int, KeyIn, "Label1", Place::Tag},
    {"\\Basic2", "KeyIn1", Bool, KeyIn, "CheckBox1", Place::Checked},
    {"\\Basic2", "KeyIn2", Bool, KeyIn, "CheckBox2", Place::Checked},
    {"\\Basic2", "KeyIn3", Bool, KeyIn, "CheckBox3", Place::Checked},
    {"\\Basic2", "KeyIn4", Bool, KeyIn, "CheckBox4", Place::Checked},
    {"\\Basic2", "KeyIn6", Int, Main, "CheckListBox1", Place::Tag},
    {"\\Basic2", "KeyIn7", Bool, KeyIn, "Div1000", Place::Checked},
    {"\\Basic2", "KeyIn8", Bool, KeyIn, "PartsIdCkBox", Place::Checked},
    {"\\Basic2", "KeyIn9", Bool, KeyIn, "MultiplicatorCkBox", Place::Checked},
    {"\\Basic2", "KeyIn10", Bool, KeyIn, "DivisorCkBox", Place::Checked},
    {"\\Basic2", "KeyIn11", Str, KeyIn, "NumericalComboBox", Place::Text},
    {"\\ParaSetup\\Aps", "Rotate", Int, Para, "ApsRotate1", Place::ItemIndex},
    {"\\ParaSetup\\Aps", "Rotate1", Int, Para, "ApsRotate2", Place::ItemIndex},
    {"\\ParaSetup\\Aps", "Mirror", Bool, Para, "ApsMirror1", Place::Checked},
    {"\\ParaSetup\\Aps", "Mirror1", Bool, Para, "ApsMirror2", Place::Checked},
    {"\\ParaSetup\\Aps", "Change", Bool, Para, "ApsChange1", Place::Checked},
    {"\\ParaSetup\\Aps", "Change1", Bool, Para, "ShiftApsCodeCkBox", Place::Checked},
    {"\\ParaSetup\\Parts", "Rotate", Int, Para, "PartsRotate1", Place::ItemIndex},
    {"\\ParaSetup\\Parts", "Rotate1", Int, Para, "PartsRotate2", Place::ItemIndex},
    {"\\ParaSetup\\Parts", "Mirror", Bool, Para, "PartsMirror1", Place::Checked},
    {"\\ParaSetup\\Parts", "Mirror1", Bool, Para, "PartsMirror2", Place::Checked},
    {"\\ParaSetup\\Parts", "Change", Bool, Para, "PartsChange1", Place::Checked},
    {"\\ParaSetup\\Fixture", "Rotate", Int, Para, "FixRotate1", Place::ItemIndex},
    {"\\ParaSetup\\Fixture", "Mirror", Bool, Para, "FixMirror1", Place::Checked},
    {"\\ParaSetup\\Fixture", "Shift", Str, Para, "FixEdit1", Place::Text},
    {"\\ParaSetup\\Fixture", "Shift1", Str, Para, "FixEdit2", Place::Text},
    {"\\ParaSetup\\Draw", "Color", Int, Para, "Shape1", Place::Brush},
    {"\\ParaSetup\\Draw", "Color1", Int, Para, "Shape2", Place::Brush},
    {"\\ParaSetup\\Draw", "Color2", Int, Para, "Shape3", Place::Brush},
    {"\\ParaSetup\\Draw", "PColor", Int, Para, "Shape11", Place::Brush},
    {"\\ParaSetup\\Draw", "PColor1", Int, Para, "Shape12", Place::Brush},
    {"\\ParaSetup\\Draw", "PColor2", Int, Para, "Shape13", Place::Brush},
    {"\\ParaSetup\\Draw", "PColor3", Int, Para, "Shape14", Place::Brush},
    {"\\ParaSetup\\Draw", "PColor4", Int, Para, "Shape15", Place::Brush},
    {"\\ParaSetup\\Draw", "PColor5", Int, Para, "AutoReverse1", Place::ItemIndex},
    {"\\ParaSetup\\Draw", "PColor6", Int, Para, "DrawMarkShape", Place::Brush},
    {"\\ParaSetup\\Draw", "Net", Bool, Para, "Thine1", Place::Checked},
    {"\\ParaSetup\\Compare", "AutoView", Bool, Para, "CheckBox1", Place::Checked},
    {"\\ParaSetup\\Compare", "AutoView1", Bool, Para, "CheckBox2", Place::Checked},
    {"\\ParaSetup\\Compare", "AutoView2", Bool, Para, "CheckBox3", Place::Checked},
    {"\\ParaSetup\\Compare", "AutoLoad", Int, Para, "AutoLoad1", Place::ItemIndex},
    {"\\ParaSetup\\ICTEdit", "Auto_Capital", Bool, Para, "AutoCapitalName", Place::Checked},
    {"\\ParaSetup\\ICTEdit", "Auto_Number", Bool, Para, "AutoInsertNumber", Place::Checked},
    {"\\ParaSetup\\Compile", "SearchInteriorData", Bool, Para, "SearchInteriorImage", Place::Checked},
    {"\\ParaSetup\\Compile", "AutoSetNetNo", Bool, Para, "AutoSetNetNo", Place::Checked},
    {"\\ParaSetup\\ShowNet", "LineCount", Str, Para, "LineCountEdit", Place::Text},
    {"\\ParaSetup\\ShowNet", "ShowMode", Int, Para, "ShowModeGroup", Place::ItemIndex},
    {"\\ParaSetup\\ShowNet", "ShowNetActionLayer", Str, Para, "ActionLayerCbBox", Place::Text},
    {"\\ParaSetup\\KeyInNote", "AutoCreateNote", Bool, Para, "AutoCreateNoteCheckBox", Place::Checked},
};

using Value = std::variant<int, std::string>;

// Reads the global form pointers at the time of the call. FreshWindows replaces the forms, so a
// pointer kept from before it would be stale.
TForm* WindowOf(Window w) {
    switch (w) {
    case Window::Main: return Form1;
    case Window::Para: return ParaForm;
    case Window::KeyIn: return KeyInForm;
    }
    return nullptr;
}

// Covers the int members of Form1 that are no components. DataFolder is a string and ChildDrawMark
// is treated as a flag, so Get and Set handle those two themselves. A new int row with
// Place::Member needs a line here, because the callers dereference the result.
int* MemberInt(const char* name) {
    const std::string n = name;
    if (n == "DisplayUnit") return &Form1->DisplayUnit;
    if (n == "CoolBarAlignType") return &Form1->CoolBarAlignType;
    if (n == "ViewWindowScale") return &Form1->ViewWindowScale;
    if (n == "ViewWindowMarkStyle") return &Form1->ViewWindowMarkStyle;
    if (n == "SearchWindowScale") return &Form1->SearchWindowScale;
    if (n == "SearchWindowMarkStyle") return &Form1->SearchWindowMarkStyle;
    if (n == "ChildMarkStyle") return &Form1->ChildMarkStyle;
    return nullptr;
}

// Reads the property that a row names. The result holds a string for Text, InitialDir and
// DataFolder and an int for the rest, and OtherValue relies on that when it takes the int out of
// the variant. For Place::Member the component lookup is not used.
Value Get(const StoredValue& v) {
    TComponent* c = WindowOf(v.window)->FindComponent(v.control);
    switch (v.place) {
    case Place::Checked:
        // Checked rows name either a menu item or a check box, and the cast finds out which. A row
        // naming another class would end in a null pointer on the next line.
        if (auto* item = dynamic_cast<TMenuItem*>(c)) return item->Checked.get() ? 1 : 0;
        return dynamic_cast<TCheckBox*>(c)->Checked.get() ? 1 : 0;
    case Place::Visible: return dynamic_cast<TControl*>(c)->Visible.get() ? 1 : 0;
    case Place::ItemIndex: return dynamic_cast<TRadioGroup*>(c)->ItemIndex.get();
    case Place::Brush: return static_cast<int>(dynamic_cast<TShape*>(c)->Brush->Color);
    // Text is read through the common base class, so one line serves edits such as FixEdit1 and
    // combo boxes such as NumericalComboBox.
    case Place::Text: return dynamic_cast<TControl*>(c)->Text.get().str();
    case Place::Tag: return c->Tag;
    case Place::Width: return dynamic_cast<TControl*>(c)->Width.get();
    case Place::Height: return dynamic_cast<TControl*>(c)->Height.get();
    case Place::InitialDir: return dynamic_cast<TOpenDialog*>(c)->InitialDir.str();
    case Place::Member:
        if (std::string(v.control) == "DataFolder") return Form1->DataFolder.str();
        // Reduced to 0 or 1, so that it compares equal to the flag in the registry whatever
        // non-zero value the member holds.
        if (std::string(v.control) == "ChildDrawMark") return Form1->ChildDrawMark != 0 ? 1 : 0;
        return *MemberInt(v.control);
    }
    return 0;
}

// The counterpart of Get, with the same cases. A Place added to one has to be added to the other,
// or the round trip compares a value that was not set.
void Set(const StoredValue& v, const Value& value) {
    TComponent* c = WindowOf(v.window)->FindComponent(v.control);
    // One of n and text carries the value; the other stays at 0 or empty and is not used by the
    // case that matches the row.
    const int n = std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
    const AnsiString text = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
    switch (v.place) {
    case Place::Checked:
        if (auto* item = dynamic_cast<TMenuItem*>(c)) item->Checked = n != 0;
        else dynamic_cast<TCheckBox*>(c)->Checked = n != 0;
        break;
    case Place::Visible: dynamic_cast<TControl*>(c)->Visible = n != 0; break;
    case Place::ItemIndex: dynamic_cast<TRadioGroup*>(c)->ItemIndex = n; break;
    case Place::Brush: dynamic_cast<TShape*>(c)->Brush->Color = n; break;
    case Place::Text: dynamic_cast<TControl*>(c)->Text = text; break;
    case Place::Tag: c->Tag = n; break;
    case Place::Width: dynamic_cast<TControl*>(c)->Width = n; break;
    case Place::Height: dynamic_cast<TControl*>(c)->Height = n; break;
    case Place::InitialDir: dynamic_cast<TOpenDialog*>(c)->InitialDir = text; break;
    case Place::Member:
        if (std::string(v.control) == "DataFolder") Form1->DataFolder = text;
        else if (std::string(v.control) == "ChildDrawMark") Form1->ChildDrawMark = n != 0 ? 1 : 0;
        else *MemberInt(v.control) = n;
        break;
    }
}

// A value other than the design one, and different from its neighbours':
// a flag flipped (or, in the second pattern, alternating), a number or a
// text of its own.
// "/1000", "*" and "/" exclude each other: each pattern ticks one of them.
constexpr const char* kExclusiveFactorBoxes[] = {"Div1000", "MultiplicatorCkBox", "DivisorCkBox"};

// Gives the tick for one of the three exclusive boxes and nullopt for any other control. With i ==
// pattern * 2, pattern 0 ticks index 0, Div1000, and pattern 1 ticks index 2, DivisorCkBox;
// MultiplicatorCkBox stays off in both.
std::optional<int> ExclusiveFactorTick(const StoredValue& v, int pattern) {
    for (int i = 0; i < 3; ++i)
        if (std::string(v.control) == kExclusiveFactorBoxes[i]) return i == pattern * 2 ? 1 : 0;
    return std::nullopt;
}

Value OtherValue(const StoredValue& v, int index, int pattern) {
    // Read from the live control, so this has to run before Set changes the row, and on windows
    // that still have their design values.
    const Value design = Get(v);
    switch (v.kind) {
    case Kind::Bool:
        // Has to come before the general rule: flipping three boxes that start unticked would tick
        // them together, and the boxes would not keep that state.
        if (auto tick = ExclusiveFactorTick(v, pattern)) return *tick;
        if (pattern == 0) return std::get<int>(design) ? 0 : 1;
        // Alternates by row, so a flag stored under its neighbour's name comes out wrong in this
        // pattern even if flipping gave both the same value.
        return index % 2;
    // Row 1 gets C:\\SET0\\V1 in the first pattern and C:\\SET1\\V1 in the second, so a text left
    // over from the first round is recognised.
    case Kind::Text: return "C:\\SET" + std::to_string(pattern) + "\\V" + std::to_string(index);
    case Kind::Int:
        // An index must stay within the group's items, so it is moved on from the design one and
        // wrapped. With 4 items and design index 0 the patterns give 1 and 2; with 2 items pattern
        // 1 comes back to 0, and pattern 0 is the one that differs.
        if (v.place == Place::ItemIndex) {
            const int items = Find<TRadioGroup>(WindowOf(v.window), v.control)->Items->Count;
            return (std::get<int>(design) + 1 + pattern) % items;
        }
        // Row 0 gets 40 and then 41, row 4 gets 52 and then 53. The step of 3 is larger than the
        // pattern number, so no two rows share a value, and being at least 40 the sizes stay clear
        // of the correction for those below one.
        return 40 + index * 3 + pattern;
    }
    return 0;
}

// Returns nullopt when either the key or the value is missing, so a test can tell "not stored"
// from an empty text or a 0.
std::optional<Value> Stored(const char* key, const char* name, Kind kind) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    // Opened read-only, because a check that created the key would spoil the tests which expect it
    // to be absent. ValueExists is asked only after the key has been opened.
    if (!registry.OpenKeyReadOnly(AnsiString(kRoot) + key) || !registry.ValueExists(name)) return std::nullopt;
    if (kind == Kind::Text) return registry.ReadString(name).str();
    return registry.ReadInteger(name);
}

// The alternative held by the variant decides the registry type, not the table's Kind. That lets a
// test store a value of the wrong type on purpose.
void Store(const char* key, const char* name, const Value& value) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    // The second argument creates the key if it is missing, so a test can store into an empty
    // registry.
    ASSERT_TRUE(registry.OpenKey(AnsiString(kRoot) + key, true));
    if (std::holds_alternative<int>(value)) registry.WriteInteger(name, std::get<int>(value));
    else registry.WriteString(name, std::get<std::string>(value));
}

// Gives both kinds as text so that a failure prints readably. The int 1 and the text "1" look the
// same here; the type is settled earlier, by the kind passed to Stored.
std::string Describe(const Value& v) {
    return std::holds_alternative<int>(v) ? std::to_string(std::get<int>(v)) : std::get<std::string>(v);
}

class MainWindowSettings : public ::testing::Test {
protected:
    void SetUp() override { CreateWindows(); }

    // The windows as the program creates them, not yet shown: the settings
    // are loaded by hand.
    static void CreateWindows() {
        // Form1 comes first because the application takes the first form created as its main form.
        // The other two are needed as well, since rows of the table live in them.
        Application->CreateForm(Form1);
        Application->CreateForm(ParaForm);
        Application->CreateForm(KeyInForm);
    }
    // Discards the windows and builds new ones with design values. The registry is left alone, so
    // a test that needs it empty has to delete the key itself.
    static void FreshWindows() {
        Application->Reset();
        CreateWindows();
    }
};

TEST_F(MainWindowSettings, EveryValueIsStoredUnderItsNameAndComesBackIntoItsControl) {
    for (int pattern : {0, 1}) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        // The second round starts from design windows but from a registry that still holds the
        // first round's values, so the save also has to overwrite.
        if (pattern) FreshWindows();
        std::vector<Value> set;
        for (int i = 0; i < static_cast<int>(std::size(kValues)); ++i) {
            // The value is worked out before Set and remembered in table order; set[i] is the
            // expected value of row i in both comparisons below.
            set.push_back(OtherValue(kValues[i], i, pattern));
            Set(kValues[i], set.back());
        }
        std::vector<TColor> layerColors;
        for (int i = 0; i < TForm1::LayerColorCount; ++i) {
            // A different colour for each index: 0x010203 for 0, 0x020406 for 1, 0x030609 for 2,
            // plus the pattern number. A shifted or swapped index therefore shows.
            Form1->LayerColors[i] = 0x010203 * (i + 1) + pattern;
            layerColors.push_back(Form1->LayerColors[i]);
        }
        ParaForm->ColorDialog1->SetCustomColor(3, 0x123456 + pattern);
        // Without this the save leaves out the whole KeyInNote key, and the AutoCreateNote row,
        // which lives under it, would not be found.
        ParaForm->SetKeyInListsTouched(true);
        Form1->LoadSaveSettings(true);

        for (int i = 0; i < static_cast<int>(std::size(kValues)); ++i) {
            const StoredValue& v = kValues[i];
            SCOPED_TRACE(std::string(v.key) + " " + v.name);
            // Looks under the names written in this file. A round trip alone would also pass if
            // saving and loading used the same wrong name.
            const std::optional<Value> stored = Stored(v.key, v.name, v.kind);
            ASSERT_TRUE(stored.has_value());
            EXPECT_EQ(Describe(*stored), Describe(set[i]));
        }

        // New windows show their design values again, so a value that matches after the load must
        // have come from the registry and not from the controls set above.
        FreshWindows();
        Form1->LoadSaveSettings(false);
        for (int i = 0; i < static_cast<int>(std::size(kValues)); ++i) {
            const StoredValue& v = kValues[i];
            EXPECT_EQ(Describe(Get(v)), Describe(set[i])) << v.key << " " << v.name;
        }
        for (int i = 0; i < TForm1::LayerColorCount; ++i) EXPECT_EQ(Form1->LayerColors[i], layerColors[i]) << i;
        EXPECT_EQ(ParaForm->ColorDialog1->CustomColor(3), static_cast<TColor>(0x123456 + pattern));
        // The splitter goes with the view bar.
        EXPECT_EQ(Form1->Splitter1->Visible.get(), Form1->PanelBar1->Visible.get());
    }
}

TEST_F(MainWindowSettings, ALoadWithoutKeysLeavesTheDesignValues) {
    std::vector<std::string> design;
    // Recorded from the live windows before the load, so the design values need not be repeated
    // here.
    for (const StoredValue& v : kValues) design.push_back(Describe(Get(v)));
    Form1->LoadSaveSettings(false);
    for (std::size_t i = 0; i < std::size(kValues); ++i) EXPECT_EQ(Describe(Get(kValues[i])), design[i]) << kValues[i].name;
    // Nothing is written while loading when the settings key is missing.
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    // Loading writes the version and the folder only into an existing key, as the test of those
    // two shows. With none there the load must not create it.
    EXPECT_FALSE(registry.KeyExists(kRoot));
}

TEST_F(MainWindowSettings, AValueOfAnotherKindIsPassedOver) {
    // Three values of the wrong type: a text for a number, a number for a text and a text for a
    // flag. If the "0" were converted, ShowGerberImage1 would lose its check mark.
    Store("\\Basic", "Unit", std::string("1"));
    Store("\\Basic", "MervelPcbDir", 5);
    Store("\\Basic2", "ShowGerber", std::string("0"));
    // A correct value among the bad ones: it proves that a mismatch does not end the load.
    Store("\\Basic2", "LineSwitch1", 1);
    Form1->LoadSaveSettings(false);
    EXPECT_EQ(Form1->DisplayUnit, 0);
    EXPECT_EQ(Form1->DataFolder, "C:\\WinQrnX.qzl");
    EXPECT_TRUE(Form1->ShowGerberImage1->Checked.get());
    // The values after it are still read.
    EXPECT_TRUE(Form1->Thinline1->Checked.get());
}

TEST_F(MainWindowSettings, TheVersionAndProgramFolderAreWrittenWhileLoadingOnceTheKeyExists) {
    Form1->LoadSaveSettings(true);
    // The save created the key but leaves the version to the load.
    EXPECT_EQ(Stored("", "Version", Kind::Text), std::nullopt);
    // An outdated text, so that the check below can tell that the load replaced it and did not
    // merely find it.
    Store("", "Version", std::string("old"));
    Form1->LoadSaveSettings(false);
    EXPECT_EQ(Describe(*Stored("", "Version", Kind::Text)), Form1->VersionText.str());
    EXPECT_EQ(Describe(*Stored("", "InstallDir", Kind::Text)), Form1->GetProgramFolder().str());
}

// Lists the six recent items in menu order with "-" for a hidden one. Visibility decides and not
// the caption, since a hidden item may still hold a text.
std::vector<std::string> Recent() {
    std::vector<std::string> out;
    for (TMenuItem* item : {Form1->Reopen1, Form1->Reopen2, Form1->Reopen3, Form1->Reopen4, Form1->Reopen5, Form1->Reopen6})
        out.push_back(item->Visible.get() ? item->Caption.get().str() : "-");
    return out;
}

TEST_F(MainWindowSettings, StoredRecentBoardsFillTheirGroupsAndSetTheNextSlot) {
    // Registry names count from 0 and the menu items from 1, so the value Reopen0 belongs to the
    // item Reopen1. Items 1 to 3 take boards with a folder part, 4 to 6 those without, and the
    // separator shows when both groups have an entry. The next slot follows the number of entries
    // in the group, not their places: two lead to item 3, three wrap round to item 1, and the
    // single entry in item 2 leads to item 2, which is replaced.
    const struct {
        std::vector<int> stored;   // Reopen<n> values present
        std::vector<std::string> shown;
        bool reopenEnabled;
        bool separator;
        const char* nextPath;      // a new board with a folder part ...
        int nextItem;              // ... goes into Reopen<nextItem>
    } cases[] = {
        {{}, {"-", "-", "-", "-", "-", "-"}, false, false, "C:\\D\\NEW", 1},
        {{0, 1}, {"C:\\D\\B0", "C:\\D\\B1", "-", "-", "-", "-"}, true, false, "C:\\D\\NEW", 3},
        {{0, 1, 2}, {"C:\\D\\B0", "C:\\D\\B1", "C:\\D\\B2", "-", "-", "-"}, true, false, "C:\\D\\NEW", 1},
        {{1, 3}, {"-", "C:\\D\\B1", "-", "B3", "-", "-"}, true, true, "C:\\D\\NEW", 2},
        {{4}, {"-", "-", "-", "-", "B4", "-"}, true, false, "C:\\D\\NEW", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        FreshWindows();
        {
            TRegistry registry;
            registry.RootKey = HKEY_LOCAL_MACHINE;
            // Removes the entries of the case before, which would otherwise be loaded as well. The
            // block closes this registry object before Store opens its own.
            registry.DeleteKey(kRoot);
        }
        for (int n : c.stored) {
            // The values 0 to 2 get a folder part and those from 3 on a bare name, to suit the
            // group that their item belongs to.
            const std::string path = n < 3 ? "C:\\D\\B" + std::to_string(n) : "B" + std::to_string(n);
            Store("\\Basic", ("Reopen" + std::to_string(n)).c_str(), path);
        }
        Form1->LoadSaveSettings(false);
        EXPECT_EQ(Recent(), c.shown);
        EXPECT_EQ(Form1->ReopenFile1->Enabled.get(), c.reopenEnabled);
        EXPECT_EQ(Form1->N4->Visible.get(), c.separator);
        Form1->BoardPath = c.nextPath;
        Form1->UpdateReopenList();
        // Recent() counts from 0, hence the - 1.
        EXPECT_EQ(Recent()[c.nextItem - 1], c.nextPath);
    }
}

TEST_F(MainWindowSettings, AHiddenRecentBoardKeepsTheValueStoredForIt) {
    // The value Reopen1 belongs to the menu item Reopen2, which is the one left hidden below.
    Store("\\Basic", "Reopen1", std::string("C:\\OLDER\\BOARD"));
    Form1->Reopen1->Caption = "C:\\D\\SHOWN";
    Form1->Reopen1->Visible = true;
    // Has a caption but is not made visible. The save must go by visibility, or this text would
    // replace the older board in the registry.
    Form1->Reopen2->Caption = "C:\\D\\HIDDEN";
    Form1->LoadSaveSettings(true);
    EXPECT_EQ(Describe(*Stored("\\Basic", "Reopen0", Kind::Text)), "C:\\D\\SHOWN");
    EXPECT_EQ(Describe(*Stored("\\Basic", "Reopen1", Kind::Text)), "C:\\OLDER\\BOARD");
    EXPECT_EQ(Stored("\\Basic", "Reopen2", Kind::Text), std::nullopt);
}

TEST_F(MainWindowSettings, PanelSizesBelowOneBecomeThree) {
    // The limit lies between 0 and 1: 0 and -5 become 3, while 1 is kept although it is smaller
    // than the replacement.
    const struct { int stored; int loaded; } cases[] = {{0, 3}, {-5, 3}, {1, 1}, {150, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The three sizes get the same number, and a load sets them all anew, so the cases can
        // follow one another on the same windows.
        for (const char* name : {"ViewWindow", "ViewWindow1", "ViewWindow2"}) Store("\\Basic", name, c.stored);
        Form1->LoadSaveSettings(false);
        EXPECT_EQ(Form1->PanelBar1->Width.get(), c.loaded);
        EXPECT_EQ(Form1->Panel4->Height.get(), c.loaded);
        EXPECT_EQ(Form1->Panel2->Height.get(), c.loaded);
    }
}

TEST_F(MainWindowSettings, OneLayoutIsLoadedThePicturesFirst) {
    // ToolBar5 layer names, ToolBar6 picture, ToolBar7 key-in notes.
    const struct { int names, image, notes; bool shownNames, shownImage, shownNotes; } cases[] = {
        {1, 1, 0, false, true, false},
        {1, 1, 1, false, true, false},
        {1, 0, 1, true, false, false},
        {0, 0, 1, false, false, true},
        {1, 0, 0, true, false, false},
        {0, 0, 0, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.names) + std::to_string(c.image) + std::to_string(c.notes));
        Store("\\Basic", "ToolBar5", c.names);
        Store("\\Basic", "ToolBar6", c.image);
        Store("\\Basic", "ToolBar7", c.notes);
        Form1->LoadSaveSettings(false);
        EXPECT_EQ(Form1->ShowLayerName3->Checked.get(), c.shownNames);
        EXPECT_EQ(Form1->ShowImage3->Checked.get(), c.shownImage);
        EXPECT_EQ(Form1->ShowKeyinNote3->Checked.get(), c.shownNotes);
        // And the consistent choice is what the next save stores.
        ParaForm->SetKeyInListsTouched(false);
        Form1->LoadSaveSettings(true);
        // For 0, 0, 0 the registry held 0 before the load and must hold 1 after the save, because
        // the correction was made in the menu items.
        EXPECT_EQ(Describe(*Stored("\\Basic", "ToolBar6", Kind::Int)), c.shownImage ? "1" : "0");
    }
}

TEST_F(MainWindowSettings, KeyInNoteListsAreWrittenOnlyOnceLoadedAndReadUpTo257Lines) {
    ParaForm->OpenItemMemo->Lines->Add("open one");
    // With the flag off, the line just added must not be saved, and not even the key may appear.
    ParaForm->SetKeyInListsTouched(false);
    Form1->LoadSaveSettings(true);
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    EXPECT_FALSE(registry.KeyExists(AnsiString(kRoot) + "\\ParaSetup\\KeyInNote"));

    ParaForm->SetKeyInListsTouched(true);
    // Cleared first, so that the count expected below does not depend on lines the memo starts
    // with.
    ParaForm->ShortItemMemo->Lines->Clear();
    ParaForm->ShortItemMemo->Lines->Add("short one");
    ParaForm->ShortItemMemo->Lines->Add("short two");
    Form1->LoadSaveSettings(true);
    EXPECT_EQ(Describe(*Stored("\\ParaSetup\\KeyInNote", "ShortItemCount", Kind::Int)), "2");
    // Lines are numbered from 0, so the second line is ShortItem1 while the count is 2.
    EXPECT_EQ(Describe(*Stored("\\ParaSetup\\KeyInNote", "ShortItem1", Kind::Text)), "short two");

    // 300 counted and stored: only OpenItem0..OpenItem256 come back; a
    // missing line is passed over.
    {
        // Gathers the 301 writes that follow into one commit, which has to succeed before the
        // values are relied on.
        Platform::Registry::Batch batch;
        Store("\\ParaSetup\\KeyInNote", "OpenItemCount", 300);
        for (int n = 0; n < 300; ++n)
            Store("\\ParaSetup\\KeyInNote", ("OpenItem" + std::to_string(n)).c_str(), "item " + std::to_string(n));
        ASSERT_EQ(batch.Commit(), ERROR_SUCCESS);
    }
    {
        TRegistry keyInNote;
        keyInNote.RootKey = HKEY_LOCAL_MACHINE;
        // Opened without the right to create: the key must be there from the batch, and a missing
        // one stops the test.
        ASSERT_TRUE(keyInNote.OpenKey(AnsiString(kRoot) + "\\ParaSetup\\KeyInNote", false));
        keyInNote.DeleteValue("OpenItem5");
    }
    // A count of 0 leaves the list as it is.
    Store("\\ParaSetup\\KeyInNote", "ShortItemCount", 0);
    FreshWindows();
    ParaForm->ShortItemMemo->Lines->Clear();
    ParaForm->ShortItemMemo->Lines->Add("design");
    Form1->LoadSaveSettings(false);
    TStringList* open = ParaForm->OpenItemMemo->Lines;
    // The load reads the numbers 0 to 256, which are 257 names, and OpenItem5 is gone, so 256
    // lines remain out of the 300 stored.
    ASSERT_EQ(open->Count, 256);
    EXPECT_EQ((*open)[0], "item 0");
    // The gap closes up: from here on a line stands one place before its number, up to item 256 at
    // index 255.
    EXPECT_EQ((*open)[5], "item 6");
    EXPECT_EQ((*open)[255], "item 256");
    // ShortItemCount is 0, so the line put in by hand has to survive the load.
    ASSERT_EQ(ParaForm->ShortItemMemo->Lines->Count, 1);
    EXPECT_EQ((*ParaForm->ShortItemMemo->Lines)[0], "design");
}

// A file where the registry's folder should be: no write can pass, root's
// neither.
void MakeRegistryUnwritable() {
    // A path that leads through a plain file cannot be created, whatever rights the process has.
    // Taking away permissions would not stop root.
    const std::string blocker = Platform::Testing::TestFolder() + "/blocker";
    std::FILE* f = std::fopen(blocker.c_str(), "w");
    // This ASSERT leaves only the helper, before the variable is set; the calling test would go on
    // with the registry it had.
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ::setenv("WQZQRNX_REGISTRY", (blocker + "/registry").c_str(), 1);
}

TEST_F(MainWindowSettings, AnUnwritableRegistryIsReportedOnceAndTheCloseGoesOn) {
    // Shown while the registry can still be written, so the message awaited below belongs to the
    // close.
    Form1->Show();
    MakeRegistryUnwritable();
    // The answer has to be queued before the close, because the box opens inside FormCloseQuery
    // and waits there.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        // Pos counts from 1 and gives 0 when the text is not found, so a non-zero result means
        // that it is contained.
        EXPECT_NE(call.text.Pos("The settings were not saved."), 0);
        EXPECT_NE(call.text.Pos("cannot be written"), 0);
        EXPECT_EQ(call.caption, "Error Message");
    });
    // Starts as false, so the true expected below must have been set by the handler.
    bool canClose = false;
    Form1->FormCloseQuery(Form1, canClose);
    EXPECT_TRUE(canClose);
}

TEST_F(MainWindowSettings, AnUnwritableRegistryIsReportedOnceAndTheBoardStillLoads) {
    using namespace BoardFixture;
    // One layer with a single flash is enough for a board that opens. NativePath turns the Windows
    // path into the one used on the disk, where the files are written.
    WriteBoard(Platform::NativePath("C:\\WinQrnX.qzl\\ONE"),
               Board{{Layer{"TOP", BoardRecords::LayerTypeSignalTop, {Flash({.x = 100, .y = 100, .net = 1})}}}});
    Form1->Show();
    MakeRegistryUnwritable();
    // The same folder in other letter case, so the open also depends on names being matched
    // without regard to case, as Windows does.
    Form1->BoardPath = "C:\\WINQRNX.QZL\\ONE";
    // Opening the board brings up the layer choice, which is answered by pressing its OK button.
    // Both answers are queued before OpenBoard because the dialogs run inside that call.
    Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).OKBtn->Click(); });
    Script::expectMessageBox(IDOK);
    Form1->OpenBoard();
    // The message must not end the open: the board's child window has to be there afterwards.
    EXPECT_EQ(Form1->ChildCount, 1);
}

}  // namespace
