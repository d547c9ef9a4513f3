// The user's tools of the Tool menu: their list in the registry, the
// Customize dialog and its Add Tool dialog answered by the scripted driver,
// and the start of a tool's program (a recording stand-in, or none).
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/system/registry/Registry.h"
#include "platform/testing/TestEnvironment.h"
#include "station/shell/AddTool.h"
#include "station/shell/CustomTool.h"
#include "station/shell/Form1.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/NativeFile.h"
#include "tests/support/TestStandIns.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char kToolKey[] = "\\SOFTWARE\\Corvane\\WQZQRNX\\CustomTool";
// Stored as the title after the last tool. Loading stops there, so values with higher numbers may
// stay in the key unnoticed. A tool with this title would end the list too.
constexpr char kEndMark[] = "@@EndTool~~";
// User tools are numbered by their place in the menu, so the first one is stored as ToolTitle6 and
// ToolProgram6.
constexpr int kFixedItems = 6;

using Values = std::vector<std::pair<std::string, std::string>>;

// Adds to the key, or replaces values of the same name; other values stay. A failed assertion
// leaves this helper only, and the calling test runs on.
void Store(const Values& values) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(registry.OpenKey(kToolKey, true));
    for (const auto& [name, value] : values) registry.WriteString(name.c_str(), value.c_str());
}

// The stored value, or "(none)".
std::string Stored(const char* name) {
    // Opened with false, so that looking up a value doesn't create the key. A missing key and a
    // missing value give the same answer.
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    if (!registry.OpenKey(kToolKey, false) || !registry.ValueExists(name)) return "(none)";
    return registry.ReadString(name).str();
}

using Tools = std::vector<std::pair<std::string, std::string>>;

// The tools as the menu holds them: everything after the fixed items, with the title in the
// caption and the program's path in the hint.
Tools UserTools() {
    Tools tools;
    for (int i = Form1->FixedToolItemCount; i < Form1->Tool1->Count; ++i)
        tools.emplace_back(Form1->Tool1->Items[i]->Caption.get().str(), Form1->Tool1->Items[i]->Hint.str());
    return tools;
}

// The dialog's rows in the same shape as UserTools, so that both can be compared with one list:
// the title is the row's caption, the program its first sub-item.
Tools Rows(TCustomTool& dialog) {
    Tools rows;
    for (int i = 0; i < dialog.ListView1->Items->Count; ++i) {
        TListItem* row = dialog.ListView1->Items->Item[i];
        rows.emplace_back(row->Caption.get().str(), AnsiString(row->SubItems->Strings[0]).str());
    }
    return rows;
}

std::string ToolArgsFile() { return Platform::Testing::TestFolder() + "/tool-args.txt"; }

// A tool's program as a stand-in that notes its arguments, each ended by
// "|", in the arguments file.
void RegisterTool(const char* windowsName) {
    // Without arguments the shell's printf still runs its format once with an empty %s, which
    // leaves "ran|". One argument x would leave "ran|x". The file therefore shows both that the
    // program ran and what it was given.
    RegisterScriptStandIn(windowsName, "printf 'ran|%s' \"$@\" > '" + ToolArgsFile() + "'");
}

// The Add Tool dialog answered: the title and program typed, then OK
// (the boxes it shows first answered OK and noted).
void ExpectAddTool(const char* caption, const char* title, const char* program,
                   std::function<void(TAddTool&)> check = {}) {
    // Everything is captured by value, because the dialog opens only after this helper has
    // returned.
    Script::expectModal("AddTool", [=](TForm& form) {
        auto& d = static_cast<TAddTool&>(form);
        EXPECT_EQ(d.Caption.get(), caption);
        // The Tag is -1 as long as no OK has been accepted.
        EXPECT_EQ(d.Tag, -1);
        if (check) check(d);
        d.TitleEdit1->Text = title;
        d.ProgramEdit1->Text = program;
        d.OKBtn->Click();
    });
}

// Every test gets a new main window. Afterwards the script of expected dialogs is checked and
// cleared, and no started program may be left running.
class UserToolsTest : public ::testing::Test {
protected:
    void SetUp() override { Application->CreateForm(Form1); }
    void TearDown() override {
        Script::verifyAndReset();
        EXPECT_TRUE(NoChildProcessLeft());
    }

    // Tools > Customize with the dialog handled by `inside`, then closed by OK.
    static void Customize(std::function<void(TCustomTool&)> inside) {
        // The dialog is modal, so Click below doesn't return until it closes. Its handling must
        // therefore be set up first, with the closing OK as the last step.
        Script::expectModal("CustomTool", [inside](TForm& form) {
            auto& d = static_cast<TCustomTool&>(form);
            inside(d);
            d.OKBtn->Click();
        });
        Form1->Customize1->Click();
    }
};

TEST_F(UserToolsTest, TheToolMenuHasSixFixedItems) { EXPECT_EQ(Form1->FixedToolItemCount, kFixedItems); }

