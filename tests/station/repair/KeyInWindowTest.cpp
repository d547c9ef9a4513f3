// The Key In window driven as the operator does: typing into the entry, OK
// with and without "Real Time" and "Board", taking and stepping lines of the
// list, the board search, find and replace, and the list's files.
#include "messages/MessageTables.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FindDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "station/repair/KeyInForm.h"
#include "support/BoardFixture.h"
#include "tests/support/NativeFile.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using KeyInModes::ApsNet;
using KeyInModes::Dedicated;
using KeyInModes::PartsId;
using KeyInModes::Read;
using KeyInModes::Universal;
using Lines = std::vector<std::string>;

// A line starting with ### names a board, and the queries after it belong to that board. Searching
// for board 3 therefore finds the first line, and the query to run is the second, "12+34".
const Lines kMarkedList = {"###3", "12+34", "56"};

// Holds the form with helpers that set it up, act in it and read it back. Some tests show it
// modally through Show, others call its handlers directly, which works without the window being
// open.
class KeyInWindow : public ::testing::Test {
protected:
    // The tables are bound and the language chosen first, since the tests compare captions and
    // message boxes with their English texts.
    void SetUp() override {
        BindMessageTables();
        CurMessageTable = MessageTableEng;
        Application->CreateForm(KeyInForm);
        form = KeyInForm;
    }

    // The caret goes back to the start because stepping and the Down key count from the line it is
    // on. Without this, the first step would depend on where adding the lines had left it.
    void SetList(const Lines& lines) const {
        form->RichEdit1->Clear();
        for (const std::string& line : lines) form->RichEdit1->Lines->Add(line.c_str());
        form->RichEdit1->SelStart = 0;
    }
    Lines List() const {
        Lines lines;
        for (int i = 0; i < form->RichEdit1->Lines->Count; ++i) lines.push_back((*form->RichEdit1->Lines)[i].str());
        return lines;
    }
    std::string Entry() const { return form->Edit1->Text.get().str(); }
    // Sets the label one below the wanted mode and lets its click handler step up to it, so that
    // whatever the handler does on a mode change happens here too. This relies on one click adding
    // one to the Tag.
    void SetMode(int mode) const {
        form->Label1->Tag = mode - 1;
        form->Label1Click(form->Label1);
    }
    // Shows the window and acts in it as the operator; a window the action
    // leaves open is closed with Cancel. Tells whether it was still open.
    int Show(const std::function<void()>& act, bool* leftOpen = nullptr) const {
        // The action is queued first, because ShowModal blocks until the window closes.
        // ModalResult stays mrNone while the window is open, so an action that did not close it is
        // detected here and Cancel ends the modal loop. In that case Show returns mrCancel.
        Script::expectModal("KeyInForm", [&](TForm& f) {
            act();
            const bool open = f.ModalResult == mrNone;
            if (leftOpen) *leftOpen = open;
            if (open) form->CancelBtn->Click();
        });
        return form->ShowModal();
    }
    // The find dialog answered with this text and Find Next.
    static void ExpectFind(const char* text) {
        // Answers a single dialog, so it must be called before each search.
        Script::expectDialog<TFindDialog>(Script::kFindDialog, [text](TFindDialog& d) {
            d.FindText = text;
            d.ClickFindNext();
            return true;
        });
    }

    TKeyInForm* form = nullptr;
};

TEST_F(KeyInWindow, ShowSetsTheCaptionsAndStartsReadOnlyWithTheCaretAfterTheEntry) {
    form->Edit1->Text = "5";
    SetList({"12+34"});
    // This is the "Auto Clear" box: the line put in the list just above must be gone once the
    // window shows.
    form->CheckBox2->Checked = true;
    form->Label2->Tag = 1;
    Show([&] {
        EXPECT_EQ(Script::screenText(*form), "Key In...");
        // The Tag is -1 from the moment the window shows and turns to 1 when OK accepts an entry
        // for running.
        EXPECT_EQ(form->Tag, -1);
        EXPECT_TRUE(form->EntryTyped);
        EXPECT_TRUE(form->RichEdit1->ReadOnly.get());
        EXPECT_FALSE(form->Replace1->Enabled.get());
        EXPECT_EQ(List(), Lines{});   // "Auto Clear"
        EXPECT_EQ(form->Label2->Caption.get(), "mm");
        EXPECT_EQ(form->Label1->Caption.get(), "Mode : Dedicated");
        EXPECT_EQ(form->SpeedButton13->Hint.get(), "Clear");
        // Typing 6 behind the existing 5 gives "56". Had the entry been selected on showing, the 5
        // would have been replaced.
        Script::typeText(form->Edit1, "6");
        EXPECT_EQ(Entry(), "56");
    });
}

