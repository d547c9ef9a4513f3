// The rich edit: its lines, positions that count a line end as two
// characters, coloured selections, files, and what the program's and the
// user's changes fire.
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/RichEditLoad.h"
#include "platform/script/Input.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/files/Paths.h"
#include "platform/system/types/SysErrors.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/platform/CodePageScope.h"
#include "tests/platform/TestDrives.h"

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

// A file on drive C, by its Windows path.
AnsiString PaneFile(const char* name, const std::string& bytes) {
    WriteNative(Drive() + "/PANES/" + name, bytes);
    return AnsiString("C:\\PANES\\") + name;
}

// A line no pane shows whole refuses the file, unless the pane only shows
// what its command reads itself: the line is then cut, never inside a
// double-byte character.
TEST(RichEdit, ALineLongerThanAPaneShowsRefusesTheFileOrIsCut) {
    const CodePageScope japanese(932);
    const std::size_t longest = TRichEditStrings::LongestLine;
    const std::string fits(longest, 'a');
    const std::string cutInside = std::string(longest - 1, 'b') + "\x83\x5C" + std::string(3 * longest, 'c');
    const AnsiString file = PaneFile("WIDE.TXT", "first\r\n" + cutInside + "\r\n" + fits + "\nlast");

    RichForm f;
    f.edit->Lines->Text = "kept\r\nlines\r\n";
    Colour(f.edit, 0, 4, clRed);
    EXPECT_THROW(f.edit->Lines->LoadFromFile(file), ELineTooLong);
    EXPECT_THROW(f.edit->Lines->LoadFromFile(file), EFOpenError) << "for those that do not ask why";
    EXPECT_EQ(f.edit->Lines->Text.get(), "kept\r\nlines\r\n");
    EXPECT_EQ(Script::screenRuns(*f.edit), (Runs{{{"kept", clRed}}, {{"lines", clBlack}}}));

    f.edit->Lines->LoadFromFile(file, TRichEditStrings::LongLines::Cut);
    ASSERT_EQ(f.edit->Lines->Count.get(), 4);
    EXPECT_EQ((*f.edit->Lines)[0], "first");
    EXPECT_EQ((*f.edit->Lines)[1].str(), std::string(longest - 1, 'b'));
    EXPECT_EQ((*f.edit->Lines)[2].str(), fits);
    EXPECT_EQ((*f.edit->Lines)[3], "last");

    // A line as long as a pane shows is no reason to refuse.
    f.edit->Lines->LoadFromFile(PaneFile("FITS.TXT", "x\r" + fits + "\r\n"));
    ASSERT_EQ(f.edit->Lines->Count.get(), 2);
    EXPECT_EQ((*f.edit->Lines)[1].str(), fits);
}

// A file is refused as soon as a line of it passes the bound, not after the
// rest of that line (a one-line file of gigabytes) was read too; a file whose
// lines all fit is read to its end.
TEST(RichEdit, ALongLineIsToldBeforeTheRestOfItIsRead) {
    const std::size_t longest = TRichEditStrings::LongestLine;
    struct Case {
        const char* what;
        std::string text;
        bool longer;
    };
    const Case cases[] = {
        {"one line of 16 MB", std::string(16 * 1024 * 1024, 'x'), true},
        {"a long line after short ones", "a\r\nb\n" + std::string(8 * longest, 'y') + "\r\n", true},
        {"lines as long as the bound, CR LF ended", std::string(longest, 'z') + "\r\n" + std::string(longest, 'z'),
         false},
        {"lines as long as the bound, CR ended", std::string(longest, 'z') + "\r" + std::string(longest, 'z') + "\r",
         false},
    };
    for (const Case& c : cases) {
        Platform::TextWindow in;
        in.View(c.text);
        EXPECT_EQ(Platform::Forms::HasLineLongerThan(in, longest), c.longer) << c.what;
        if (c.longer) EXPECT_LE(in.Position(), static_cast<std::int64_t>(c.text.size() - 7 * longest)) << c.what;
        else EXPECT_TRUE(in.AtEnd()) << c.what;
    }
}

// The text comes back as it went in, a no-break space (0xA0 in code page
// 1252) too: in the whole text, a saved file and what a search finds.
TEST(RichEdit, TextKeepsEveryCharacterItWasGiven) {
    const CodePageScope western(1252);
    RichForm f;
    TRichEdit* edit = f.edit;
    const AnsiString text = "a\xA0" "b\r\nc d\r\n";
    edit->Text = text;
    EXPECT_EQ(edit->Text.get(), text);
    EXPECT_EQ(edit->Lines->Text.get(), text);
    EXPECT_EQ((*edit->Lines)[0], "a\xA0" "b");
    std::filesystem::create_directories(Drive() + "/PANES");
    edit->Lines->SaveToFile("C:\\PANES\\NBSP.TXT");
    std::ifstream in(Drive() + "/PANES/NBSP.TXT", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text.str());
    EXPECT_EQ(edit->FindText("\xA0", 0, edit->GetTextLen(), {}), 1);
    EXPECT_EQ(edit->FindText(" ", 0, edit->GetTextLen(), {}), 6);
}

