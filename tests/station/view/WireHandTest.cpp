// The hand palette driven through the scripted driver as the parts-ID tools
// show it: the page and size each page gives, the direction buttons' numbers,
// Esc and the Cancel buttons, the unit keys in either edit, where the pointer
// and the focus go, and the button pictures.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/CursorPos.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/graphics/Bitmap.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "station/view/WireHand.h"
#include "station/view/WireHandPictures.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Where the palette is put on the screen; the pointer test adds its offsets to these.
constexpr int kLeft = 300;
constexpr int kTop = 200;

// Holds one palette per test, which may be shown several times. Its Tag carries data both ways:
// the page number goes in before the palette is shown, and the direction number, or -1 for none,
// comes out after it closes.
class WireHandTest : public ::testing::Test {
protected:
    // Shows the palette on `page` as the parts-ID tools do; `inside` runs
    // while it is shown and must close it. The Tag read back.
    int Show(int page, std::function<void(TWireHand&)> inside, const char* partsId = "U7-1",
             const char* contents = "10K") {
        palette.Tag = page;
        palette.Left = kLeft;
        palette.Top = kTop;
        palette.Edit1->Text = partsId;
        palette.Edit2->Text = contents;
        // The script must be queued before ShowModal, which does not return until the palette has
        // closed. The callback is copied into the queued script, and the cast holds because the
        // form shown is this palette.
        Script::expectModal("WireHand", [inside](TForm& f) { inside(static_cast<TWireHand&>(f)); });
        palette.ShowModal();
        return palette.Tag;
    }

    TWireHand palette{nullptr};
};

// Pins the parts of the design that other code relies on by position: the order of the pages, the
// unit items and their copies.
TEST_F(WireHandTest, TheDesignHasTheEditsTheSevenPagesAndTheHiddenMenu) {
    EXPECT_EQ(palette.Caption.get(), "//Wire Hand");
    EXPECT_EQ(palette.BorderStyle.get(), bsNone);
    EXPECT_EQ(palette.Panel1->Height.get(), 57);
    EXPECT_EQ(palette.Panel1->Align.get(), alTop);
    EXPECT_EQ(palette.Label1->Caption.get(), "Parts ID");
    EXPECT_EQ(palette.Label2->Caption.get(), "Contents");
    EXPECT_EQ(palette.Edit1->MaxLength.get(), 15);
    EXPECT_EQ(palette.Edit2->MaxLength.get(), 15);
    // The menu hangs on the contents edit, so its shortcuts serve that edit directly; the parts ID
    // edit needs the copies under Hand1.
    EXPECT_EQ(palette.Edit2->PopupMenu, palette.PopupMenu1);
    EXPECT_EQ(palette.Notebook1->Align.get(), alClient);

    // A page's place in this list is the number a caller puts in Tag, so a page inserted or moved
    // would change what callers get.
    const std::vector<AnsiString> pages = {"Default",    "WireMap",      "SMDWireMap",     "ChnbDir",
                                           "CopyRotate", "PermuteParts", "TransistorParts"};
    // Checked first, and fatally, because the loop indexes the expected names by the notebook's
    // own count.
    ASSERT_EQ(palette.Notebook1->Pages->Count, static_cast<int>(pages.size()));
    for (int i = 0; i < palette.Notebook1->Pages->Count; ++i) EXPECT_EQ((*palette.Notebook1->Pages)[i], pages[i]);

    // Listed in key order: the item at index i answers to the function key F1 + i, so Kohm at
    // index 1 is on F2.
    const char* units[][2] = {{"ohm1", "ohm"}, {"Kohm1", "Kohm"}, {"Mohm1", "Mohm"}, {"mf1", "mf"},
                              {"uf1", "uf"},   {"nf1", "nf"},     {"mh1", "mh"},     {"uh1", "uh"},
                              {"nh1", "nh"},   {"Hz1", "Hz"},     {"KHz1", "KHz"},   {"MHz1", "MHz"}};
    ASSERT_EQ(palette.PopupMenu1->Items->Count.get(), 12);
    // Hand1 holds Cancel1 on Esc, then a copy of each unit item in order.
    ASSERT_EQ(palette.MainMenu1->Items->Count.get(), 1);
    EXPECT_EQ(palette.MainMenu1->Items->Items[0], palette.Hand1);
    // Hidden so that no menu bar takes room above the panel, while its shortcuts still work.
    EXPECT_FALSE(palette.Hand1->Visible);
    ASSERT_EQ(palette.Hand1->Count.get(), 13);
    EXPECT_EQ(palette.Hand1->Items[0], palette.Cancel1);
    EXPECT_EQ(palette.Cancel1->Caption.get(), "Cancel");
    EXPECT_EQ(palette.Cancel1->ShortCut.get(), ShortCut(VK_ESCAPE, {}));
    // Cancel1 takes index 0 of Hand1, which shifts each copy by one: the unit at index 11, MHz on
    // F12, has its copy at index 12.
    for (int i = 0; i < 12; ++i) {
        const TMenuItem* unit = palette.PopupMenu1->Items->Items[i];
        const TMenuItem* copy = palette.Hand1->Items[i + 1];
        EXPECT_EQ(unit->Name.str(), units[i][0]);
        EXPECT_EQ(unit->Caption.get(), units[i][1]);
        EXPECT_EQ(unit->ShortCut.get(), ShortCut(static_cast<WORD>(VK_F1 + i), {}));
        EXPECT_EQ(copy->Caption.get(), unit->Caption.get());
        EXPECT_EQ(copy->ShortCut.get(), unit->ShortCut.get());
        EXPECT_EQ(copy->Enabled.get(), unit->Enabled.get());
        EXPECT_EQ(copy->Visible.get(), unit->Visible.get());
    }
}

