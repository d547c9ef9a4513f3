// The rich edit: its lines, positions that count a line end as two
// characters, coloured selections, files, and what the program's and the
// user's changes fire.
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/RichEdit.h"
#include "platform/script/Input.h"
#include "platform/system/CodePage.h"
#include "platform/system/Paths.h"
#include "platform/system/SysErrors.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Runs = std::vector<std::vector<Script::ScreenRun>>;

struct RichForm {
    TForm form{nullptr};
    TRichEdit* edit = new TRichEdit(&form);
    RichForm() {
        edit->SetBounds(0, 0, 300, 200);
        edit->Font->Color = clBlack;
    }
};

// Colours the characters [start, start + length) as a program does.
void Colour(TRichEdit* edit, int start, int length, TColor color) {
    edit->SelStart = start;
    edit->SelLength = length;
    edit->SelAttributes->Color = color;
}

TEST(RichEdit, LinesAndPositionsCountEachLineEndAsTwo) {
    RichForm f;
    TRichEdit* edit = f.edit;
    EXPECT_EQ(edit->Lines->Count.get(), 0);
    EXPECT_EQ(edit->GetTextLen(), 0);
    EXPECT_EQ(edit->Lines->Add("abc"), 0);
    EXPECT_EQ(edit->Lines->Add("de"), 1);
    EXPECT_EQ(edit->Text.get(), "abc\r\nde\r\n");
    EXPECT_EQ(edit->GetTextLen(), 9);

    struct Case { int start, length; const char* selected; };
    const Case cases[] = {{5, 2, "de"}, {3, 2, "\r\n"}, {2, 4, "c\r\nd"}, {0, 100, "abc\r\nde\r\n"}, {4, 0, ""}};
    for (const Case& c : cases) {
        edit->SelStart = c.start;
        edit->SelLength = c.length;
        EXPECT_EQ(edit->SelText.get(), c.selected) << c.start << "+" << c.length;
    }
    // A position inside a line end stands at the end of its line.
    edit->SelStart = 4;
    EXPECT_EQ(edit->SelStart.get(), 3);

    // Removing the line end joins the lines.
    edit->SelStart = 3;
    edit->SelLength = 2;
    edit->SelText = "";
    EXPECT_EQ(edit->Lines->Count.get(), 1);
    EXPECT_EQ((*edit->Lines)[0], "abcde");
    EXPECT_EQ(edit->GetTextLen(), 7);

    edit->Lines->Insert(0, "first");
    edit->Lines->Add("last");
    edit->Lines->Strings[1] = "middle";
    EXPECT_EQ(edit->Lines->Text.get(), "first\r\nmiddle\r\nlast\r\n");
    edit->Lines->Delete(2);
    edit->Lines->Delete(0);
    EXPECT_EQ(edit->Lines->Text.get(), "middle\r\n");
    EXPECT_THROW(edit->Lines->Delete(1), EStringListError);
    EXPECT_THROW((*edit->Lines)[-1], EStringListError);

    // A text set without a final line end: the last line has none, and a
    // line added after it starts on a line of its own.
    edit->Text = "x\r\ny";
    EXPECT_EQ(edit->Lines->Count.get(), 2);
    EXPECT_EQ(edit->Lines->Text.get(), "x\r\ny\r\n");
    edit->Lines->Add("z");
    EXPECT_EQ(edit->Text.get(), "x\r\ny\r\nz\r\n");
    edit->Lines->Delete(2);
    edit->Lines->Delete(1);
    EXPECT_EQ(edit->Text.get(), "x\r\n");
    edit->Clear();
    EXPECT_EQ(edit->Lines->Count.get(), 0);
}

