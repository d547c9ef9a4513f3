// Finding texts in the work grid and the text panes, marking and unmarking
// a text in a pane, and where the dialogs and the progress panel go. The
// find dialogs are answered as the user fills them and presses Find.
#include "cadreader/work/FindPlacement.h"
#include "cadreader/work/WorkForm.h"
#include "platform/dialogs/FindDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "tests/cadreader/CadReaderTestSupport.h"
#include "tests/cadreader/WorkGridFill.h"
#include "tests/platform/CodePageScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using CadReaderTest::Named;
using CadReaderTest::PinRow;
using CadReaderTest::WithFilledWorkWindow;
namespace WorkColumn = CadReaderTest::WorkColumn;
using QzRdCad::PaneRank;

namespace {

// Drives the search and marking commands of a filled work window and checks the grid row, the
// pane's selection, its coloured runs and the UnMark items. A command opens its dialog or box
// while the click is still running, so the helpers queue the answers first, in the order they will
// be asked for, and click last. The place expected for a dialog is computed from the live window
// by the placement functions, and the last test checks those functions against fixed numbers
// without a window.
constexpr TColor kRed = 255;
constexpr TColor kPlain = clBlack;   // the window text as the panes show it

using Runs = std::vector<std::vector<Script::ScreenRun>>;

// The screen gets a fixed size so that the windows and dialogs do not depend on the machine;
// TearDown takes it away again for the tests that follow.
struct FindMark : ::testing::Test {
    void SetUp() override { Screen->SetSizeForTests(1024, 768); }
    void TearDown() override { Screen->SetSizeForTests(0, 0); }
};

// Left, Top, Width and Height describe the whole form, caption included, which is what the dialog
// places are reckoned from.
TRect ScreenBoundsOf(const TForm& form) { return Bounds(form.Left, form.Top, form.Width, form.Height); }

// The find dialog shown next: where it stands is checked, then it is
// filled and Find pressed.
void ExpectFind(const AnsiString& text, TFindOptions options, TPoint place) {
    // Captured by value: the handler runs at a later click, when the arguments of this call are
    // gone.
    Script::expectDialog<TFindDialog>(Script::kFindDialog, [=](TFindDialog& d) {
        // Place and whole-word option are checked before the lines below overwrite the options, so
        // they show how the window itself set up the dialog.
        EXPECT_EQ(TPoint(d.Left, d.Top), place);
        EXPECT_FALSE(d.Options.Contains(frWholeWord));
        d.FindText = text;
        d.Options = options;
        // The search runs inside this call. A box it leads to therefore opens while the dialog is
        // still being answered and has to be queued already.
        d.ClickFindNext();
        return true;
    });
}

// One box with the text, its caption and the exclamation icon, answered OK.
void ExpectBox(const AnsiString& text, const AnsiString& caption) {
    // Captured by value for the same reason as in ExpectFind. The list of offered buttons is
    // compared whole, so a box with a Cancel button beside OK fails.
    Script::expectMessageBox(IDOK, [=](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, caption);
        EXPECT_EQ(box.icon, MB_ICONEXCLAMATION);
        EXPECT_EQ(box.offered, std::vector<int>{IDOK});
    });
}

constexpr const char* kDownOver = " Downward Search Over. ";
constexpr const char* kUpOver = " Upward Search Over. ";
constexpr const char* kSearchCaption = "Search String";

// Uses the same function as the expected side of the placement test, so here only the opening of
// the dialog at that place is checked, not the arithmetic.
TPoint GridDialogPlace(const TfrmWork& work) {
    return QzRdCad::GridFindDialogPlace(ScreenBoundsOf(work), work.StrGrid->BoundsRect());
}

// The rank tells the two panes apart, because the function is given only rectangles and reckons
// the second pane's place differently.
TPoint PaneDialogPlace(const TfrmWork& work, TRichEdit* pane, PaneRank rank) {
    return QzRdCad::PaneFindDialogPlace(ScreenBoundsOf(work), work.StrGrid->BoundsRect(), pane->BoundsRect(), rank);
}