// Each case: the boxes, the entry typed or taken from the list (the line
// under the caret after Down), and what the list, the entry, the Tag and the
// window are afterwards.
TEST_F(KeyInWindow, OkRunsCollectsOrFindsTheBoardByRealTimeAndBoard) {
    // The first three fields are what the operator sets and types, the last four what must hold
    // afterwards. A case that does not close the window must also leave the Tag at -1.
    struct Case {
        const char* name;
        bool realTime;
        bool board;
        const char* typed;   // null: the second line of the list
        Lines list;
        const char* entry;
        int tag;
        bool closes;
    };
    // A typed entry goes to the end of the list, whichever board's lines stand there.
    const Lines appended = {"###3", "12+34", "56", "78"};
    // With "Real Time" on, OK runs the entry and closes. With it off, OK collects the entry,
    // empties the box and stays open. "Board" turns the entry into a search: with "Real Time" the
    // query after the marker is run, without it the marker line itself is taken. An empty entry
    // closes the window with OK under either setting.
    const Case cases[] = {
        {"typed, run", true, false, "78", appended, "78", 1, true},
        {"from the list, run, not added again", true, false, nullptr, kMarkedList, "12+34", 1, true},
        {"typed, collected", false, false, "78", appended, "", -1, false},
        {"from the list, not collected", false, false, nullptr, kMarkedList, "", -1, false},
        {"board, run the line after its marker", true, true, "3", kMarkedList, "12+34", 1, true},
        {"board, the marker line itself", false, true, "3", kMarkedList, "###3", 1, true},
        {"empty entry", false, false, "", kMarkedList, "", 1, true},
        {"empty entry with board", true, true, "", kMarkedList, "", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same list and an empty entry, as the case before may have
        // added a line or left its query in the box.
        SetList(kMarkedList);
        form->Edit1->Text = "";
        form->CheckBox1->Checked = c.realTime;
        form->CheckBox3->Checked = c.board;
        bool leftOpen = false;
        const int result = Show(
            [&] {
                // The two ways in differ on purpose. Keys in the entry box mark the entry as
                // typed, so OK adds it to the list. Down in the list takes the second line,
                // "12+34", which is already there and must not be added twice.
                if (c.typed) Script::typeText(form->Edit1, c.typed);
                else Script::pressKey(form->RichEdit1, VK_DOWN);
                form->OKBtn->Click();
                EXPECT_EQ(List(), c.list);
                EXPECT_EQ(Entry(), c.entry);
                EXPECT_EQ(form->Tag, c.tag);
            },
            &leftOpen);
        EXPECT_EQ(leftOpen, !c.closes);
        // A window left open was closed by the helper's Cancel, hence mrCancel.
        EXPECT_EQ(result, c.closes ? mrOk : mrCancel);
    }
}

TEST_F(KeyInWindow, WithRealTimeClearLinesCollectInTheListAndTheNextStepStartsAtTheFirst) {
    form->CheckBox1->Checked = false;
    Show([&] {
        for (const char* line : {"12+34", "56"}) {
            Script::typeText(form->Edit1, line);
            // Enter in the entry box acts as OK. As "Real Time" is off, the line is collected and
            // the box emptied, so the second text starts in an empty box and does not join the
            // first.
            Script::pressKey(form->Edit1, VK_RETURN);
        }
    });
    EXPECT_EQ(List(), (Lines{"12+34", "56"}));
    // After collecting, the caret is behind the last line, so a step down wraps to the first.
    form->StepLine(1);
    EXPECT_EQ(Entry(), "12+34");
}

TEST_F(KeyInWindow, TheEntryTakesWhatTheModeReads) {
    struct Case {
        int mode;
        bool board;
        const char* typed;
        const char* entry;
    };
    // Characters a mode does not read are dropped and the rest kept in order: Dedicated turns
    // "12a+b.5/-*x" into "12+.5/-*". With "Board" on, the entry names a board, so Dedicated takes
    // letters and blanks too and puts the letters in capitals. In the PartsId case "~", code 126,
    // becomes "^", code 94.
    const Case cases[] = {
        {Dedicated, false, "12a+b.5/-*x", "12+.5/-*"},
        {Universal, false, "1 0+2", "10+2"},
        {Dedicated, true, "pcb 3", "PCB 3"},
        {PartsId, false, "r1.a ~", "R1.A ^"},   // from "a" to code 127, 32 below
        {Read, false, "t12b x", "T12B"},
        {Read, true, "t1x#", "T1"},
        {ApsNet, false, "n7", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The mode is set before the board box and the entry, so that each text is filtered under
        // the settings of its own case.
        SetMode(c.mode);
        form->CheckBox3->Checked = c.board;
        form->Edit1->Text = "";
        // Cleared here so that the check below shows the typing itself setting it, even when some
        // of the characters were dropped.
        form->EntryTyped = false;
        Script::typeText(form->Edit1, c.typed);
        EXPECT_EQ(Entry(), c.entry);
        EXPECT_TRUE(form->EntryTyped);
    }
    // The last case left "7" in the box. Backspace has to pass the filter although it is no
    // character the mode reads.
    Script::pressKey(form->Edit1, VK_BACK);
    EXPECT_EQ(Entry(), "");
}

TEST_F(KeyInWindow, StepLineCountsEachLineEndAsTwoWrapsAtTheEndAndStaysAtTheStart) {
    // Each start is the one before plus the line's length plus two: 5 + 2 = 7, 7 + 1 + 2 = 10, 10
    // + 0 + 2 = 12. The last line ends at 15, so 17 is the place behind its line end.
    SetList({"12+34", "5", "", "678"});   // lines start at 0, 7, 10 and 12
    struct Case {
        int caret;
        int step;
        const char* entry;
        int caretAfter;
    };
    // A step of 0 takes the line under the caret and leaves the caret where it was, as with 8 and
    // 3. Other steps put it at the start of the line reached. Position 17 counts as being below
    // "678", so one step up takes that line and not the empty one.
    const Case cases[] = {
        {0, 1, "5", 7},      {7, 1, "", 10},    {10, 1, "678", 12},  {12, 1, "12+34", 0},   // the last wraps
        {17, 1, "12+34", 0},                                                                // after the last line
        {0, -1, "12+34", 0}, {12, -1, "", 10},  {17, -1, "678", 12},
        {8, 0, "5", 8},      {3, 0, "12+34", 3},
        {3, 1, "5", 7},      // from within a line: the next line's start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.caret << " by " << c.step);
        form->RichEdit1->SelStart = c.caret;
        form->StepLine(c.step);
        EXPECT_EQ(Entry(), c.entry);
        EXPECT_EQ(form->RichEdit1->SelStart.get(), c.caretAfter);
    }
    // From a click within the first line, two steps down reach the third line.
    form->RichEdit1->SelStart = 3;
    // The first step goes from 3 to 7 and the second to 10. If the first had kept the offset
    // within the line, the second would not end at a line start.
    form->StepLine(1);
    form->StepLine(1);
    EXPECT_EQ(Entry(), "");
    EXPECT_EQ(form->RichEdit1->SelStart.get(), 10);
}

TEST_F(KeyInWindow, EnterOrAClickInTheListTakesItsLineAndOnlyEnterRunsIt) {
    SetList({"12+34", "56"});
    bool leftOpen = true;
    EXPECT_EQ(Show(
                  [&] {
                      // Moves the caret away from the first line, so that the entry below can only
                      // come from the click.
                      form->RichEdit1->SelStart = form->RichEdit1->GetTextLen();
                      Script::clickAt(form->RichEdit1, 4, 4);   // the first line
                      EXPECT_EQ(Entry(), "12+34");
                      // A line taken from the list does not count as typed, which is what keeps OK
                      // from adding it again.
                      EXPECT_FALSE(form->EntryTyped);
                      EXPECT_EQ(form->SearchPos, form->RichEdit1->SelStart.get());
                      EXPECT_EQ(form->ModalResult, mrNone);
                      Script::pressKey(form->RichEdit1, VK_DOWN);
                      // Down has moved to "56" by now, so Enter runs that line and not the clicked
                      // one.
                      Script::pressKey(form->RichEdit1, VK_RETURN);
                  },
                  &leftOpen),
              mrOk);
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(Entry(), "56");
    EXPECT_EQ(form->Tag, 1);
    EXPECT_EQ(List(), (Lines{"12+34", "56"}));

    // In edit mode Enter makes a line and the window stays.
    Show(
        [&] {
            // Showing the window makes the list read-only again, so edit mode must be switched on
            // inside the action.
            form->Modify1Click(form->Modify1);
            EXPECT_FALSE(form->RichEdit1->ReadOnly.get());
            EXPECT_TRUE(form->Replace1->Enabled.get());
            // Position 2 lies between "12" and "+34", where Enter splits the line.
            form->RichEdit1->SelStart = 2;
            Script::pressKey(form->RichEdit1, VK_RETURN);
            EXPECT_EQ(form->ModalResult, mrNone);
        },
        &leftOpen);
    EXPECT_TRUE(leftOpen);
    EXPECT_EQ(List(), (Lines{"12", "+34", "56"}));
}

// The first marker line that holds the board as a whole number wins; else
// the first that holds it at all.
TEST_F(KeyInWindow, TheBoardSearchFindsTheMarkerLineOfTheBoard) {
    SetList({"# PCB 13", "1+2", "#PCB 3 ", "3+4", "## pcb 21", "5+6"});
    form->CheckBox1->Checked = true;
    form->CheckBox3->Checked = true;
    struct Case {
        const char* typed;
        const char* entry;
    };
    // Board 3 passes over "# PCB 13", which holds a 3 only as part of 13, and finds "#PCB 3 ". No
    // marker has 1 or 2 as a whole number, so those fall back to the first line containing the
    // digit, in 13 and in 21. "PCB 21" finds "## pcb 21", so capitals make no difference.
    const Case cases[] = {{"3", "3+4"}, {"13", "1+2"}, {"PCB 21", "5+6"}, {"1", "1+2"}, {"2", "5+6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The text is assigned and the handler called directly. With both boxes on, the entry
        // becomes the line after the marker, which tells the boards apart.
        form->Edit1->Text = c.typed;
        form->OKBtnClick(form->OKBtn);
        EXPECT_EQ(Entry(), c.entry);
    }
    // A board the list does not name.
    form->Edit1->Text = "7";
    Script::expectMessageBox(IDOK, "String not found!!");
    form->OKBtnClick(form->OKBtn);
}

TEST_F(KeyInWindow, OsReportsNameTheirBoardsInFull) {
    SetList({"###LOT-A 12", "1+2", "###LOT-A 2", "3+4"});
    // The file type chosen in the open dialog decides how marker lines are compared, so it is set
    // although no file is opened here.
    form->OpenDialog1->FilterIndex = KeyInFileTypes::OsReport;
    form->CheckBox1->Checked = true;
    form->CheckBox3->Checked = true;
    // The blank at the end is not in the marker line, yet "###LOT-A 2" is found. "###LOT-A 12"
    // comes first in the list and must not match.
    form->Edit1->Text = "A 2 ";
    form->OKBtnClick(form->OKBtn);
    EXPECT_EQ(Entry(), "3+4");
}

TEST_F(KeyInWindow, FindGoesOnFromTheSearchPositionAndSaysWhenNothingIsLeft) {
    SetList({"12+34", "56", "12+78"});
    // An out-of-range position, which showing the window has to replace with the caret's.
    form->SearchPos = 99;
    Show([&] {
        EXPECT_EQ(form->SearchPos, 0);   // activation takes the caret
        ExpectFind("12");
        form->Search1Click(form->Search1);
        EXPECT_EQ(form->RichEdit1->SelText.get(), "12");
        // The position moves to the end of the match, so the next search cannot find the same text
        // again.
        EXPECT_EQ(form->SearchPos, 2);
        EXPECT_EQ(Entry(), "12+34");
        ExpectFind("12");
        form->Search1Click(form->Search1);
        // The third line starts at 11: 5 + 2 for the first line and 2 + 2 for the second.
        EXPECT_EQ(form->RichEdit1->SelStart.get(), 11);
        EXPECT_EQ(Entry(), "12+78");
        ExpectFind("12");
        // The search runs from the position to the end of the list and does not wrap to the
        // matches above. Only the box appears, and the position stays at 11 + 2 = 13.
        Script::expectMessageBox(IDOK, "String not found!!");
        form->Search1Click(form->Search1);
        EXPECT_EQ(form->SearchPos, 13);   // the end of the selection
    });
}

TEST_F(KeyInWindow, ReplaceTakesTheNextMatchAndReplaceAllTheRest) {
    SetList({"12+34", "56", "12+12"});
    // Replacing starts at the search position, so 0 puts all three matches within reach.
    form->SearchPos = 0;
    Script::expectDialog<TReplaceDialog>(Script::kReplaceDialog, [](TReplaceDialog& d) {
        d.FindText = "12";
        d.ReplaceText = "9";
        // One replacement changes the first "12" only. The first Replace All then changes the two
        // in the last line, and the second finds none, which brings up the box expected below.
        d.ClickReplace();
        EXPECT_EQ(KeyInForm->RichEdit1->SelText.get(), "9");   // the replacement is selected
        d.ClickReplaceAll();
        d.ClickReplaceAll();   // nothing left
        return true;
    });
    // Expected before the dialog is opened, because the box appears while its script is still
    // running.
    Script::expectMessageBox(IDOK, "String not found!!");
    form->Replace1Click(form->Replace1);
    EXPECT_EQ(List(), (Lines{"9+34", "56", "9+9"}));
    // The entry follows the line of the last replacement.
    EXPECT_EQ(Entry(), "9+9");

    // The routine the report readers use: the dialog's texts, from SearchPos on.
    form->ReplaceDialog1->FindText = "9";
    form->ReplaceDialog1->ReplaceText = "###";
    // The lines now start at 0, 6 and 10. Position 5 lies past the 9 in the first line, so that
    // one stays, while both in the last line change.
    form->SearchPos = 5;
    form->ReplaceAll();
    EXPECT_EQ(List(), (Lines{"9+34", "56", "###+###"}));
}

TEST_F(KeyInWindow, ListFilesSaveAsNerAndLoadBackByteForByte) {
    // The empty line and the line end after the last query are part of the test: both must survive
    // loading and saving, as the files are compared byte by byte.
    const std::string bytes = "###3\r\n12+34\r\n\r\nR1.1+C4.2\r\n300/400*10+20\r\n";
    BoardFixture::WriteNativeFile(Platform::NativePath("C:\\BOARD\\IN.NER"), bytes);
    form->BoardFolder = "C:\\BOARD";
    // Loading a list has to empty this entry, which belongs to the list before it.
    form->Edit1->Text = "12";
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog& d) {
        EXPECT_EQ(d.InitialDir, "C:\\BOARD");
        d.FileName = "C:\\BOARD\\in.ner";
        d.FilterIndex = KeyInFileTypes::KeyInList;
        return true;
    });
    form->SpeedButton11Click(form->SpeedButton11);
    EXPECT_EQ(List(), (Lines{"###3", "12+34", "", "R1.1+C4.2", "300/400*10+20"}));
    EXPECT_EQ(Entry(), "");
    EXPECT_EQ(form->RichEdit1->SelStart.get(), 0);

    Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [](TSaveDialog& d) {
        // The name has no extension. Saving adds ".ner", as the file read back below shows.
        d.FileName = "C:\\BOARD\\OUT";
        return true;
    });
    form->SpeedButton12Click(form->SpeedButton12);
    EXPECT_EQ(ReadNative(Platform::NativePath("C:\\BOARD\\OUT.ner")), bytes);

    // A folder that is not there: the file error box, and nothing written.
    Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [](TSaveDialog& d) {
        d.FileName = "C:\\BOARD\\NONE\\OUT.ner";
        return true;
    });
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "File Open Error.\nC:\\BOARD\\NONE\\OUT.ner");
        EXPECT_EQ(box.caption, "Error Message");
    });
    form->SpeedButton12Click(form->SpeedButton12);
    EXPECT_FALSE(std::filesystem::exists(Platform::NativePath("C:\\BOARD\\NONE")));

    // A file gone meanwhile empties the list.
    form->LoadErrorFile(KeyInFileTypes::KeyInList, "C:\\BOARD\\GONE.NER");
    // No message box is expected here: a missing file gives an empty list without asking the
    // operator.
    EXPECT_EQ(List(), Lines{});
    form->SpeedButton13Click(form->SpeedButton13);
    EXPECT_EQ(Entry(), "");
}