TEST(RichEdit, ColoursStayWithTheirTextThroughLineChanges) {
    RichForm f;
    TRichEdit* edit = f.edit;
    edit->Lines->Add("one two");
    edit->Lines->Add("three");
    Colour(edit, 4, 3, clLime);
    Colour(edit, 9, 5, clYellow);
    EXPECT_EQ(edit->SelAttributes->Color.get(), clYellow);
    edit->SelStart = 0;
    edit->SelLength = 1;
    EXPECT_EQ(edit->SelAttributes->Color.get(), clBlack);
    edit->Lines->Insert(1, "new");
    edit->Lines->Add("tail");
    EXPECT_EQ(Script::screenRuns(*edit),
              (Runs{{{"one ", clBlack}, {"two", clLime}}, {{"new", clBlack}}, {{"three", clYellow}}, {{"tail", clBlack}}}));

    // Joining a line to the one before keeps both lines' colours.
    const int end = edit->GetTextLen();
    edit->Lines->Add("!");
    edit->SelStart = end - 2;
    edit->SelLength = 2;
    edit->SelText = "";
    Colour(edit, end - 2, 1, clAqua);
    EXPECT_EQ(Script::screenRuns(*edit).back(), (std::vector<Script::ScreenRun>{{"tail", clBlack}, {"!", clAqua}}));
}

TEST(RichEdit, ProgramChangesFireOnChangeOnceAndOnlyTypingModifies) {
    RichForm f;
    TRichEdit* edit = f.edit;
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->Lines->Add("abc");
    Colour(edit, 0, 3, clRed);
    edit->SelStart = 3;
    edit->SelText = "d";
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(edit->Modified);

    f.form.Show();
    edit->SelStart = 4;
    Script::typeText(edit, "x");
    EXPECT_EQ((*edit->Lines)[0], "abcdx");
    EXPECT_TRUE(edit->Modified);
    EXPECT_EQ(changes, 4);

    edit->Modified = false;
    edit->ReadOnly = true;
    Script::typeText(edit, "y");
    EXPECT_EQ((*edit->Lines)[0], "abcdx");
    EXPECT_FALSE(edit->Modified);
}

