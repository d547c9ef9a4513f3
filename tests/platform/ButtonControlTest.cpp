// The click rules of check boxes, radio buttons, speed buttons and bitmap
// buttons, by program change and by a user's click.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Form.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/graphics/Bitmap.h"
#include "platform/script/Input.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs the name of the sender, not of the control passed in, so a click reported for the wrong
// control shows up. The log is held by reference and must outlive every click.
void LogClicks(TControl* control, Log& log) {
    control->OnClick = [&log](TObject* sender) { log.push_back(static_cast<TControl*>(sender)->Name.str()); };
}

TEST(CheckBox, ProgramAndUserChangesFireOneClickEach) {
    TForm form(nullptr);
    auto* box = new TCheckBox(&form);
    box->Name = "Box";
    box->SetBounds(0, 0, 100, 20);
    Log log;
    LogClicks(box, log);
    box->Checked = true;
    box->Checked = true;   // no change, no click
    EXPECT_EQ(log, Log{"Box"});
    Script::clickAt(box, 5, 10);
    EXPECT_FALSE(box->Checked);
    EXPECT_FALSE(Script::screenChecked(*box));
    EXPECT_EQ(log, (Log{"Box", "Box"}));
    // A change of State counts as a click too, the third so far. Grayed reads as not Checked.
    box->State = cbGrayed;
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(box->Checked);
}

struct ToggleCase {
    TCheckBoxState from;
    bool allowGrayed;
    TCheckBoxState to;
};

// The state's number indexes the names, so they must stay in the order unchecked, checked, grayed.
// A case from cbGrayed with the flag set becomes "GrayedAllowGrayed"; test names must be unique,
// and these differ by state and flag.
std::string ToggleName(const ToggleCase& c) {
    static const char* const kNames[] = {"Unchecked", "Checked", "Grayed"};
    return std::string(kNames[c.from]) + (c.allowGrayed ? "AllowGrayed" : "");
}

class CheckBoxToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(CheckBoxToggle, AClickStepsTheStateAsTheClassLibraryDoes) {
    const ToggleCase& c = GetParam();
    TForm form(nullptr);
    auto* box = new TCheckBox(&form);
    box->SetBounds(0, 0, 100, 20);
    box->AllowGrayed = c.allowGrayed;
    // Set before OnClick is hooked up, so that this change is not counted; the one click expected
    // is that of the space key.
    box->State = c.from;
    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    Script::pressKey(box, VK_SPACE);
    EXPECT_EQ(box->State.get(), c.to);
    EXPECT_EQ(Script::screenChecked(*box), c.to == cbChecked);
    EXPECT_EQ(clicks, 1);
}

// Without AllowGrayed a click swaps checked and unchecked. With it the cycle is unchecked, grayed,
// checked, unchecked.
INSTANTIATE_TEST_SUITE_P(Rules, CheckBoxToggle,
                         ::testing::Values(ToggleCase{cbUnchecked, false, cbChecked},
                                           ToggleCase{cbChecked, false, cbUnchecked},
                                           ToggleCase{cbUnchecked, true, cbGrayed},
                                           ToggleCase{cbGrayed, true, cbChecked},
                                           ToggleCase{cbChecked, true, cbUnchecked}),
                         [](const auto& info) { return ToggleName(info.param); });

TEST(RadioButton, CheckingOneClearsItsSiblingsOnlyAndClicksOnlyIt) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetBounds(0, 0, 200, 100);
    TRadioButton* on[3];
    for (int i = 0; i < 3; ++i) {
        on[i] = new TRadioButton(&form);
        on[i]->Name = "R" + AnsiString(i);
        on[i]->Parent = panel;
        on[i]->SetBounds(0, 20 * i, 100, 20);
    }
    auto* elsewhere = new TRadioButton(&form);   // on the form: another group
    elsewhere->Name = "Other";
    elsewhere->SetBounds(0, 120, 100, 20);
    Log log;
    for (TRadioButton* r : on) LogClicks(r, log);
    LogClicks(elsewhere, log);

    elsewhere->Checked = true;
    on[0]->Checked = true;
    on[2]->Checked = true;
    // R0 is cleared when R2 is checked, yet the log has no second R0: a button cleared by its
    // sibling fires no click. Other has a different parent and stays checked.
    EXPECT_EQ(log, (Log{"Other", "R0", "R2"}));
    EXPECT_FALSE(on[0]->Checked);
    EXPECT_TRUE(on[2]->Checked);
    EXPECT_TRUE(elsewhere->Checked);

    log.clear();
    Script::clickAt(on[1], 5, 10);
    Script::clickAt(on[1], 5, 10);   // already checked: no second click
    EXPECT_EQ(log, Log{"R1"});
    EXPECT_TRUE(Script::screenChecked(*on[1]));
    EXPECT_FALSE(Script::screenChecked(*on[2]));
    EXPECT_TRUE(on[1]->Checked);
    EXPECT_FALSE(on[2]->Checked);
    on[1]->Checked = false;          // clearing fires nothing
    EXPECT_EQ(log, Log{"R1"});
}