// Positions are relative to the notebook page a button lies on, so buttons of different pages may
// share a place. The Tag is checked too, since it is the number a direction button returns.
TEST_F(WireHandTest, TheButtonsLieInRowsOfFourAboveTheirCancelButton) {
    struct Placed {
        TSpeedButton* button;
        int left, top, width, height, tag;
    };
    std::vector<Placed> placed = {
        {palette.SpeedButton11, 0, 0, 34, 34, 0},   {palette.SpeedButton12, 34, 0, 34, 34, 1},
        {palette.SpeedButton13, 68, 0, 34, 34, 2},  {palette.SpeedButton14, 102, 0, 34, 34, 3},
        {palette.SpeedButton10, 0, 34, 136, 25, 0}, {palette.SpeedButton24, 0, 68, 136, 25, 0},
        {palette.SpeedButton1, 0, 0, 68, 34, 0},    {palette.SpeedButton2, 68, 0, 68, 34, 7},
        {palette.SpeedButton3, 0, 34, 136, 25, 0},  {palette.PermutePartsCancelBtn, 0, 68, 136, 25, 0},
        {palette.TransistorPartCancel, 0, 68, 136, 25, 0},
    };
    // The three pages of eight share one grid of 34 pixel cells: number 6 falls in column 2 of row
    // 1, so left 68 and top 34. Two rows end at 68, which is where their Cancel button starts.
    for (int i = 0; i < 8; ++i)
        for (TSpeedButton* button : {palette.SmdButtons[i], palette.PermutePartsBtn[i], palette.TransistorPartBtn[i]})
            placed.push_back({button, 34 * (i % 4), 34 * (i / 4), 34, 34, i});
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.button->Name.str());
        EXPECT_EQ(p.button->Left.get(), p.left);
        EXPECT_EQ(p.button->Top.get(), p.top);
        EXPECT_EQ(p.button->Width.get(), p.width);
        EXPECT_EQ(p.button->Height.get(), p.height);
        EXPECT_EQ(p.button->Tag, p.tag);
    }
    // The arrays must follow the order of the directions, as other tests here use the index as the
    // number expected back. The component names count from other starts, so both ends are checked.
    EXPECT_EQ(palette.SmdButtons[0]->Name.str(), "SpeedButton30");
    EXPECT_EQ(palette.SmdButtons[7]->Name.str(), "SpeedButton37");
    EXPECT_EQ(palette.PermutePartsBtn[7]->Name.str(), "PermutePartsBtn8");
    EXPECT_EQ(palette.TransistorPartBtn[0]->Name.str(), "TransistorPartBtn1");
    EXPECT_EQ(palette.SpeedButton10->Caption.get(), "Cancel");
    // The parent decides on which page a button is seen, and the position alone would not show a
    // button placed on the wrong one.
    EXPECT_EQ(palette.SpeedButton10->Parent.get(), palette.Notebook1->Page(TWireHand::PageDefault));
    EXPECT_EQ(palette.SmdButtons[3]->Parent.get(), palette.Notebook1->Page(TWireHand::PageSmdWireMap));
}

