// Forms built headless from their layout: names, geometry, alignment, texts
// in the current code page, and FormCreate before the constructor body.
#include "SampleForms.h"
#include "platform/graphics/Canvas.h"
#include "platform/script/Input.h"
#include "platform/system/text/CodePage.h"

#include <gtest/gtest.h>

namespace {

// Switches the current code page for one scope. The destructor puts the old one back even when a
// failed ASSERT leaves the test early, so later tests do not inherit the setting. Declare it
// before the forms of a test: they are then destroyed first, while the page is still in force.
class CodePageGuard {
public:
    // The initializer list runs before the body, so old_ holds the page from before the switch.
    explicit CodePageGuard(int cp) : old_(Platform::CurrentCodePage()) { Platform::SetCurrentCodePage(cp); }
    ~CodePageGuard() { Platform::SetCurrentCodePage(old_); }

private:
    int old_;
};

TEST(FormLayout, ControlsExistWithDesignNamesAndValues) {
    TRenameForm form(nullptr);
    EXPECT_EQ(form.FindComponent("edit1"), form.Edit1);   // names compare without case
    EXPECT_EQ(form.FindComponent("OKBtn"), form.OKBtn);
    EXPECT_EQ(form.FindComponent("Missing"), nullptr);
    EXPECT_EQ(form.ComponentCount, 4);
    EXPECT_EQ(form.Edit1->Parent.get(), &form);
    EXPECT_EQ(form.Edit1->MaxLength, 31);
    EXPECT_TRUE(form.OKBtn->Default);
    EXPECT_EQ(form.CancelBtn->ModalResult, mrCancel);
    EXPECT_FALSE(form.Visible);
    EXPECT_EQ(form.Position, poScreenCenter);
}

TEST(FormLayout, GeometryIsAsSet) {
    TRenameForm form(nullptr);
    struct Case { TControl* control; int left, top, width, height; };
    const Case cases[] = {
        {&form, 0, 0, 260, 120},
        {form.Edit1, 72, 8, 170, 21},
        {form.OKBtn, 40, 60, 75, 25},
        {form.CancelBtn, 140, 60, 75, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->Name.str());
        EXPECT_EQ(c.control->Left, c.left);
        EXPECT_EQ(c.control->Top, c.top);
        EXPECT_EQ(c.control->Width, c.width);
        EXPECT_EQ(c.control->Height, c.height);
    }
    form.Edit1->Left = form.Edit1->Left + 5;
    form.Edit1->Width += 10;
    // Rect takes right and bottom edges, not a size: left is 72 + 5 = 77, right is 77 + 180 = 257,
    // and bottom is 8 + 21 = 29.
    EXPECT_EQ(form.Edit1->BoundsRect(), Rect(77, 8, 257, 29));
    form.ClientWidth = 300;
    form.ClientHeight = 150;
    EXPECT_EQ(form.ClientWidth, 300);
    EXPECT_EQ(form.ClientHeight, 150);
}

TEST(FormLayout, ConstraintsKeepTheSizeWithinTheirLimits) {
    TRenameForm form(nullptr);
    form.SetBounds(10, 20, 400, 300);
    form.Constraints->MaxWidth = 215;   // applies at once
    // The right edge is 10 + 215 = 225; the position and the height of 300 stay as they were.
    EXPECT_EQ(form.BoundsRect(), Rect(10, 20, 225, 320));
    form.Constraints->MinWidth = 215;
    form.Constraints->MinHeight = 190;
    form.Constraints->MaxHeight = 190;
    // Both limits work in one call: the width of 100 is raised to 215 and the height of 500 is cut
    // to 190.
    form.SetBounds(0, 0, 100, 500);
    EXPECT_EQ(form.Width, 215);
    EXPECT_EQ(form.Height, 190);
    // Zero stands for no limit. MinWidth is still 215, which a width of 600 satisfies.
    form.Constraints->MaxWidth = 0;   // that side is free again
    form.Width = 600;
    EXPECT_EQ(form.Width, 600);
    form.Edit1->Constraints->MinHeight = 30;   // any control
    EXPECT_EQ(form.Edit1->Height, 30);
}

// The top and bottom panels take their strips over the full width first, the left panel gets the
// height between them, and the client panel fills what remains. With a client height of 300, the
// bottom strip starts at 300 - 25 = 275 and the left one runs from 41 to 275.
TEST(FormLayout, AlignedControlsShareTheClientArea) {
    TLoggedForm form(nullptr);
    auto* bottom = new TPanel(&form);
    bottom->SetBounds(0, 0, 10, 25);
    bottom->Align = alBottom;
    auto* left = new TPanel(&form);
    left->SetBounds(0, 0, 50, 10);
    left->Align = alLeft;
    auto* client = new TPanel(&form);
    client->Align = alClient;
    form.ClientWidth = 400;
    form.ClientHeight = 300;
    EXPECT_EQ(form.TopPanel->BoundsRect(), Rect(0, 0, 400, 41));
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 275, 400, 300));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 41, 50, 275));
    EXPECT_EQ(client->BoundsRect(), Rect(50, 41, 400, 275));
    form.ClientWidth = 200;   // a resize re-aligns
    EXPECT_EQ(client->BoundsRect(), Rect(50, 41, 200, 275));
    // A hidden control gives up its strip, so the client panel's left edge moves from 50 to 0.
    left->Visible = false;
    EXPECT_EQ(client->BoundsRect(), Rect(0, 41, 200, 275));
}