TEST_F(UserToolsTest, LoadTakesTheToolsUpToTheEndOfTheList) {
    struct Case {
        const char* what;
        Values stored;
        Tools tools;
    };
    // Reading starts at number 6 and ends at the first number that has the end mark or lacks one
    // of its two values. In the third row, B has a title but no program, so C at number 8 isn't
    // reached although it is complete.
    const std::vector<Case> cases = {
        {"no key", {}, {}},
        {"Calc, then the end mark", {{"ToolTitle6", "Calc"}, {"ToolProgram6", "C:\\W\\CALC.EXE"}, {"ToolTitle7", kEndMark}},
         {{"Calc", "C:\\W\\CALC.EXE"}}},
        {"a missing program value ends the list",
         {{"ToolTitle6", "A"}, {"ToolProgram6", "a"}, {"ToolTitle7", "B"}, {"ToolTitle8", "C"}, {"ToolProgram8", "c"}},
         {{"A", "a"}}},
        {"a path with blanks and \"|\" stays whole",
         {{"ToolTitle6", "My Tool"}, {"ToolProgram6", "C:\\My Tools\\a|b.EXE"}}, {{"My Tool", "C:\\My Tools\\a|b.EXE"}}},
        {"values past the end mark are never read",
         {{"ToolTitle6", kEndMark}, {"ToolProgram6", "x"}, {"ToolTitle7", "Old"}, {"ToolProgram7", "old"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each row, as loading adds items to the Tool menu and those of the row
        // before would still be there.
        Application->Reset();
        Application->CreateForm(Form1);
        {
            TRegistry registry;
            registry.RootKey = HKEY_LOCAL_MACHINE;
            registry.DeleteKey(kToolKey);
        }
        // The first row stores nothing, so the key doesn't exist at all; loading must take that as
        // an empty list.
        if (!c.stored.empty()) Store(c.stored);
        Form1->LoadSaveCustomTools(false);
        EXPECT_EQ(UserTools(), c.tools);
    }
}

TEST_F(UserToolsTest, SaveWritesEachToolThenTheEndMark) {
    Form1->AddUserToolItem("Calc", "C:\\W\\CALC.EXE");
    Form1->AddUserToolItem("Edit", "/usr/bin/my editor");
    // A leftover from a longer list. Saving two tools writes numbers 6 and 7 and puts the mark at
    // 8; number 9 is not removed, but it lies past the mark and so isn't loaded.
    Store({{"ToolTitle9", "Old"}});
    // The same method works both ways: true writes the menu's tools to the registry, false reads
    // them into the menu.
    Form1->LoadSaveCustomTools(true);
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"ToolTitle6", "Calc"}, {"ToolProgram6", "C:\\W\\CALC.EXE"}, {"ToolTitle7", "Edit"},
        {"ToolProgram7", "/usr/bin/my editor"}, {"ToolTitle8", kEndMark}, {"ToolProgram8", "(none)"},
        {"ToolTitle9", "Old"}};
    for (const auto& [name, value] : expected) EXPECT_EQ(Stored(name), value) << name;

    // Read back by a new main window: the same two tools.
    Application->Reset();
    // The new window has only its fixed items, so the tools found below can come only from the
    // registry.
    Application->CreateForm(Form1);
    Form1->LoadSaveCustomTools(false);
    EXPECT_EQ(UserTools(), (Tools{{"Calc", "C:\\W\\CALC.EXE"}, {"Edit", "/usr/bin/my editor"}}));
}

TEST_F(UserToolsTest, AToolStartsItsProgramWithNoArguments) {
    RegisterTool("CALC.EXE");
    Form1->AddUserToolItem("Calc", "C:\\W\\CALC.EXE")->Click();
    ASSERT_TRUE(NoChildProcessLeft());
    EXPECT_EQ(ReadNative(ToolArgsFile()), "ran|");
}

TEST_F(UserToolsTest, AToolWhoseProgramIsMissingIsReported) {
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "File Open Error.\nC:\\NOWHERE\\GONE.EXE");
        EXPECT_EQ(box.caption, "Error Message");
    });
    Form1->AddUserToolItem("Gone", "C:\\NOWHERE\\GONE.EXE")->Click();
}