// Find from the cell, with the box it shows when nothing is found.
void FindInGridFrom(TfrmWork& work, int row, int column, const char* text, TFindOptions options,
                    const char* box = nullptr) {
    // The search takes its column and starting row from the current cell, so the cell is set
    // before the click.
    work.StrGrid->Col = column;
    work.StrGrid->Row = row;
    ExpectFind(text, options, GridDialogPlace(work));
    // Queued after the dialog because it is asked for second, once Find has run.
    if (box) ExpectBox(box, kSearchCaption);
    work.pop1Find->Click();
}

// The names stand in rows 1 to 4 below the title row. From row 1, R1 is found inside R10 in row 2,
// then inside AR1 in row 4; C2 is passed over. The third search finds nothing, shows the box and
// leaves the cell in row 4.
TEST_F(FindMark, GridFindGoesDownTheColumnFromRowToRowAndEndsTheEditing) {
    WithFilledWorkWindow(Named({"U1", "R10", "C2", "AR1"}), [](TfrmWork& work) {
        // The user is editing a name.
        work.StrGrid->Col = WorkColumn::Name;
        // The grid can open its cell editor only with goEditing set. The options are read,
        // extended and assigned back as a whole, so the others stay.
        work.StrGrid->Options = work.StrGrid->Options.get() << goEditing;
        work.StrGrid->EditorMode = true;
        // Without an open editor at this point the later check that Find closes it would prove
        // nothing.
        ASSERT_TRUE(work.StrGrid->EditorMode.get());
        FindInGridFrom(work, 1, WorkColumn::Name, "R1", {frDown});
        EXPECT_EQ(work.StrGrid->Row, 2) << "R10 holds R1";
        EXPECT_EQ(work.StrGrid->Col, WorkColumn::Name);
        EXPECT_FALSE(work.StrGrid->EditorMode.get());
        // The dialog stays: Find again goes on from the hit.
        work.FindDiaGrid->ClickFindNext();
        EXPECT_EQ(work.StrGrid->Row, 4) << "so does AR1";
        ExpectBox(kDownOver, kSearchCaption);
        work.FindDiaGrid->ClickFindNext();
        EXPECT_EQ(work.StrGrid->Row, 4);
    });
}

// The starting row is never a hit itself: from row 4, which holds U2, a search down for U ends
// with the box and a search up for u goes to U1 in row 2.
TEST_F(FindMark, GridFindMatchesCaseOnlyWhenAskedAndReportsAtTheEnds) {
    const struct {
        const char* name;
        int row;
        int column;
        const char* text;
        TFindOptions options;
        int found;                // 0: not found, reported
        const char* message;
    } cases[] = {
        {"r1 finds R1", 1, WorkColumn::Name, "r1", {frDown}, 3, nullptr},
        {"r1 with match case", 1, WorkColumn::Name, "r1", {frDown, frMatchCase}, 0, kDownOver},
        {"R1 with match case", 1, WorkColumn::Name, "R1", {frDown, frMatchCase}, 3, nullptr},
        {"down from the last row", 4, WorkColumn::Name, "U", {frDown}, 0, kDownOver},
        {"up from row 1", 1, WorkColumn::Name, "U", {}, 0, kUpOver},
        {"up to the nearest row above", 4, WorkColumn::Name, "u", {}, 2, nullptr},
        {"up never reaches the title row", 2, WorkColumn::Name, "Parts", {}, 0, kUpOver},
        {"the current column only", 1, WorkColumn::Contents, "R1", {frDown}, 0, kDownOver},
        {"in the contents", 1, WorkColumn::Contents, "gnd", {frDown}, 4, nullptr},
    };
    std::vector<PinRow> rows = Named({"X", "U1", "R1", "U2"});
    // The vector counts from 0 and the grid rows from 1, so rows[3] is grid row 4, the row the "in
    // the contents" case expects.
    rows[3].contents = "AGND";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case keeps the dialog options and the cell of one case out of the
        // next.
        WithFilledWorkWindow(rows, [&](TfrmWork& work) {
            FindInGridFrom(work, c.row, c.column, c.text, c.options, c.message);
            // A search without a hit must leave the cell where it was.
            EXPECT_EQ(work.StrGrid->Row, c.found ? c.found : c.row);
        });
    }
}