// The client size expected for a page, panel included.
struct PageSize {
    int page, width, height;
};

// Joins the palette fixture to a parameter, so each page runs as a test of its own with a fresh
// palette.
class WireHandPages : public WireHandTest, public ::testing::WithParamInterface<PageSize> {};

// The height is the panel's 57 plus the lower edge of the Cancel button: 57 + 34 + 25 = 116 with
// one row of buttons, 57 + 68 + 25 = 150 with two. The width is four buttons of 34.
TEST_P(WireHandPages, EachPageShowsAtTheSizeOfItsButtons) {
    const PageSize want = GetParam();
    const int tag = Show(want.page, [&](TWireHand& f) {
        EXPECT_EQ(f.Notebook1->PageIndex.get(), want.page);
        EXPECT_EQ(f.ClientWidth.get(), want.width);
        EXPECT_EQ(f.ClientHeight.get(), want.height);
        // The page number has already been taken out of Tag by now, so closing without a direction
        // cannot hand the page back as if it were one.
        EXPECT_EQ(f.Tag, -1);
        // No menu bar above the panel: it starts at the window's top-left.
        const TPoint panel = f.Panel1->ClientToScreen(TPoint(0, 0));
        EXPECT_EQ(panel.x, f.Left.get());
        EXPECT_EQ(panel.y, f.Top.get());
        Script::pressKey(f.Edit1, VK_ESCAPE);
    });
    EXPECT_EQ(tag, -1);
}

// Page 3 is left out because it has no size of its own; a separate test covers it.
INSTANTIATE_TEST_SUITE_P(AllPages, WireHandPages,
                         ::testing::Values(PageSize{0, 136, 116}, PageSize{1, 136, 150}, PageSize{2, 136, 150},
                                           PageSize{4, 136, 116}, PageSize{5, 136, 150}, PageSize{6, 136, 150}));

// The notebook has pages 0 to 6, so 7 is the first number past the end, and -1 checks the lower
// side. The caller gets the same -1 as for a cancelled palette.
TEST_F(WireHandTest, APageBeyondTheNotebookClosesThePaletteAtOnce) {
    for (const int page : {7, 100, -1}) {
        SCOPED_TRACE(page);
        palette.Tag = page;
        // No script: the palette closes while it is being shown.
        EXPECT_EQ(palette.ShowModal(), mrCancel);
        EXPECT_EQ(palette.Tag, -1);
        EXPECT_FALSE(palette.Visible);
    }
}

// The default page is shown first to give the palette a known height of 116. Showing page 3 twice
// then proves that the height neither changes nor drifts from one showing to the next.
TEST_F(WireHandTest, TheUnusedChnbDirPageKeepsTheSizeThePaletteHad) {
    Show(TWireHand::PageDefault, [](TWireHand& f) { f.SpeedButton10->Click(); });
    for (int again = 0; again < 2; ++again)
        Show(TWireHand::PageChnbDir, [](TWireHand& f) {
            EXPECT_EQ(f.Notebook1->PageIndex.get(), TWireHand::PageChnbDir);
            EXPECT_EQ(f.ClientHeight.get(), 116);
            Script::pressKey(f.Edit1, VK_ESCAPE);
        });
}