// Follows one session of the dialog; each step works on the rows left by the step before, and the
// menu is rebuilt when OK closes it.
TEST_F(UserToolsTest, CustomizeEditsTheListAndRebuildsTheTools) {
    Form1->AddUserToolItem("Zed", "C:\\Z.EXE");
    Form1->AddUserToolItem("Alpha", "C:\\A.EXE");
    Customize([](TCustomTool& d) {
        EXPECT_EQ(d.Caption.get(), Form1->Customize1->Caption.get());
        EXPECT_EQ(Form1->Tool1->Count, kFixedItems) << "the tools leave the menu while the dialog is up";
        // The rows come in menu order, Zed before Alpha: opening the dialog doesn't sort them.
        EXPECT_EQ(Rows(d), (Tools{{"Zed", "C:\\Z.EXE"}, {"Alpha", "C:\\A.EXE"}}));
        // Edit and Delete need a row to work on, so they stay disabled until one is selected.
        EXPECT_FALSE(d.Edit1->Enabled);
        EXPECT_FALSE(d.Delete1->Enabled);

        // Add refuses empty fields with its two boxes and stays open.
        std::vector<std::string> refusals;
        Script::expectModal("AddTool", [&refusals](TForm& form) {
            auto& a = static_cast<TAddTool&>(form);
            // Two boxes for three presses of OK. The first press stops at the empty title and says
            // nothing of the program, the second has "Mid" as title and stops at the empty
            // program, and the third is accepted.
            for (int i = 0; i < 2; ++i)
                Script::expectMessageBox(IDOK, [&refusals](const Script::MessageBoxCall& box) {
                    refusals.push_back(box.text.str() + " / " + box.caption.str());
                });
            a.OKBtn->Click();
            a.TitleEdit1->Text = "Mid";
            a.OKBtn->Click();
            EXPECT_EQ(a.Tag, -1);
            a.ProgramEdit1->Text = "C:\\M.EXE";
            a.OKBtn->Click();
        });
        d.Add1->Click();
        EXPECT_EQ(refusals, (std::vector<std::string>{"Please Input Title... / Error Message",
                                                      "Please Input Porgram... / Error Message"}));
        EXPECT_EQ(Rows(d).back(), (std::pair<std::string, std::string>{"Mid", "C:\\M.EXE"}));

        // A double click on a row opens Edit filled from it.
        d.ListView1->Selected = d.ListView1->Items->Item[0];
        // Setting Selected from code stands for the mouse, and the click handler is called by
        // hand, since it is what enables Edit and Delete.
        d.ListView1->OnClick(d.ListView1);
        EXPECT_TRUE(d.Edit1->Enabled);
        EXPECT_TRUE(d.Delete1->Enabled);
        ExpectAddTool("Edit", "Zulu", "C:\\ZULU.EXE", [](TAddTool& a) {
            EXPECT_EQ(a.TitleEdit1->Text.get(), "Zed");
            EXPECT_EQ(a.ProgramEdit1->Text.get(), "C:\\Z.EXE");
            // The hint repeats the program's path in full.
            EXPECT_EQ(a.ProgramEdit1->Hint.get(), "C:\\Z.EXE");
        });
        d.ListView1->OnDblClick(d.ListView1);
        EXPECT_EQ(Rows(d).front(), (std::pair<std::string, std::string>{"Zulu", "C:\\ZULU.EXE"}));

        // No keeps the row; Yes deletes it.
        d.ListView1->Selected = d.ListView1->Items->Item[1];
        Script::expectMessageBox(IDNO, [](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.text, "Delete <Alpha> ??");
            EXPECT_EQ(box.caption, "Message...");
            // No is the preselected button, so a hasty Enter doesn't delete the tool.
            EXPECT_EQ(box.preselected, IDNO);
        });
        d.Delete1->Click();
        EXPECT_EQ(Rows(d).size(), 3u);

        // Sort on orders by title; off leaves the order as it is.
        d.Sort1->Click();
        EXPECT_TRUE(d.Sort1->Checked);
        // The three rows were Zulu, Alpha, Mid; switching the sort on puts them in order of title.
        EXPECT_EQ(Rows(d), (Tools{{"Alpha", "C:\\A.EXE"}, {"Mid", "C:\\M.EXE"}, {"Zulu", "C:\\ZULU.EXE"}}));
        d.Sort1->Click();
        EXPECT_FALSE(d.Sort1->Checked);
        ExpectAddTool("Add", "Beta", "C:\\B.EXE");
        d.Add1->Click();
        // With the sort off a new row goes to the end. Sorted, Beta would stand between Alpha and
        // Mid.
        EXPECT_EQ(Rows(d).back().first, "Beta");

        // The rows are now Alpha, Mid, Zulu, Beta, so index 2 is Zulu.
        d.ListView1->Selected = d.ListView1->Items->Item[2];
        Script::expectMessageBox(IDYES, "Delete <Zulu> ??");
        d.Delete1->Click();
    });
    // The menu takes the dialog's final rows in their order, with the edited, deleted and added
    // tools accounted for.
    EXPECT_EQ(UserTools(), (Tools{{"Alpha", "C:\\A.EXE"}, {"Mid", "C:\\M.EXE"}, {"Beta", "C:\\B.EXE"}}));
    // Each rebuilt item starts its own program.
    RegisterTool("M.EXE");
    Form1->Tool1->Items[kFixedItems + 1]->Click();
    ASSERT_TRUE(NoChildProcessLeft());
    EXPECT_EQ(ReadNative(ToolArgsFile()), "ran|");
}

}  // namespace