TEST_F(FindMark, SearchButtonOpensTheGridDialogToo) {
    WithFilledWorkWindow(Named({"U1", "R1"}), [](TfrmWork& work) {
        work.StrGrid->Col = WorkColumn::Name;
        work.StrGrid->Row = 1;
        ExpectFind("R", {frDown}, GridDialogPlace(work));
        work.btnFindStr->Click();
        EXPECT_EQ(work.StrGrid->Row, 2);
    });
}

// The pane holds the text, the caret at `caret`, and UnMark is disabled,
// as after a file was chosen.
void FillPane(TfrmWork& work, TRichEdit* pane, const AnsiString& text, int caret) {
    // Both items start disabled, so that an enabled one later proves that a hit in its own pane
    // was marked.
    for (TMenuItem* item : {work.popR1UnMkStr, work.popR2UnMkStr}) item->Enabled = false;
    // The text goes in before the caret, since a position is only meaningful within the text that
    // is there.
    pane->Text = text;
    pane->SelStart = caret;
    pane->SelLength = 0;
}

// Serves the first pane only; the test of the second pane spells out its own dialog place and menu
// item.
void FindInPane(TfrmWork& work, const char* text, TFindOptions options, const char* box = nullptr) {
    ExpectFind(text, options, PaneDialogPlace(work, work.RichEdit1, PaneRank::First));
    if (box) ExpectBox(box, kSearchCaption);
    work.popR1Find->Click();
}

// Gives -1 for a bare caret, because 0 is a valid start: a hit at the very beginning must differ
// from no hit.
int Selected(const TRichEdit* pane) { return pane->SelLength.get() > 0 ? pane->SelStart.get() : -1; }