// A key-in list of thousands of lines is the list, whole: every line, and
// steps that cross them. A line no key-in list holds refuses the file with
// the window's box, and the list stays as it was.
TEST_F(KeyInWindow, ALargeListLoadsWholeAndALineTooLongIsRefused) {
    Lines lines;
    std::string bytes;
    for (int i = 0; i < 5000; ++i) {
        // Every 500th line is a marker, "###0" to "###9". The others pair a number with its
        // double, such as "3+6", so a lost or shifted line shows up in the comparison.
        lines.push_back(i % 500 == 0 ? "###" + std::to_string(i / 500) : std::to_string(i) + "+" + std::to_string(2 * i));
        bytes += lines.back() + "\r\n";
    }
    BoardFixture::WriteNativeFile(Platform::NativePath("C:\\BOARD\\MANY.NER"), bytes);
    form->LoadErrorFile(KeyInFileTypes::KeyInList, "C:\\BOARD\\MANY.NER");
    EXPECT_EQ(List(), lines);

    int start = 0;
    for (int i = 0; i < 130; ++i) start += static_cast<int>(lines[static_cast<std::size_t>(i)].size()) + 2;
    form->RichEdit1->SelStart = start - 2;   // the end of line 129
    form->StepLine(1);
    EXPECT_EQ(Entry(), lines[130]);
    EXPECT_EQ(form->RichEdit1->SelStart.get(), start);
    form->StepLine(-1);
    EXPECT_EQ(Entry(), lines[129]);

    // One character over the limit, so the box below marks the exact border.
    const std::string tooLong(TRichEditStrings::LongestLine + 1, '1');
    // The good line in front shows that the file is refused as a whole: "1+2" must not get into
    // the list either.
    BoardFixture::WriteNativeFile(Platform::NativePath("C:\\BOARD\\WIDE.NER"), "1+2\r\n" + tooLong + "\r\n");
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "File Version or Format Error.\nC:\\BOARD\\WIDE.NER");
        EXPECT_EQ(box.caption, "Error Message");
        EXPECT_EQ(box.icon, MB_ICONERROR);
    });
    form->LoadErrorFile(KeyInFileTypes::KeyInList, "C:\\BOARD\\WIDE.NER");
    // The list still holds the 5000 lines loaded before, so a refused file must not clear it
    // first.
    EXPECT_EQ(List(), lines);
}

TEST_F(KeyInWindow, TheScalingBoxesExcludeEachOther) {
    TCheckBox* boxes[] = {form->Div1000, form->MultiplicatorCkBox, form->DivisorCkBox};
    for (TCheckBox* checked : boxes) {
        // Checks the other boxes and clears the one under test, so that checking it next has
        // something to switch off. The boxes already exclude each other here, so just one of the
        // others is still on.
        for (TCheckBox* box : boxes) box->Checked = box != checked;
        checked->Checked = true;
        for (TCheckBox* box : boxes) EXPECT_EQ(box->Checked.get(), box == checked) << box->Name.str();
    }
}

}  // namespace
