// Notebooks, page controls and memos: pages that show one at a time with the
// controls placed on them, tab changes that OnChanging may refuse, hidden
// tabs, and memo lines that show and report their changes and keep every
// character through a user's edit.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Memo.h"
#include "platform/forms/PageControl.h"
#include "platform/script/Input.h"
#include "tests/platform/CodePageScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct PagesFixture : ::testing::Test {
    TForm form{nullptr};
    void SetUp() override {
        form.SetBounds(0, 0, 400, 300);
        form.Show();
        Application->ProcessMessages();
    }
};

TEST_F(PagesFixture, NotebookShowsOnlyItsCurrentPageAndTheControlsOnIt) {
    auto* book = new TNotebook(&form);
    EXPECT_EQ(book->Pages->Count, 1);   // "Default"
    book->Pages->Text = "WirePage\r\nChnbPage";
    ASSERT_EQ(book->Pages->Count, 2);
    auto* button = new TButton(&form);
    button->Parent = book->Page(1);
    int changes = 0;
    book->OnPageChanged = [&](TObject*) { ++changes; };

    struct Step {
        const char* set;
        int index;
        bool buttonShows;
    };
    const Step steps[] = {{"", 0, false}, {"ChnbPage", 1, true}, {"nothing", 1, true}, {"wirepage", 0, false}};
    int expectedChanges = 0;
    for (const Step& step : steps) {
        if (std::string(step.set) != "") {
            const int before = book->PageIndex;
            book->ActivePage = step.set;
            if (book->PageIndex != before) ++expectedChanges;
        }
        EXPECT_EQ(book->PageIndex.get(), step.index) << step.set;
        EXPECT_EQ(button->Showing(), step.buttonShows) << step.set;
        EXPECT_TRUE(book->Page(step.index)->Showing());
        EXPECT_FALSE(book->Page(1 - step.index)->Showing());
    }
    EXPECT_EQ(changes, expectedChanges);
    book->PageIndex = 7;   // out of range: nothing
    EXPECT_EQ(book->PageIndex.get(), 0);

    // Moving a name moves its page with the controls on it; the shown page stays.
    book->Pages->Move(1, 0);
    EXPECT_EQ(book->Page(0), button->Parent.get());
    EXPECT_EQ(book->ActivePage.get(), AnsiString("WirePage"));
    EXPECT_EQ(book->PageIndex.get(), 1);
    EXPECT_FALSE(button->Showing());
}

TEST_F(PagesFixture, PageControlAsksOnChangingForATabChangeAndSkipsHiddenTabs) {
    auto* pages = new TPageControl(&form);
    TTabSheet* sheets[4];
    for (int i = 0; i < 4; ++i) {
        sheets[i] = new TTabSheet(&form);
        sheets[i]->Caption = AnsiString("Sheet" + std::to_string(i + 1));
        sheets[i]->PageControl = pages;
    }
    EXPECT_EQ(pages->PageCount.get(), 4);
    EXPECT_EQ(pages->ActivePage.get(), sheets[0]);
    std::vector<std::string> log;
    bool allow = true;
    pages->OnChanging = [&](TObject*, bool& allowChange) {
        log.push_back("changing from " + std::to_string(pages->ActivePageIndex));
        allowChange = allow;
    };
    pages->OnChange = [&](TObject*) { log.push_back("change to " + std::to_string(pages->ActivePageIndex)); };

    pages->ActivePageIndex = 2;   // a program change asks nobody
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(sheets[2]->Showing());
    EXPECT_FALSE(sheets[0]->Showing());

    sheets[3]->TabVisible = false;
    EXPECT_EQ(sheets[3]->TabIndex.get(), -1);
    pages->SelectNextPage(true);   // past the hidden tab, round to the first
    EXPECT_EQ(pages->ActivePage.get(), sheets[0]);
    allow = false;
    pages->SelectNextPage(false);
    EXPECT_EQ(pages->ActivePage.get(), sheets[0]);
    EXPECT_EQ(log, (std::vector<std::string>{"changing from 2", "change to 0", "changing from 0"}));

    // Hiding the shown sheet's tab shows the next visible sheet.
    sheets[1]->TabVisible = false;
    sheets[0]->TabVisible = false;
    EXPECT_EQ(pages->ActivePage.get(), sheets[2]);
    EXPECT_EQ(sheets[2]->TabIndex.get(), 0);
}

TEST_F(PagesFixture, MemoLinesShowAndEveryChangeFiresOnChange) {
    auto* memo = new TMemo(&form);
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    memo->Lines->Add("Error Test");
    memo->Lines->Add("Void");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(memo->Text.get(), AnsiString("Error Test\r\nVoid"));
    memo->Text = "a\r\nb\r\nc";
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(memo->Lines->Count, 3);
    memo->Lines->Strings[1] = "B";
    Application->ProcessMessages();
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(memo->Text.get(), AnsiString("a\r\nB\r\nc"));

    memo->Clear();
    Script::typeText(memo, "xy");
    EXPECT_EQ(memo->Lines->Count, 1);
    EXPECT_EQ(memo->Lines->Strings[0], AnsiString("xy"));
    EXPECT_TRUE(memo->Modified);
    memo->ReadOnly = true;
    Script::typeText(memo, "z");
    EXPECT_EQ(memo->Text.get(), AnsiString("xy"));
}

TEST_F(PagesFixture, MemoLinesAddedOneByOneShowTheWholeText) {
    auto* memo = new TMemo(&form);
    for (const char* line : {"", "Check APS data", ""}) memo->Lines->Add(line);
    Application->ProcessMessages();
    for (const char* line : {"Unusual Point:", "1:  chnb= 7"}) memo->Lines->Add(line);
    // What the memo shows comes back through a key typed at its caret.
    Script::typeText(memo, ">");
    std::string shown = memo->Text.get().str();
    ASSERT_NE(shown.find('>'), std::string::npos);
    shown.erase(shown.find('>'), 1);
    EXPECT_EQ(shown, "\r\nCheck APS data\r\n\r\nUnusual Point:\r\n1:  chnb= 7");
}

// A key typed into the memo takes its text back from the editor: a no-break
// space (0xA0 in code page 1252) must come back as itself, not as a blank.
TEST_F(PagesFixture, MemoKeepsANoBreakSpaceThroughAnEdit) {
    const CodePageScope western(1252);
    auto* memo = new TMemo(&form);
    const std::string text = "a\xA0" "b\r\nc d\xA0";
    memo->Text = text.c_str();
    Script::typeText(memo, ">");
    ASSERT_TRUE(memo->Modified);
    std::string edited = memo->Text.get().str();
    ASSERT_NE(edited.find('>'), std::string::npos);
    edited.erase(edited.find('>'), 1);
    EXPECT_EQ(edited, text);
    ASSERT_EQ(memo->Lines->Count, 2);
    const auto withoutTyped = [](std::string line) {
        line.erase(std::remove(line.begin(), line.end(), '>'), line.end());
        return line;
    };
    EXPECT_EQ(withoutTyped(memo->Lines->Strings[0].str()), "a\xA0" "b");
    EXPECT_EQ(withoutTyped(memo->Lines->Strings[1].str()), "c d\xA0");
}

}  // namespace