// In "ab R1 r1" the capital R stands at 3 and the small one at 6. Ignoring case, the search stops
// at the nearer one; with match case, r1 has to pass it and go on to 6.
TEST_F(FindMark, PaneFindMatchesCaseOnlyWhenAsked) {
    const struct {
        const char* name;
        const char* text;
        TFindOptions options;
        int found;
    } cases[] = {
        {"r1 finds R1", "r1", {frDown}, 3},
        {"r1 with match case", "r1", {frDown, frMatchCase}, 6},
        {"R1 with match case", "R1", {frDown, frMatchCase}, 3},
        {"nothing", "R9", {frDown}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WithFilledWorkWindow(Named({"U1"}), [&](TfrmWork& work) {
            FillPane(work, work.RichEdit1, "ab R1 r1", 0);
            FindInPane(work, c.text, c.options, c.found < 0 ? kDownOver : nullptr);
            EXPECT_EQ(Selected(work.RichEdit1), c.found);
            EXPECT_EQ(work.popR1UnMkStr->Enabled.get(), c.found >= 0);
        });
    }
}

// The three hits stand at 0, 5 and 9: seven characters, then the two of the line end. Down from
// the caret gives 5, 9 and the box; up from 9 gives 5, 0 and the other box. A search that fails
// leaves the last hit selected.
TEST_F(FindMark, PaneFindAgainGoesOnAfterOrBeforeTheHitAndMarksEachHit) {
    WithFilledWorkWindow(Named({"U1"}), [](TfrmWork& work) {
        TRichEdit* pane = work.RichEdit1;
        FillPane(work, pane, "R1 x R1\r\nR1", 0);
        // Down starts after the selection's start: the R1 at 0 is passed.
        FindInPane(work, "r1", {frDown});
        EXPECT_EQ(Selected(pane), 5);
        work.FindDialog1->ClickFindNext();
        EXPECT_EQ(Selected(pane), 9) << "the line end counts two";
        ExpectBox(kDownOver, kSearchCaption);
        work.FindDialog1->ClickFindNext();
        EXPECT_EQ(Selected(pane), 9);

        // Up starts just before the selection.
        work.FindDialog1->Options = TFindOptions{};
        work.FindDialog1->ClickFindNext();
        EXPECT_EQ(Selected(pane), 5);
        work.FindDialog1->ClickFindNext();
        EXPECT_EQ(Selected(pane), 0);
        ExpectBox(kUpOver, kSearchCaption);
        work.FindDialog1->ClickFindNext();

        // Every hit is red and a fifth higher.
        const int height = static_cast<int>(pane->Font->Height * 1.2);
        // The attributes belong to the current selection, so the hit at 5 is selected again before
        // its colour and height are read.
        pane->SelStart = 5;
        pane->SelLength = 2;
        EXPECT_EQ(pane->SelAttributes->Color.get(), kRed);
        EXPECT_EQ(pane->SelAttributes->Height.get(), height);
        const auto runs = Script::screenFontRuns(*pane);
        // Two lines, the first in three runs: the red R1, the plain " x " and the red R1. The
        // plain run has to stay smaller, which shows that the marking did not spread.
        ASSERT_EQ(runs.size(), 2u);
        ASSERT_EQ(runs[0].size(), 3u);
        EXPECT_EQ(runs[0][0], (Script::ScreenFontRun{"R1", kRed, std::abs(height)}));
        EXPECT_EQ(runs[0][2], (Script::ScreenFontRun{"R1", kRed, std::abs(height)}));
        EXPECT_LT(runs[0][1].pixelSize, std::abs(height));
    });
}

// The R1 at 0 begins at the caret and does not lie before it, so an upward search has nothing to
// find. With nothing marked, UnMark stays disabled.
TEST_F(FindMark, PaneFindUpFromTheStartReportsAtOnce) {
    WithFilledWorkWindow(Named({"U1"}), [](TfrmWork& work) {
        FillPane(work, work.RichEdit1, "R1 R1", 0);
        FindInPane(work, "R1", {}, kUpOver);
        EXPECT_FALSE(work.popR1UnMkStr->Enabled.get());
    });
}

// The pane falls back into one plain run, yet the hit at 3 with its length of 2 stays selected, so
// the user does not lose the place. UnMark then disables itself.
TEST_F(FindMark, UnMarkGivesThePaneItsFontBackAndKeepsTheSelection) {
    WithFilledWorkWindow(Named({"U1"}), [](TfrmWork& work) {
        TRichEdit* pane = work.RichEdit1;
        FillPane(work, pane, "ab R1 r1", 0);
        FindInPane(work, "R1", {frDown});
        ASSERT_TRUE(work.popR1UnMkStr->Enabled.get());
        work.popR1UnMkStr->Click();
        EXPECT_EQ(Script::screenRuns(*pane), (Runs{{{"ab R1 r1", kPlain}}}));
        EXPECT_EQ(pane->SelAttributes->Height.get(), pane->Font->Height.get());
        EXPECT_EQ(Selected(pane), 3);
        EXPECT_EQ(pane->SelLength.get(), 2);
        EXPECT_TRUE(pane->Enabled.get());
        EXPECT_FALSE(work.popR1UnMkStr->Enabled.get());
    });
}

// Mark String in the first pane with the input answered by `typed` (null:
// Cancel); the box it shows, if any.
void MarkInPane1(TfrmWork& work, const char* typed, const char* box) {
    // Null and an empty text are different answers: null presses Cancel, while "" confirms an
    // empty input.
    if (typed) Script::expectInput(typed);
    else Script::expectInputCancelled();
    if (box) ExpectBox(box, "Mark String");
    work.popR1MkStr->Click();
    // Checked after each outcome, Cancel included: the command must never leave the pane disabled,
    // the panel on show or a busy cursor behind.
    EXPECT_TRUE(work.RichEdit1->Enabled.get());
    EXPECT_FALSE(work.PaneProg->Visible.get());
    EXPECT_EQ(Screen->Cursor.get(), crDefault);
}

// AA fits AAAAA at 0 and 2. The scan goes on behind each hit, so the overlapping places 1 and 3 do
// not count, and the last A stays plain.
TEST_F(FindMark, MarkStringMarksEveryOccurrenceWithoutOverlapInAnyCase) {
    for (const char* typed : {"AA", "aa"}) {
        SCOPED_TRACE(typed);
        WithFilledWorkWindow(Named({"U1"}), [&](TfrmWork& work) {
            TRichEdit* pane = work.RichEdit1;
            // The caret stands at 4, near the end, to show that marking begins at the start of the
            // text and not at the caret.
            FillPane(work, pane, "AAAAA", 4);
            // The box repeats the text as typed, so "aa" is quoted in small letters although the
            // pane holds capitals.
            const AnsiString quoted = AnsiString("[ ") + typed + " ] ";
            Script::expectInput(typed);
            // Capturing by reference is fine here: the click below runs the handler while these
            // locals are still alive.
            Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, quoted + "String Count: 2");
                EXPECT_EQ(box.caption, "Mark String");
                EXPECT_EQ(box.icon, MB_ICONEXCLAMATION);
                // The progress panel is gone and the first hit selected by now.
                EXPECT_FALSE(work.PaneProg->Visible.get());
                EXPECT_EQ(Selected(pane), 0);
            });
            work.popR1MkStr->Click();
            EXPECT_EQ(Script::screenRuns(*pane), (Runs{{{"AAAA", kRed}, {"A", kPlain}}}));
            EXPECT_EQ(pane->SelLength.get(), 2);
            EXPECT_TRUE(work.popR1UnMkStr->Enabled.get());
            const std::vector<AnsiString> asked = {"Mark String", "Input Mark String"};
            // Looks for the caption directly followed by the prompt, so the two texts must have
            // been recorded together and in this order.
            EXPECT_NE(std::search(Script::recordedTexts().begin(), Script::recordedTexts().end(), asked.begin(),
                                  asked.end()),
                      Script::recordedTexts().end());
            // The panel showed over the first pane, with the last percentage.
            EXPECT_EQ(work.PaneProg->Left.get(), work.StrGrid->Width + (pane->Width - work.PaneProg->Width) / 2);
            EXPECT_EQ(work.PaneProg->Top.get(), (pane->Height - work.PaneProg->Height) / 2);
            EXPECT_EQ(work.statTxtL->Caption.get(), "String Marking ...");
            // 80 % fits the end of the second hit, 4 of 5 characters. The hidden panel keeps its
            // last texts and position, so they can still be read here.
            EXPECT_EQ(work.statText->Caption.get(), "Achieved Percentage: 80 %");
            EXPECT_EQ(work.ProgBar->Position.get(), 80);

            work.popR1UnMkStr->Click();
            EXPECT_EQ(Script::screenRuns(*pane), (Runs{{{"AAAAA", kPlain}}}));
        });
    }
}