// The number read back is the button's own Tag, so the same number can come from different pages
// and means something only together with the page asked for. Page 4 offers just 0 and 7.
TEST_F(WireHandTest, EachDirectionButtonClosesWithItsNumber) {
    struct Pressed {
        int page;
        TSpeedButton* button;
        int tag;
    };
    std::vector<Pressed> cases = {
        {0, palette.SpeedButton11, 0}, {0, palette.SpeedButton12, 1}, {0, palette.SpeedButton13, 2},
        {0, palette.SpeedButton14, 3}, {4, palette.SpeedButton1, 0},  {4, palette.SpeedButton2, 7},
    };
    // On these three pages the array index is the number expected.
    for (int i = 0; i < 8; ++i) {
        cases.push_back({2, palette.SmdButtons[i], i});
        cases.push_back({5, palette.PermutePartsBtn[i], i});
        cases.push_back({6, palette.TransistorPartBtn[i], i});
    }
    for (const Pressed& c : cases) {
        SCOPED_TRACE(c.button->Name.str());
        TSpeedButton* button = c.button;
        const int tag = Show(c.page, [button](TWireHand&) {
            // The point is relative to the button, here its middle, so the press goes through the
            // mouse path instead of calling the handler.
            Script::clickAt(button, button->Width / 2, button->Height / 2);
        });
        EXPECT_EQ(tag, c.tag);
        EXPECT_FALSE(palette.Visible);
    }
}

// The handler is called directly with two senders. The edit must come first: the speed button sets
// the result and ends the showing, after which nothing more could be checked.
TEST_F(WireHandTest, OnlyASpeedButtonGivesADirection) {
    Show(TWireHand::PageDefault, [](TWireHand& f) {
        f.SpeedButton1Click(f.Edit1);   // not a speed button: nothing
        EXPECT_EQ(f.Tag, -1);
        // A result of mrNone means the palette is still open.
        EXPECT_EQ(f.ModalResult.get(), mrNone);
        // Also closes the palette, which the script has to do before ShowModal can return.
        f.SpeedButton1Click(f.SpeedButton13);
    });
    EXPECT_EQ(palette.Tag, 2);
}

// Cancelling drops only the direction. Text typed before it stays in both edits, so a caller must
// look at Tag and not at the texts to tell a cancelled palette.
TEST_F(WireHandTest, EscAndEveryCancelButtonLeaveMinusOneAndTheEditsAsTyped) {
    struct Cancelled {
        int page;
        std::function<void(TWireHand&)> cancel;
    };
    // The point (60, 12) lies well inside a Cancel button of 136 by 25.
    const Cancelled cases[] = {
        {0, [](TWireHand& f) { Script::pressKey(f.Edit1, VK_ESCAPE); }},
        {2, [](TWireHand& f) { Script::pressKey(f.Edit2, VK_ESCAPE); }},
        {0, [](TWireHand& f) { Script::clickAt(f.SpeedButton10, 60, 12); }},
        {2, [](TWireHand& f) { Script::clickAt(f.SpeedButton24, 60, 12); }},
        {4, [](TWireHand& f) { Script::clickAt(f.SpeedButton3, 60, 12); }},
        {5, [](TWireHand& f) { Script::clickAt(f.PermutePartsCancelBtn, 60, 12); }},
        {6, [](TWireHand& f) { Script::clickAt(f.TransistorPartCancel, 60, 12); }},
    };
    for (const Cancelled& c : cases) {
        const int tag = Show(c.page, [&c](TWireHand& f) {
            // The parts ID is selected when the palette opens, so the typed text replaces U7-1
            // instead of following it.
            Script::typeText(f.Edit1, "R12-");
            f.Edit2->Text = "4.7";
            c.cancel(f);
        });
        EXPECT_EQ(tag, -1);
        EXPECT_EQ(palette.Edit1->Text.get(), "R12-");
        EXPECT_EQ(palette.Edit2->Text.get(), "4.7");
        EXPECT_FALSE(palette.Visible);
    }
}