TEST(FormLayout, AnchoredControlsKeepTheirDistancesToTheAnchoredSides) {
    TForm form(nullptr);
    form.ClientWidth = 538;
    form.ClientHeight = 356;
    auto* stretched = new TPanel(&form);
    stretched->SetBounds(0, 46, 538, 24);
    stretched->Anchors = TAnchors{akLeft, akTop, akRight};
    auto* corner = new TPanel(&form);
    corner->SetBounds(430, 300, 100, 50);
    // The distances to keep are 538 - 530 = 8 on the right and 356 - 350 = 6 at the bottom. At 820
    // by 500 the right edge is therefore 812 and the bottom edge 494, with the size of 100 by 50
    // unchanged.
    corner->Anchors = TAnchors{akRight, akBottom};
    auto* plain = new TPanel(&form);
    plain->SetBounds(10, 10, 20, 20);
    form.ClientWidth = 820;
    form.ClientHeight = 500;
    // Anchored on both sides, the panel keeps both distances at 0 by growing from 538 to 820.
    EXPECT_EQ(stretched->BoundsRect(), Rect(0, 46, 820, 70));
    EXPECT_EQ(corner->BoundsRect(), Rect(712, 444, 812, 494));
    EXPECT_EQ(plain->BoundsRect(), Rect(10, 10, 30, 30));
    // A move by the program is the new distance to keep.
    stretched->Top = 40;
    form.ClientWidth = 700;
    // The height of 24 is kept from the new top, so the bottom edge is 40 + 24 = 64.
    EXPECT_EQ(stretched->BoundsRect(), Rect(0, 40, 700, 64));
}

TEST(FormLayout, CodePageTextsRoundTripToTheScreen) {
    // The page must be set before the texts are assigned and read back, because the same bytes
    // would mean other characters in another page.
    CodePageGuard cp(932);
    const AnsiString katakana("\x83\x65\x83\x58\x83\x67");   // "テスト" in code page 932
    TRenameForm form(nullptr);
    form.Caption = katakana;
    form.Label1->Caption = katakana;
    form.Edit1->Text = katakana;
    // The property gives back the six bytes as stored, while screenText below gives the three
    // characters they stand for.
    EXPECT_EQ(form.Caption.get(), katakana);
    EXPECT_EQ(Script::screenText(form), "テスト");
    EXPECT_EQ(Script::screenText(*form.Label1), "テスト");
    EXPECT_EQ(Script::screenText(*form.Edit1), "テスト");
    // Typed through the input method, the text comes back in code page 932.
    form.Edit1->Clear();
    Script::typeScreenText(form.Edit1, "名前");
    EXPECT_EQ(form.Edit1->Text.get(), AnsiString("\x96\xbc\x91\x4f"));
}