// Cancel and an empty input end silently; only a real text that is missing gets a box. An empty
// pane has no lines, so its expected runs are an empty list and not one empty run.
TEST_F(FindMark, MarkStringWithNothingToMarkChangesNothing) {
    const struct {
        const char* name;
        const char* pane;
        const char* typed;   // null: Cancel
        const char* box;
    } cases[] = {
        {"Cancel", "AB", nullptr, nullptr},
        {"an empty text", "AB", "", nullptr},
        {"not in the pane", "AB", "BA", "[ BA ] String Not Found !"},
        {"an empty pane", "", "AB", "[ AB ] String Not Found !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WithFilledWorkWindow(Named({"U1"}), [&](TfrmWork& work) {
            FillPane(work, work.RichEdit1, c.pane, 0);
            MarkInPane1(work, c.typed, c.box);
            const Runs unmarked = *c.pane ? Runs{{{c.pane, kPlain}}} : Runs{};
            EXPECT_EQ(Script::screenRuns(*work.RichEdit1), unmarked);
            EXPECT_FALSE(work.popR1UnMkStr->Enabled.get());
        });
    }
}

// In a Japanese pane the positions count characters: a needle that matches
// only the second byte of one character (and the first of the next) is no
// hit, down, up or marked.
TEST_F(FindMark, JapaneseTextIsSearchedCharacterByCharacter) {
    WithFilledWorkWindow(Named({"U1"}), [](TfrmWork& work) {
        // Set before the pane is filled, so that both bytes of a katakana count as one character
        // from the start; the setting ends with this block.
        CodePageScope japanese(932);
        TRichEdit* pane = work.RichEdit1;
        // The second byte is written as an escape too, because a plain A after \x83 would be read
        // as one more hex digit.
        const AnsiString a = "\x83\x41", i = "\x83\x43";   // the katakana A and I: 83 41, 83 43
        FillPane(work, pane, a + i, 0);
        MarkInPane1(work, "A", "[ A ] String Not Found !");
        FindInPane(work, "A\x83", {frDown}, kDownOver);
        // Position 2 is the end of the text, counted in characters. Going up from there, C must
        // not match the second byte of the last character.
        pane->SelStart = 2;
        FindInPane(work, "C", {}, kUpOver);

        MarkInPane1(work, i.c_str(), "[ \x83\x43 ] String Count: 1");
        // Start 1 and length 1 are counted in characters; in bytes they would be 2 and 2.
        EXPECT_EQ(Selected(pane), 1);
        EXPECT_EQ(pane->SelLength.get(), 1);

        // Up, the scan steps over whole characters to the A before them.
        FillPane(work, pane, "A" + a, 2);
        FindInPane(work, "a", {});
        EXPECT_EQ(Selected(pane), 0);
    });
}