// A unit is added whole or not at all: the keys check the length against the edit's limit of 15
// and never cut a unit short. The text already there is not examined, so any contents can take a
// unit.
TEST_F(WireHandTest, TheUnitKeysAppendToTheContentsWhileTheyFitFromEitherEdit) {
    Show(TWireHand::PagePermuteParts, [](TWireHand& f) {
        f.Edit2->Text = "100";
        Script::pressKey(f.Edit2, VK_F2);
        EXPECT_EQ(f.Edit2->Text.get(), "100Kohm");

        f.Edit2->Text = "1234567890123";   // 13 + 4 would exceed 15
        Script::pressKey(f.Edit2, VK_F2);
        EXPECT_EQ(f.Edit2->Text.get(), "1234567890123");
        Script::pressKey(f.Edit2, VK_F7);   // 13 + 2 fits
        EXPECT_EQ(f.Edit2->Text.get(), "1234567890123mh");

        f.Edit2->Text = "10";
        Script::pressKey(f.Edit2, VK_F8);
        EXPECT_EQ(f.Edit2->Text.get(), "10uh");
        f.Edit2->Text = "10";
        Script::pressKey(f.Edit2, VK_F9);
        EXPECT_EQ(f.Edit2->Text.get(), "10nh");

        // From the parts ID the keys reach the copies in the hidden menu.
        f.Edit1->Text = "C3-1";
        f.Edit2->Text = "100";
        // The focus is in the parts ID here, yet the unit must go to the contents and leave the
        // parts ID as it was.
        Script::pressKey(f.Edit1, VK_F2);
        EXPECT_EQ(f.Edit2->Text.get(), "100Kohm");
        EXPECT_EQ(f.Edit1->Text.get(), "C3-1");
        f.Edit2->Text = "2";
        Script::pressKey(f.Edit1, VK_F12);
        EXPECT_EQ(f.Edit2->Text.get(), "2MHz");
        // Fourteen characters leave room for one, and ohm needs three, so the key does nothing by
        // this way in either.
        f.Edit2->Text = "12345678901234";
        Script::pressKey(f.Edit1, VK_F1);
        EXPECT_EQ(f.Edit2->Text.get(), "12345678901234");

        EXPECT_EQ(f.Tag, -1);   // no unit key closes the palette
        EXPECT_EQ(f.ModalResult.get(), mrNone);
        // The unit keys leave the palette open, so the script has to close it.
        f.PermutePartsCancelBtn->Click();
    });
}

TEST_F(WireHandTest, ThePointerGoesAboveTheFirstButtonAndThePartsIdIsSelected) {
    // Moved away first, so that the position read below can only come from showing the palette.
    SetCursorPos(0, 0);
    Show(TWireHand::PageSmdWireMap, [](TWireHand& f) {
        TPoint pointer;
        GetCursorPos(&pointer);
        // Half a button in from the left, half a button above the panel's
        // lower edge: on the panel.
        EXPECT_EQ(pointer.x, kLeft + 17);
        // With the palette at 200 and a panel of 57 this is 240, which is 17 above the first row
        // of buttons; a short move down reaches the first button.
        EXPECT_EQ(pointer.y, kTop + 57 - 17);
        // The active control is set already while the palette is being shown, but the real focus
        // arrives only once the messages below are handled.
        EXPECT_EQ(f.ActiveControl.get(), f.Edit1);
        Application->ProcessMessages();   // the window system's activation
        EXPECT_TRUE(f.Edit1->Focused());
        // The whole parts ID is selected: typing replaces it.
        Script::typeText(f.Edit1, "Q");
        EXPECT_EQ(f.Edit1->Text.get(), "Q");
        Script::pressKey(f.Edit1, VK_ESCAPE);
    }, "U7-1");
    EXPECT_EQ(palette.Edit1->Text.get(), "Q");
}