namespace {

// Lines of every kind a loaded text puts in one block of the document or
// across two: empty, long enough to end a block on their own, double-byte.
std::vector<std::string> VariedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line = "L" + std::to_string(i) + " ";
        if (i % 97 == 5) line.clear();
        else if (i % 250 == 130) line += std::string(9000, 'w');
        else if (i % 7 == 0) line += "\x83\x5C\x8E\x9A";
        else line += std::string(static_cast<std::size_t>(i % 40), 'x');
        lines.push_back(line);
    }
    return lines;
}

// The characters of a line in the current code page: a double-byte
// character is one position.
int Characters(const std::string& line) {
    int count = 0;
    for (std::size_t i = 0; i < line.size(); ++count)
        i += Platform::IsLeadByte(Platform::CurrentCodePage(), static_cast<unsigned char>(line[i])) ? 2 : 1;
    return count;
}

// The position where each line starts, every line end counting two.
std::vector<int> LineStarts(const std::vector<std::string>& lines) {
    std::vector<int> starts;
    int at = 0;
    for (const std::string& line : lines) {
        starts.push_back(at);
        at += Characters(line) + 2;
    }
    return starts;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

void ExpectLines(TRichEdit* edit, const std::vector<std::string>& lines) {
    ASSERT_EQ(edit->Lines->Count.get(), static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ((*edit->Lines)[static_cast<int>(i)].str(), lines[i]) << i;
    EXPECT_EQ(edit->Lines->Text.get().str(), Joined(lines));
    EXPECT_EQ(edit->GetTextLen(), LineStarts(lines).back() + Characters(lines.back()) + 2);
}

}  // namespace

// A loaded file is the data of the commands that read the pane: every line
// and every position stays, through the program's line changes and the
// user's typing.
TEST(RichEdit, ALoadedFileKeepsEveryLineAndPositionThroughChanges) {
    const CodePageScope japanese(932);
    std::vector<std::string> lines = VariedLines(2000);
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) bytes += lines[i] + (i % 5 == 1 ? "\n" : i % 11 == 3 ? "\r" : "\r\n");
    bytes.resize(bytes.size() - 2);   // the last line without its end
    RichForm f;
    TRichEdit* edit = f.edit;
    edit->WordWrap = false;
    edit->Lines->LoadFromFile(PaneFile("MANY.TXT", bytes));
    ExpectLines(edit, lines);

    const std::vector<int> starts = LineStarts(lines);
    for (const int line : {0, 62, 63, 64, 65, 130, 131, 1999}) {
        SCOPED_TRACE(line);
        const std::size_t i = static_cast<std::size_t>(line);
        edit->SelStart = starts[i];
        edit->SelLength = Characters(lines[i]);
        EXPECT_EQ(edit->SelText.get().str(), lines[i]);
        EXPECT_EQ(edit->SelStart.get(), starts[i]);
        EXPECT_EQ(edit->LineStart(line), starts[i]);
        EXPECT_EQ(edit->LineOfPosition(starts[i] + Characters(lines[i])), line);
        EXPECT_EQ(edit->LineOfPosition(starts[i] + Characters(lines[i]) + 1), line) << "inside its line end";
        const AnsiString marker = ("L" + std::to_string(line) + " ").c_str();
        if (!lines[i].empty()) EXPECT_EQ(edit->FindText(marker, 0, edit->GetTextLen(), {stMatchCase}), starts[i]);
    }
    EXPECT_EQ(edit->LineOfPosition(edit->GetTextLen()), edit->Lines->Count.get()) << "after the last line end";
    EXPECT_EQ(edit->LineStart(edit->Lines->Count), edit->GetTextLen());
    // Across the end of a line, wherever the line lies in the document.
    for (const int next : {63, 128}) EXPECT_EQ(edit->FindText(("xx\r\nL" + std::to_string(next) + " ").c_str(), 0, edit->GetTextLen(), {}), starts[static_cast<std::size_t>(next)] - 4) << next;

    const auto change = [&](const char* what, const std::function<void()>& act) {
        SCOPED_TRACE(what);
        act();
        ExpectLines(edit, lines);
    };
    change("insert inside a block", [&] {
        edit->Lines->Insert(64, "new");
        lines.insert(lines.begin() + 64, "new");
    });
    change("put", [&] {
        edit->Lines->Strings[100] = "put\r\ntwo";
        lines[100] = "put";
        lines.insert(lines.begin() + 101, "two");
    });
    change("delete", [&] {
        edit->Lines->Delete(65);
        lines.erase(lines.begin() + 65);
        edit->Lines->Delete(0);
        lines.erase(lines.begin());
    });
    change("add and delete the last", [&] {
        edit->Lines->Add("added");
        lines.push_back("added");
        edit->Lines->Delete(edit->Lines->Count - 1);
        lines.pop_back();
    });
    change("selection replaced", [&] {
        edit->SelStart = LineStarts(lines)[300] + 1;
        edit->SelLength = Characters(lines[300]) - 1 + 2;
        edit->SelText = "x";
        lines[300] = lines[300].substr(0, 1) + "x" + lines[301];
        lines.erase(lines.begin() + 301);
    });

    // The user's Enter, and Shift+Enter, end a line where the caret stands.
    f.form.Show();
    change("typed line ends", [&] {
        edit->SelStart = LineStarts(lines)[500] + 2;
        Script::pressKey(edit, VK_RETURN);
        lines.insert(lines.begin() + 501, lines[500].substr(2));
        lines[500] = lines[500].substr(0, 2);
        edit->SelStart = LineStarts(lines)[700] + 1;
        Script::pressKey(edit, VK_RETURN, TShiftState{ssShift});
        lines.insert(lines.begin() + 701, lines[700].substr(1));
        lines[700] = lines[700].substr(0, 1);
    });
}