TEST(RichEdit, FindTextSearchesARangeWithTheClassLibrarysOptions) {
    RichForm f;
    TRichEdit* edit = f.edit;
    edit->Text = "Pcb 12\r\nab_pcb pcb\r\nx\r\n";   // lines start at 0, 8 and 20
    const int all = edit->GetTextLen();
    struct Case {
        const char* search;
        int start;
        int length;
        TSearchTypes options;
        int found;
    };
    const Case cases[] = {
        {"pcb", 0, all, {}, 0},                     // either case
        {"pcb", 0, all, {stMatchCase}, 11},
        {"pcb", 1, all - 1, {stWholeWord}, 15},     // "ab_pcb" is one word
        {"PCB", 0, all, {stMatchCase, stWholeWord}, -1},
        {"12\r\nab", 0, all, {}, 4},               // across a line end
        {"pcb", 11, 2, {}, -1},                     // the match must lie inside the range
        {"x", 16, 100, {}, 20},                     // the text's end bounds the range
        {"", 0, all, {}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(edit->FindText(c.search, c.start, c.length, c.options), c.found) << c.search;
    EXPECT_EQ(TRichEdit::PositionLength("12\r\nab"), 6);

    // Adding a line leaves the caret after it, wherever it stood.
    edit->SelStart = 2;
    edit->Lines->Add("y");
    EXPECT_EQ(edit->SelStart.get(), edit->GetTextLen());
}

TEST(RichEdit, FilesLoadWholeInTheirCodePageAndSaveWithCrLf) {
    namespace fs = std::filesystem;
    const std::string native = Platform::NativePath("C:\\DATA\\BIG.TXT");
    fs::create_directories(fs::path(native).parent_path());
    {
        std::ofstream out(native, std::ios::binary);
        out << "\x83\x5C\x8E\x9A\r\nlf only\nlone cr\r";
        for (int i = 0; i < 200000; ++i) out << "N" << i << " 1250 3340 TOP\r\n";
        out << "no end";
    }
    const int saved = Platform::CurrentCodePage();
    Platform::SetCurrentCodePage(932);
    RichForm f;
    f.edit->WordWrap = false;
    f.edit->ScrollBars = ssBoth;
    f.edit->Lines->LoadFromFile("c:\\data\\big.txt");
    EXPECT_EQ(f.edit->Lines->Count.get(), 3 + 200000 + 1);
    EXPECT_EQ((*f.edit->Lines)[0], "\x83\x5C\x8E\x9A");
    EXPECT_EQ((*f.edit->Lines)[2], "lone cr");
    EXPECT_EQ((*f.edit->Lines)[200002], "N199999 1250 3340 TOP");
    EXPECT_EQ((*f.edit->Lines)[200003], "no end");

    f.edit->Lines->Clear();
    f.edit->Lines->Add("\x83\x5C");
    f.edit->Lines->Add("b");
    f.edit->Lines->SaveToFile("C:\\DATA\\OUT.TXT");
    std::ifstream in(Platform::NativePath("C:\\DATA\\OUT.TXT"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "\x83\x5C\r\nb\r\n");
    Platform::SetCurrentCodePage(saved);
    EXPECT_THROW(f.edit->Lines->LoadFromFile("C:\\DATA\\MISSING.TXT"), EFOpenError);
}

TEST(RichEdit, SelectionRunsOfColourAndHeightGoWithDefAttributesAndWithNewText) {
    RichForm f;
    TRichEdit* edit = f.edit;
    edit->Font->Height = -10;
    f.form.Show();
    Application->ProcessMessages();   // the font shows
    edit->Text = "abcdef";
    edit->SelStart = 1;
    edit->SelLength = 2;
    edit->SelAttributes->Color = clRed;
    edit->SelAttributes->Height = -12;
    EXPECT_EQ(edit->SelAttributes->Color.get(), clRed);
    EXPECT_EQ(edit->SelAttributes->Height.get(), -12);
    EXPECT_EQ(edit->DefAttributes->Height.get(), -10);
    using FontRuns = std::vector<std::vector<Script::ScreenFontRun>>;
    EXPECT_EQ(Script::screenFontRuns(*edit), (FontRuns{{{"a", clBlack, 10}, {"bc", clRed, 12}, {"def", clBlack, 10}}}));

    // Back to the box's font: the runs of the selection go, the others stay.
    edit->SelStart = 2;
    edit->SelLength = 4;
    edit->SelAttributes->Assign(edit->DefAttributes);
    EXPECT_EQ(Script::screenFontRuns(*edit), (FontRuns{{{"a", clBlack, 10}, {"b", clRed, 12}, {"cdef", clBlack, 10}}}));

    // New text drops every run, even with the caret in one.
    edit->SelStart = 2;
    edit->SelLength = 0;
    for (const auto& load : std::vector<std::function<void()>>{[&] { edit->Lines->Text = "xyz"; },
                                                                [&] { edit->Text = "xyz"; }}) {
        edit->SelStart = 0;
        edit->SelLength = 1;
        edit->SelAttributes->Color = clRed;
        edit->SelAttributes->Height = -20;
        edit->SelLength = 0;
        load();
        EXPECT_EQ(Script::screenRuns(*edit), (Runs{{{"xyz", clBlack}}}));
        edit->SelStart = 1;
        EXPECT_EQ(edit->SelAttributes->Height.get(), -10);
    }
}

TEST(RichEdit, FindTextSeesEveryChangeOfTheTextButNotOfItsColours) {
    RichForm f;
    TRichEdit* edit = f.edit;
    edit->Lines->Add("abc abc");
    EXPECT_EQ(edit->FindText("abc", 1, 20, {}), 4);
    Colour(edit, 0, 5, clRed);
    EXPECT_EQ(edit->FindText("abc", 1, 20, {}), 4);
    edit->Lines->Strings[0] = "xyz abx";   // same length
    EXPECT_EQ(edit->FindText("abc", 0, 20, {}), -1);
    EXPECT_EQ(edit->FindText("abx", 0, 20, {}), 4);
    edit->SelStart = 0;
    edit->SelLength = 3;
    edit->SelText = "abc";
    EXPECT_EQ(edit->FindText("abc", 0, 20, {}), 0);

    // Held back redrawing changes nothing else; the calls nest.
    edit->Lines->BeginUpdate();
    edit->Lines->BeginUpdate();
    Colour(edit, 4, 3, clLime);
    edit->Lines->EndUpdate();
    edit->Lines->EndUpdate();
    edit->Lines->EndUpdate();   // one too many does no harm
    EXPECT_EQ(Script::screenRuns(*edit), (Runs{{{"abc ", clBlack}, {"abx", clLime}}}));
}

// Every replacement at once leaves the text, its colours, the selection and
// the count that the search-and-replace loop of FindText and SelText leaves.
TEST(RichEdit, ReplaceTextInOnePassEqualsReplacingOneMatchAfterAnother) {
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        int start;
        TSearchTypes options;
    };
    const Case cases[] = {
        {"#### 1\r\n12+34\r\n#### 2\r\n7+8\r\n", "#### ", "###", 0, {}},
        {"aaaa\r\n", "a", "aa", 0, {}},                       // the replacement holds the text
        {"ab AB aB\r\n", "ab", "x", 0, {stMatchCase}},
        {"ab AB aB\r\n", "ab", "x", 0, {}},
        {"9 9 19 9_\r\n", "9", "###", 0, {stWholeWord}},
        {"++ +\r\n", "+", "z", 0, {stWholeWord}},            // a replacement makes the next no word
        {"a+++ \r\n", "+", "", 0, {stWholeWord}},
        {"-+++ \r\n", "+", "", 0, {stWholeWord}},
        {"1\r\n2\r\n3\r\n", "\r\n", "+", 0, {}},           // lines joined
        {"1+2\r\n3+4\r\n", "+", "\r\n", 0, {}},             // lines split
        {"12+12\r\n12\r\n", "12", "9", 4, {}},                // from a position on
        {"12+12\r\n12\r\n", "12", "9", 6, {}},                // inside a line end
        {"abc\r\n", "x", "y", 0, {}},
        {"abc\r\n", "", "y", 0, {}},
    };
    for (const Case& c : cases) {
        RichForm oneByOne, onePass;
        for (TRichEdit* edit : {oneByOne.edit, onePass.edit}) {
            edit->Text = c.text;
            Colour(edit, 0, 2, clRed);
            Colour(edit, 3, 2, clBlue);
            edit->SelStart = 1;
        }
        TRichEdit* loop = oneByOne.edit;
        int looped = 0;
        for (int from = c.start;; ++looped) {
            const int at = loop->FindText(c.search, from, loop->GetTextLen() - from, c.options);
            if (at < 0) break;
            loop->SelStart = at;
            loop->SelLength = TRichEdit::PositionLength(c.search);
            loop->SelText = c.replacement;
            loop->SelStart = at;
            loop->SelLength = TRichEdit::PositionLength(c.replacement);
            from = at + TRichEdit::PositionLength(c.replacement);
        }
        const int replaced = onePass.edit->ReplaceText(c.search, c.replacement, c.start, c.options);
        EXPECT_EQ(replaced, looped) << c.text << " / " << c.search;
        EXPECT_EQ(onePass.edit->Text.get(), loop->Text.get()) << c.text << " / " << c.search;
        EXPECT_EQ(onePass.edit->SelStart.get(), loop->SelStart.get()) << c.text << " / " << c.search;
        EXPECT_EQ(onePass.edit->SelLength.get(), loop->SelLength.get()) << c.text << " / " << c.search;
        EXPECT_EQ(Script::screenRuns(*onePass.edit), Script::screenRuns(*loop)) << c.text << " / " << c.search;
    }
}

// Thousands of replacements are one change of the text.
TEST(RichEdit, ReplaceTextIsOneChangeByTheProgram) {
    RichForm f;
    TRichEdit* edit = f.edit;
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "#### " + std::to_string(i) + "\r\n1+2\r\n";
    edit->Text = AnsiString(text.c_str());
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(edit->ReplaceText("#### ", "###", 0, {}), 2000);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(edit->Modified);
    EXPECT_EQ((*edit->Lines)[3998], "###1999");
    EXPECT_EQ(edit->SelText.get(), "###");
    EXPECT_EQ(edit->FindText("#### ", 0, edit->GetTextLen(), {}), -1);
}

}  // namespace