// Three buttons of group 1 under one panel and one of group 1 elsewhere.
struct SpeedBar {
    // Declared first, as the members below take it as owner while they are being initialised; it
    // is also destroyed last.
    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
    TSpeedButton* b[3];
    TSpeedButton* elsewhere = new TSpeedButton(&form);
    Log log;

    explicit SpeedBar(bool allowAllUp) {
        panel->SetBounds(0, 0, 200, 40);
        for (int i = 0; i < 3; ++i) {
            b[i] = new TSpeedButton(&form);
            b[i]->Name = "B" + AnsiString(i);
            b[i]->Parent = panel;
            b[i]->SetBounds(30 * i, 0, 30, 30);
            b[i]->GroupIndex = 1;
            LogClicks(b[i], log);
        }
        // Set on one button after all three have joined group 1, and expected to spread to the
        // rest of the group.
        b[0]->AllowAllUp = allowAllUp;
        // Shares the group number but not the panel, and has no click log: it shows that the
        // parent also marks off a group.
        elsewhere->GroupIndex = 1;
        elsewhere->SetBounds(0, 50, 30, 30);
    }
    // The buttons' Down, checked against what the screen shows.
    std::string DownOnes() const {
        // One digit per button, from B0 to B2, so "010" means that B1 alone is down.
        std::string s;
        for (auto* x : b) {
            EXPECT_EQ(Script::screenChecked(*x), x->Down.get()) << x->Name.str();
            s += x->Down ? '1' : '0';
        }
        return s;
    }
};

TEST(SpeedButton, PressingOneOfAGroupPushesUpTheOthersOfTheSameParent) {
    SpeedBar bar(false);
    bar.elsewhere->Down = true;
    bar.b[0]->Down = true;   // a program change: no click
    EXPECT_EQ(bar.DownOnes(), "100");
    EXPECT_TRUE(bar.log.empty());
    Script::clickAt(bar.b[2], 5, 5);
    EXPECT_EQ(bar.DownOnes(), "001");
    EXPECT_EQ(bar.log, Log{"B2"});
    EXPECT_TRUE(bar.elsewhere->Down);
}

struct AllUpCase {
    const char* name;
    bool allowAllUp;
    const char* afterClickOnDown;
};

class SpeedButtonAllUp : public ::testing::TestWithParam<AllUpCase> {};

TEST_P(SpeedButtonAllUp, ClickingTheDownButton) {
    const AllUpCase& c = GetParam();
    SpeedBar bar(c.allowAllUp);
    EXPECT_EQ(bar.b[2]->AllowAllUp.get(), c.allowAllUp);   // shared by the group
    bar.b[1]->Down = true;
    Script::clickAt(bar.b[1], 5, 5);
    EXPECT_EQ(bar.DownOnes(), c.afterClickOnDown);
    EXPECT_EQ(bar.log, Log{"B1"});   // clicked either way
    // A program change keeps the same rule as the click: where all may not be up, setting Down to
    // false is ignored and the result stays "010". Where they may, B1 is already up from the
    // click.
    bar.b[1]->Down = false;
    EXPECT_EQ(bar.DownOnes(), c.allowAllUp ? "000" : "010");
}