TEST(FormLayout, APanelShowsItsCaptionInItsFontsCharacterSet) {
    CodePageGuard cp(1252);
    const AnsiString big5("\xB5\xB2\xA7\xF4");   // "結束" in code page 950
    TForm form(nullptr);
    auto* plain = new TPanel(&form);
    auto* chinese = new TPanel(&form);
    chinese->ParentFont = false;
    // The character set belongs to this panel's own font, so the form and the plain panel keep the
    // ordinary one.
    chinese->Font->Charset = CHINESEBIG5_CHARSET;
    plain->Caption = big5;
    chinese->Caption = big5;
    // In code page 1252 each of the four bytes is a character of its own; read as Big5 they pair
    // up into two.
    EXPECT_EQ(Script::screenText(*plain), "\u00B5\u00B2\u00A7\u00F4") << "an ordinary font takes the current code page";
    EXPECT_EQ(Script::screenText(*chinese), "結束");
    EXPECT_EQ(chinese->Caption.get(), big5);
}

// The create handler sets the value to 7, the constructor body already sees it, and it is still 7
// afterwards, so nothing in the construction that follows may reset it.
TEST(FormLayout, FormCreateRunsBeforeTheBodyAndKeepsWhatItSet) {
    std::vector<std::string> log;
    TLoggedForm form(nullptr, &log);
    EXPECT_TRUE(form.OldCreateOrder);
    EXPECT_EQ(form.ValueFromCreate, 7);
    EXPECT_EQ(form.ValueSeenByBody, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"Create"}));   // no other handler ran during construction
}

TEST(FormLayout, OwnedComponentsAreFreedWithTheOwner) {
    std::vector<std::string> log;
    auto* owner = new TLoggedForm(nullptr, &log);
    auto* inner = new TLoggedForm(owner, &log);
    inner->Name = "Inner";
    EXPECT_EQ(owner->FindComponent("Inner"), inner);
    log.clear();
    owner->Free();
    // One entry comes from each form. They carry no name, so the log shows that both were
    // destroyed but not in which order.
    EXPECT_EQ(log, (std::vector<std::string>{"Destroy", "Destroy"}));
}

}  // namespace

namespace {

TEST(FormLayout, ControlsTakeTheFormFontUntilTheyGetTheirOwn) {
    TForm form(nullptr);
    form.Font->Name = "Arial";
    form.Font->Size = 12;
    // The labels are declared after the form that owns them, so they are destroyed before it and
    // the form has nothing left to free.
    TLabel plain(&form);
    TLabel own(&form);
    EXPECT_EQ(plain.Font->Name, AnsiString("Arial"));
    EXPECT_EQ(plain.Font->Size, 12);
    // Changing one property of the font detaches the label from the form's font. It keeps the
    // other values it had at that moment, which is why its size stays 12 when the form goes to 10.
    own.Font->Color = clRed;
    form.Font->Size = 10;   // a later change reaches the controls that still follow
    form.Show();
    Application->ProcessMessages();
    EXPECT_TRUE(plain.ParentFont);
    EXPECT_EQ(plain.Font->Size, 10);
    EXPECT_FALSE(own.ParentFont);
    EXPECT_EQ(own.Font->Size, 12);
    EXPECT_EQ(own.Font->Color, clRed);
}

TEST(FormLayout, TheFormsCanvasMeasuresTextInTheFormsFont) {
    TForm form(nullptr);
    EXPECT_EQ(form.Font->Size, 8);
    // The sizes in pixels depend on the fonts installed, so the test only compares them with each
    // other.
    const int height = form.Canvas->TextHeight("H");
    const int width = form.Canvas->TextWidth("Get  Data  Input");
    EXPECT_GT(height, 0);
    form.Font->Size = 16;   // the canvas follows a later change
    EXPECT_GT(form.Canvas->TextHeight("H"), height);
    EXPECT_GT(form.Canvas->TextWidth("Get  Data  Input"), width);
}

}  // namespace