// Where the pixels of one colour of a button's picture lie, as the sign of
// their mean's offset from the centre on each axis (-1, 0 or 1).
struct Quadrant {
    int x, y;
    bool operator==(const Quadrant&) const = default;
};

// Averages the places of the matching pixels. Rows count downwards, so a y of -1 means the upper
// part of the picture.
Quadrant QuadrantOf(TBitmap* glyph, TColor colour) {
    long sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < glyph->Height; ++y)
        for (int x = 0; x < glyph->Width; ++x)
            if (glyph->Canvas->Pixels[x][y] == colour) {
                sumX += x;
                sumY += y;
                ++count;
            }
    // A colour that is missing would divide by zero. The value 9 is no possible sign, so it
    // matches no expected place and the test fails.
    if (count == 0) return {9, 9};
    // Pixels run from 0 to GlyphSide - 1, so the middle is half of the last index, which may fall
    // between two pixels.
    const double centre = (WireHandPictures::GlyphSide - 1) / 2.0;
    const double dx = static_cast<double>(sumX) / count - centre;
    const double dy = static_cast<double>(sumY) / count - centre;
    // A mean within 1.5 pixels of the middle counts as centred, so a slightly uneven drawing still
    // passes: an offset of -1.0 gives 0 and one of 2.0 gives 1.
    const auto sign = [](double d) { return d > 1.5 ? 1 : d < -1.5 ? -1 : 0; };
    return {sign(dx), sign(dy)};
}

// Ties each picture to the number its button returns, so swapped pictures are caught. Some
// directions on a page share the same mark, so this test alone does not tell them apart; the next
// one does.
TEST(WireHandPictures, EachPictureShowsItsDirection) {
    TWireHand palette(nullptr);
    struct Marked {
        TSpeedButton* button;
        TColor colour;   // the colour whose place tells the direction
        Quadrant at;
    };
    const Marked cases[] = {
        // The cuff lies opposite the pointing finger.
        {palette.SpeedButton11, clNavy, {-1, 0}},
        {palette.SpeedButton12, clNavy, {1, 0}},
        {palette.SpeedButton13, clNavy, {0, -1}},
        {palette.SpeedButton14, clNavy, {0, 1}},
        // The first pin's corner: top-left, top-right, bottom-right,
        // bottom-left clockwise; top-left, bottom-left, bottom-right,
        // top-right counter-clockwise.
        {palette.SmdButtons[0], clRed, {-1, -1}},
        {palette.SmdButtons[1], clRed, {1, -1}},
        {palette.SmdButtons[2], clRed, {1, 1}},
        {palette.SmdButtons[3], clRed, {-1, 1}},
        {palette.SmdButtons[4], clRed, {-1, -1}},
        {palette.SmdButtons[5], clRed, {-1, 1}},
        {palette.SmdButtons[6], clRed, {1, 1}},
        {palette.SmdButtons[7], clRed, {1, -1}},
        // The first line's start: columns from the left or right, rows from
        // the top or bottom, each line run one way.
        {palette.PermutePartsBtn[0], clRed, {-1, -1}},
        {palette.PermutePartsBtn[1], clRed, {1, -1}},
        {palette.PermutePartsBtn[2], clRed, {-1, -1}},
        {palette.PermutePartsBtn[3], clRed, {1, -1}},
        {palette.PermutePartsBtn[4], clRed, {-1, 1}},
        {palette.PermutePartsBtn[5], clRed, {1, 1}},
        {palette.PermutePartsBtn[6], clRed, {-1, 1}},
        {palette.PermutePartsBtn[7], clRed, {1, 1}},
        // The lead pin: topmost, bottommost, leftmost, rightmost.
        {palette.TransistorPartBtn[0], clRed, {0, -1}},
        {palette.TransistorPartBtn[1], clRed, {0, -1}},
        {palette.TransistorPartBtn[2], clRed, {0, 1}},
        {palette.TransistorPartBtn[3], clRed, {0, 1}},
        {palette.TransistorPartBtn[4], clRed, {-1, 0}},
        {palette.TransistorPartBtn[5], clRed, {-1, 0}},
        {palette.TransistorPartBtn[6], clRed, {1, 0}},
        {palette.TransistorPartBtn[7], clRed, {1, 0}},
    };
    for (const Marked& c : cases) {
        SCOPED_TRACE(c.button->Name.str());
        TBitmap* glyph = c.button->Glyph;
        // The size comes first and stops the test on a mismatch, because QuadrantOf measures from
        // a middle derived from GlyphSide.
        ASSERT_EQ(glyph->Width.get(), WireHandPictures::GlyphSide);
        ASSERT_EQ(glyph->Height.get(), WireHandPictures::GlyphSide);
        // A speed button treats the colour of the bottom-left pixel as transparent, so the drawing
        // must leave that corner in the background colour.
        EXPECT_EQ(glyph->Canvas->Pixels[0][WireHandPictures::GlyphSide - 1], clFuchsia);   // shows through
        const Quadrant at = QuadrantOf(glyph, c.colour);
        EXPECT_EQ(at.x, c.at.x);
        EXPECT_EQ(at.y, c.at.y);
    }
}