// The first pane holds an N1 as well, so a command that worked on the wrong pane would colour it
// or enable its UnMark. Down from the caret, the second pane's N1 at 0 is passed and the one at 6
// found.
TEST_F(FindMark, TheSecondPaneHasItsOwnDialogPanelPlaceAndUnMark) {
    WithFilledWorkWindow(Named({"U1"}), [](TfrmWork& work) {
        TRichEdit* pane = work.RichEdit2;
        FillPane(work, work.RichEdit1, "N1", 0);
        FillPane(work, pane, "N1 N2 N1", 0);
        ExpectFind("n1", {frDown}, PaneDialogPlace(work, pane, PaneRank::Second));
        work.popR2Find->Click();
        EXPECT_EQ(Selected(pane), 6);
        EXPECT_TRUE(work.popR2UnMkStr->Enabled.get());
        EXPECT_FALSE(work.popR1UnMkStr->Enabled.get());
        work.popR2UnMkStr->Click();
        EXPECT_FALSE(work.popR2UnMkStr->Enabled.get());

        Script::expectInput("N1");
        ExpectBox("[ N1 ] String Count: 2", "Mark String");
        work.popR2MkStr->Click();
        EXPECT_EQ(Script::screenRuns(*pane), (Runs{{{"N1", kRed}, {" N2 ", kPlain}, {"N1", kRed}}}));
        // Centred over the pane as for the first one, then moved down by the first pane's height
        // and the 5 between the panes.
        EXPECT_EQ(work.PaneProg->Top.get(),
                  (pane->Height - work.PaneProg->Height) / 2 + work.RichEdit1->Height + 5);
        EXPECT_TRUE(work.popR2UnMkStr->Enabled.get());
        EXPECT_EQ(Script::screenRuns(*work.RichEdit1), (Runs{{{"N1", kPlain}}}))
            << "the first pane is left alone";
    });
}

TEST_F(FindMark, KeysOpenTheDialogsAndMarkWhileTheirItemsAreEnabled) {
    WithFilledWorkWindow(Named({"U1", "R1"}), [](TfrmWork& work) {
        work.StrGrid->Col = WorkColumn::Name;
        work.StrGrid->Row = 1;
        ExpectFind("R", {frDown}, GridDialogPlace(work));
        // The key goes to the grid itself and must lead to the same dialog as the menu item; the
        // same key sent to the pane below opens the pane's dialog.
        Script::pressKey(work.StrGrid, 'F', TShiftState{ssCtrl});
        EXPECT_EQ(work.StrGrid->Row, 2);

        FillPane(work, work.RichEdit1, "N1 N1", 0);
        ExpectFind("N1", {frDown}, PaneDialogPlace(work, work.RichEdit1, PaneRank::First));
        Script::pressKey(work.RichEdit1, 'F', TShiftState{ssCtrl});
        EXPECT_EQ(Selected(work.RichEdit1), 3);
        Script::expectInput("N1");
        ExpectBox("[ N1 ] String Count: 2", "Mark String");
        Script::pressKey(work.RichEdit1, 'M', TShiftState{ssCtrl});

        // A disabled item takes no key.
        work.popR1MkStr->Enabled = false;
        // No input is queued for this press, so the mark dialog must not open.
        Script::pressKey(work.RichEdit1, 'M', TShiftState{ssCtrl});
    });
}