// Colours, searches and replacements cross the lines of a loaded text, and
// the scroll bar takes the view across all of them.
TEST(RichEdit, ColoursSearchesAndTheScrollBarCoverALoadedText) {
    std::vector<std::string> lines;
    for (int i = 0; i < 5000; ++i) lines.push_back("N" + std::to_string(i) + (i % 100 == 64 ? " AB" : " cd"));
    RichForm f;
    TRichEdit* edit = f.edit;
    edit->WordWrap = false;
    edit->ScrollBars = ssBoth;
    edit->Lines->Text = Joined(lines).c_str();
    const std::vector<int> starts = LineStarts(lines);

    // Mark every "AB" as Mark String does, each one after the last.
    edit->Lines->BeginUpdate();
    int marked = 0;
    for (int at = edit->FindText("ab", 0, edit->GetTextLen(), {}); at >= 0;
         at = edit->FindText("ab", at + 2, edit->GetTextLen() - at - 2, {})) {
        edit->SelStart = at;
        edit->SelLength = 2;
        edit->SelAttributes->Color = clRed;
        ++marked;
    }
    edit->Lines->EndUpdate();
    EXPECT_EQ(marked, 50);
    // A selection across a line end inside a block and across blocks.
    Colour(edit, starts[10] + 1, static_cast<int>(lines[10].size() - 1 + 2 + lines[11].size()), clBlue);
    Colour(edit, starts[63], static_cast<int>(lines[63].size()) + 4, clLime);
    const Runs runs = Script::screenRuns(*edit);
    ASSERT_EQ(runs.size(), lines.size());
    EXPECT_EQ(runs[10], (Script::ScreenLine{{"N", clBlack}, {"10 cd", clBlue}}));
    EXPECT_EQ(runs[11], (Script::ScreenLine{{"N11 cd", clBlue}}));
    EXPECT_EQ(runs[63], (Script::ScreenLine{{"N63 cd", clLime}}));
    EXPECT_EQ(runs[64], (Script::ScreenLine{{"N6", clLime}, {"4 ", clBlack}, {"AB", clRed}}));
    EXPECT_EQ(runs[4964], (Script::ScreenLine{{"N4964 ", clBlack}, {"AB", clRed}}));

    int joins = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) joins += lines[i].ends_with(" cd") && lines[i + 1][1] == '1';
    EXPECT_EQ(edit->ReplaceText(" cd\r\nN1", "|", 0, {stMatchCase}), joins);
    EXPECT_EQ((*edit->Lines)[0], "N0| cd");
    EXPECT_EQ(edit->Lines->Count.get(), 5000 - joins);

    // Shown, and after a change of width, which lays the text out anew.
    edit->Lines->Text = Joined(lines).c_str();
    f.form.Show();
    Application->ProcessMessages();
    EXPECT_GE(Script::screenScrollLines(*edit), 4990);
    edit->Width = edit->Width + 40;
    Application->ProcessMessages();
    EXPECT_GE(Script::screenScrollLines(*edit), 4990);
}

}  // namespace