// Directions that share their first mark differ in the run: the SMD arrows
// bend the other way, Permute's lines run across instead of along, the
// Transistor partners come in the other order.
TEST(WireHandPictures, NoTwoButtonsOfAPageLookAlike) {
    TWireHand palette(nullptr);
    // Compares pixel by pixel and stops at the first difference. It reads GlyphSide in both
    // directions and so relies on both pictures having that size.
    const auto same = [](TBitmap* a, TBitmap* b) {
        for (int y = 0; y < WireHandPictures::GlyphSide; ++y)
            for (int x = 0; x < WireHandPictures::GlyphSide; ++x)
                if (a->Canvas->Pixels[x][y] != b->Canvas->Pixels[x][y]) return false;
        return true;
    };
    // Grouped by page, since only buttons seen together must differ. The rows of two pointers are
    // ranges: they copy the eight buttons from the array's start up to its end.
    const std::vector<std::vector<TSpeedButton*>> pages = {
        {palette.SpeedButton11, palette.SpeedButton12, palette.SpeedButton13, palette.SpeedButton14},
        {palette.SmdButtons, palette.SmdButtons + 8},
        {palette.PermutePartsBtn, palette.PermutePartsBtn + 8},
        {palette.TransistorPartBtn, palette.TransistorPartBtn + 8},
    };
    // Starting j after i checks each pair once and never a picture against itself: 28 pairs for
    // eight buttons.
    for (const auto& page : pages)
        for (std::size_t i = 0; i < page.size(); ++i)
            for (std::size_t j = i + 1; j < page.size(); ++j)
                EXPECT_FALSE(same(page[i]->Glyph, page[j]->Glyph)) << page[i]->Name.str() << " " << page[j]->Name.str();
}

// Permute's lines: direction 0 runs down its columns, 2 along its rows to
// the right; the arrowheads (black below or right of the lines) tell.
TEST(WireHandPictures, PermuteArrowsPointTheWayEachLineRuns) {
    TWireHand palette(nullptr);
    // Only the axis along which the lines run is checked below; where the arrowheads lie on the
    // other axis does not matter here.
    const Quadrant down = QuadrantOf(palette.PermutePartsBtn[0]->Glyph, clBlack);
    const Quadrant right = QuadrantOf(palette.PermutePartsBtn[2]->Glyph, clBlack);
    // Direction 4 starts at the bottom left like 6, and direction 3 at the top right like 1, so it
    // is the arrowheads that show up for 4 and left for 3.
    const Quadrant up = QuadrantOf(palette.PermutePartsBtn[4]->Glyph, clBlack);
    const Quadrant left = QuadrantOf(palette.PermutePartsBtn[3]->Glyph, clBlack);
    EXPECT_EQ(down.y, 1);
    EXPECT_EQ(right.x, 1);
    EXPECT_EQ(up.y, -1);
    EXPECT_EQ(left.x, -1);
}

}  // namespace