// Screen positions of the dialogs and client positions of the panel, for
// windows narrow and wide, both panes and each clamp.
TEST(FindPlacement, DialogsAndPanelGoWhereTheirRulesPutThem) {
    // For the grid dialog the middle of this window is 100 + 500 = 600, and the place 350 left of
    // it is 250. Downward it is 50 + 300 - 44 = 306. A window middle of 310 gives 100 instead of
    // -40.
    const TRect wide = Bounds(100, 50, 1000, 700);
    const TRect grid = Bounds(0, 0, 600, 600);
    // The first pane's dialog fits 100 + 600 + 190 - 190 = 700 across and 50 + 150 - 44 = 156
    // down. With a pane 600 wide the sum is 810 and is held at 710. In the small window a pane of
    // 182 gives 1, raised to 2, and one of 186 gives 3.
    const TRect pane1 = Bounds(605, 0, 380, 300);
    const TRect pane2 = Bounds(605, 305, 380, 200);
    // Only the panel's size matters: 600 + (380 - 320) / 2 = 630 and (300 - 66) / 2 = 117. Over
    // the second pane the top is 67 + 300 + 5 = 372. For a pane of 301 the half of -19 is -9,
    // hence 591.
    const TRect panel = Bounds(0, 0, 320, 66);
    const struct {
        const char* name;
        TPoint place;
        TPoint expected;
    } cases[] = {
        {"grid, wide window", QzRdCad::GridFindDialogPlace(wide, grid), {250, 306}},
        {"grid, middle of the window left of 450", QzRdCad::GridFindDialogPlace(Bounds(10, 20, 600, 400), grid),
         {100, 276}},
        {"grid, middle at 451", QzRdCad::GridFindDialogPlace(Bounds(0, 0, 902, 400), grid), {101, 256}},
        {"grid, odd width halved toward zero", QzRdCad::GridFindDialogPlace(Bounds(0, 0, 1001, 400), grid),
         {150, 256}},
        {"grid, low grid raised under the caption", QzRdCad::GridFindDialogPlace(wide, Bounds(0, 0, 600, 40)),
         {250, 76}},
        {"first pane", QzRdCad::PaneFindDialogPlace(wide, grid, pane1, PaneRank::First), {700, 156}},
        {"second pane", QzRdCad::PaneFindDialogPlace(wide, grid, pane2, PaneRank::Second), {700, 419}},
        {"wide pane kept inside the right edge",
         QzRdCad::PaneFindDialogPlace(wide, grid, Bounds(605, 0, 600, 300), PaneRank::First), {710, 156}},
        {"low pane raised under the caption",
         QzRdCad::PaneFindDialogPlace(wide, grid, Bounds(605, 0, 380, 10), PaneRank::First), {700, 76}},
        {"1 becomes 2",
         QzRdCad::PaneFindDialogPlace(Bounds(0, 0, 800, 600), Bounds(0, 0, 100, 500), Bounds(105, 0, 182, 300),
                                      PaneRank::First),
         {2, 106}},
        {"3 stays",
         QzRdCad::PaneFindDialogPlace(Bounds(0, 0, 800, 600), Bounds(0, 0, 100, 500), Bounds(105, 0, 186, 300),
                                      PaneRank::First),
         {3, 106}},
        {"window off the screen's left edge",
         QzRdCad::PaneFindDialogPlace(Bounds(-400, 0, 800, 600), Bounds(0, 0, 200, 500), Bounds(205, 0, 100, 300),
                                      PaneRank::First),
         {2, 106}},
        {"panel over the first pane", QzRdCad::ProgressPanelPlace(grid, pane1, panel, PaneRank::First, 300),
         {630, 117}},
        {"panel over the second pane", QzRdCad::ProgressPanelPlace(grid, pane2, panel, PaneRank::Second, 300),
         {630, 372}},
        {"panel wider than the pane, halved toward zero",
         QzRdCad::ProgressPanelPlace(grid, Bounds(605, 0, 301, 300), panel, PaneRank::First, 300), {591, 117}},
    };
    for (const auto& c : cases) {
        // The coordinates are compared one by one, so a failure names the case and shows which of
        // the two is off.
        EXPECT_EQ(c.place.x, c.expected.x) << c.name;
        EXPECT_EQ(c.place.y, c.expected.y) << c.name;
    }
}

}  // namespace