INSTANTIATE_TEST_SUITE_P(Rules, SpeedButtonAllUp,
                         ::testing::Values(AllUpCase{"AllowAllUp", true, "000"},
                                           AllUpCase{"OneStaysDown", false, "010"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedButton, GroupZeroNeverStaysDown) {
    TForm form(nullptr);
    auto* b = new TSpeedButton(&form);
    b->SetBounds(0, 0, 30, 30);
    int clicks = 0;
    b->OnClick = [&](TObject*) { ++clicks; };
    // The button is in group 0, as no GroupIndex is set, so neither this nor the click leaves it
    // down; the click still fires.
    b->Down = true;
    Script::clickAt(b, 5, 5);
    EXPECT_FALSE(b->Down);
    EXPECT_EQ(clicks, 1);
}

struct KindCase {
    TBitBtnKind kind;
    const char* caption;
    TModalResult result;
    bool isDefault;
    bool isCancel;
};

class BitBtnKind : public ::testing::TestWithParam<KindCase> {};

// One setting of Kind fills in four properties. Click then hands the button's ModalResult to the
// form, which needs no modal loop, nor even to be shown, for that.
TEST_P(BitBtnKind, KindGivesCaptionResultAndRole) {
    const KindCase& c = GetParam();
    TForm form(nullptr);
    auto* b = new TBitBtn(&form);
    b->Kind = c.kind;
    EXPECT_EQ(b->Caption.get(), AnsiString(c.caption));
    EXPECT_EQ(b->ModalResult, c.result);
    EXPECT_EQ(b->Default, c.isDefault);
    EXPECT_EQ(b->Cancel, c.isCancel);
    b->Click();
    EXPECT_EQ(form.ModalResult.get(), c.result);
}

// The number of the kind names the case, as captions such as "&Yes" hold characters that a test
// name may not.
INSTANTIATE_TEST_SUITE_P(Rules, BitBtnKind,
                         ::testing::Values(KindCase{bkOK, "OK", mrOk, true, false},
                                           KindCase{bkCancel, "Cancel", mrCancel, false, true},
                                           KindCase{bkYes, "&Yes", mrYes, true, false},
                                           KindCase{bkNo, "&No", mrNo, false, true},
                                           KindCase{bkAbort, "Abort", mrAbort, false, false}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

TEST(BitBtn, EscapeClicksTheCancelKindAndEndsTheModalLoopOfItsForm) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    auto* cancel = new TBitBtn(&form);
    cancel->Kind = bkCancel;
    int clicks = 0;
    cancel->OnClick = [&](TObject*) { ++clicks; };
    form.Show();
    // The key goes to the edit, not the button; Escape still reaches the button whose Cancel is
    // set, here by bkCancel. The form is shown with Show, so the test reads the ModalResult that
    // would end a modal loop.
    Script::pressKey(edit, VK_ESCAPE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.ModalResult.get(), mrCancel);
}

TEST(BitBtn, CloseKindClosesTheFormWithoutItsClick) {
    TForm form(nullptr);
    auto* close = new TBitBtn(&form);
    close->Kind = bkClose;
    int clicks = 0;
    close->OnClick = [&](TObject*) { ++clicks; };
    form.Show();
    // This kind closes the form in place of running OnClick, so a handler put on such a button is
    // not called by Click.
    close->Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(form.Visible);
}

// The pixels of each colour that the screen shows for the control.
std::map<TColor, int> ColourCounts(const TControl& control) {
    TBitmap shot;
    Script::screenPixels(control, &shot);
    std::map<TColor, int> counts;
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x) ++counts[static_cast<TColor>(shot.Canvas->Pixels[x][y])];
    return counts;
}

// An 8-pixel glyph: a 4-pixel square of the colour on fuchsia.
void DrawSquareGlyph(TSpeedButton* button, TColor square) {
    button->Glyph->Width = 8;
    button->Glyph->Height = 8;
    TCanvas& c = *button->Glyph->Canvas;
    c.Brush->Color = clFuchsia;
    c.FillRect(Rect(0, 0, 8, 8));
    c.Brush->Color = square;
    // Right and bottom edges are left out, so 2 to 6 covers 4 by 4 = 16 pixels and the border,
    // with the bottom-left pixel at (0, 7), stays fuchsia.
    c.FillRect(Rect(2, 2, 6, 6));
}

// A glyph shows in the middle of its button; the colour of its bottom-left
// pixel is see-through.
TEST(SpeedButton, ShowsItsGlyphWithTheBottomLeftColourSeeThrough) {
    TForm form(nullptr);
    auto* button = new TSpeedButton(&form);
    button->SetBounds(0, 0, 24, 24);
    DrawSquareGlyph(button, clRed);
    form.Show();
    std::map<TColor, int> counts = ColourCounts(*button);
    EXPECT_EQ(counts[clRed], 16);
    EXPECT_EQ(counts[clFuchsia], 0);
}

// A picture by name is drawn from the program's SVG (a 16-pixel red square in
// a 24-pixel picture) in place of the glyph; a name the program holds no
// picture of shows nothing, and clearing the name brings the glyph back.
TEST(SpeedButton, ShowsTheNamedPictureInPlaceOfItsGlyph) {
    TForm form(nullptr);
    auto* button = new TSpeedButton(&form);
    button->SetBounds(0, 0, 36, 36);
    DrawSquareGlyph(button, clBlue);
    form.Show();
    // Counts are exact: the glyph's square gives 16 blue pixels, the picture's 16 by 16 = 256 red.
    // The unknown name shows neither, so there is no falling back to the glyph, and the last step
    // repeats the first to prove that the glyph was kept.
    const struct { const char* name; int red; int blue; } steps[] = {
        {"", 0, 16}, {"red-square", 256, 0}, {"no-such-picture", 0, 0}, {"", 0, 16},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        button->GlyphName = step.name;
        EXPECT_EQ(button->GlyphName.get(), step.name);
        std::map<TColor, int> counts = ColourCounts(*button);
        EXPECT_EQ(counts[clRed], step.red);
        EXPECT_EQ(counts[clBlue], step.blue);
    }
    // Pressed, the button still shows its picture.
    button->GroupIndex = 1;
    button->GlyphName = "red-square";
    // Down holds because the button is now in a group; in group 0 it would not stay down.
    button->Down = true;
    EXPECT_EQ(ColourCounts(*button)[clRed], 256);
}

// Pixels of the control's face that are plainly blue rather than grey.
int TintedPixels(const TControl& control) {
    // Grey has equal red and blue, so its difference is 0. A pixel of red 180 and blue 220 just
    // counts, with a difference of 40; green plays no part.
    constexpr int kLeastTint = 40;
    int tinted = 0;
    for (const auto& [colour, count] : ColourCounts(control))
        if (GetBValue(colour) - GetRValue(colour) >= kLeastTint) tinted += count;
    return tinted;
}

// The down button of a group shows a tinted face, flat or raised, so that the
// chosen one reads at a glance; the up ones stay grey.
TEST(SpeedButton, TheDownButtonShowsATintedFace) {
    for (const bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "flat" : "raised");
        // All may be up here, since the test later sets Down to false on the one down button,
        // which would otherwise be ignored.
        SpeedBar bar(true);
        for (TSpeedButton* b : bar.b) b->Flat = flat;
        bar.form.Show();
        bar.b[1]->Down = true;
        const int face = bar.b[1]->Width * bar.b[1]->Height;
        EXPECT_GT(TintedPixels(*bar.b[1]), face / 2);
        EXPECT_EQ(TintedPixels(*bar.b[0]), 0);
        bar.b[1]->Down = false;
        EXPECT_EQ(TintedPixels(*bar.b[1]), 0);
    }
}

}  // namespace

namespace {

// The darkest pixel of what the screen shows for the control.
int DarkestGrey(const TControl& control) {
    TBitmap shot;
    Script::screenPixels(control, &shot);
    // Starts at white, so the first darker pixel lowers it. Only green is read, which for a grey
    // is the same as red and blue.
    int darkest = 255;
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x) darkest = std::min(darkest, GetGValue(static_cast<TColor>(shot.Canvas->Pixels[x][y])));
    return darkest;
}

TEST(Button, ADisabledButtonWithAFontOfItsOwnStillShowsGreyText) {
    TForm form(nullptr);
    auto* enabled = new TButton(&form);
    auto* disabled = new TButton(&form);
    int top = 0;
    for (TButton* button : {enabled, disabled}) {
        button->SetBounds(0, top, 100, 25);
        top += 30;
        button->Caption = "EXIT";
        // Setting a size gives each button a font of its own. Both get the same caption and size,
        // so Enabled is the one difference that should show in the text.
        button->Font->Size = 10;
    }
    disabled->Enabled = false;
    form.Show();
    Application->ProcessMessages();
    // The darkest pixel stands for the text. With black text at 0 the disabled one must be above
    // 40, so a faint difference does not pass.
    EXPECT_LT(DarkestGrey(*enabled) + 40, DarkestGrey(*disabled));
}

}  // namespace
