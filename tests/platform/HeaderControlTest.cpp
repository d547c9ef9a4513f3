// The header control's sections: widths, auto-sized sections sharing what
// the others leave, and captions drawn inside their own section; and the
// panel's two bevels.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/HeaderControl.h"
#include "platform/graphics/Bitmap.h"
#include "platform/script/Input.h"
#include "platform/system/types/SysErrors.h"

#include <gtest/gtest.h>

namespace {

// Whether any pixel inside r differs from the control's colour.
bool HasInk(THeaderControl* header, const TRect& r) {
    // Both sides go through ColorToRGB, since Color may hold a system colour that would never
    // equal a pixel's plain value.
    const TColor face = ColorToRGB(header->Color);
    // The outer two pixels on each side are skipped, so that edges and dividers do not count as
    // ink. For the section from 200 to 400 this looks at x from 202 to 397.
    for (int y = r.Top + 2; y < r.Bottom - 2; ++y)
        for (int x = r.Left + 2; x < r.Right - 2; ++x)
            if (ColorToRGB(header->Canvas->Pixels[x][y]) != face) return true;
    return false;
}

TEST(HeaderControl, AutoSizedSectionsShareTheWidthTheOthersLeave) {
    TForm form(nullptr);
    form.ClientWidth = 820;
    form.ClientHeight = 200;
    auto* header = new THeaderControl(&form);
    header->Style = hsFlat;
    for (int i = 0; i < 4; ++i) {
        THeaderSection* s = header->Sections->Add();
        // The 169 given to the auto-sized sections must not survive: they get (820 - 100 - 100) /
        // 2 = 310 each.
        s->Width = i % 2 ? 169 : 100;
        s->AutoSize = i % 2 == 1;
        s->Alignment = i % 2 ? taLeftJustify : taCenter;
    }
    EXPECT_EQ(header->Align.get(), alTop);
    // No width was set; the header takes it from the form by its default top alignment, and
    // follows when the form is resized below.
    EXPECT_EQ(header->Width.get(), 820);
    EXPECT_EQ(header->Sections[0]->Width.get(), 100);
    EXPECT_EQ(header->Sections[1]->Width.get(), 310);
    EXPECT_EQ(header->Sections[3]->Width.get(), 310);
    // The sections before it take 100 + 310 + 100 = 510.
    EXPECT_EQ(header->Sections[3]->Left.get(), 510);

    // An odd remainder, 601 - 200 = 401, must be shared out without losing a pixel: the last
    // auto-sized section gets the extra one.
    form.ClientWidth = 601;
    EXPECT_EQ(header->Sections[1]->Width.get(), 200);
    EXPECT_EQ(header->Sections[3]->Width.get(), 201);
    form.ClientWidth = 150;   // nothing left over: the auto-sized ones shrink to nothing
    // The fixed sections alone need 200 of the 150, and the shortfall of 50 must not turn into a
    // negative width.
    EXPECT_EQ(header->Sections[1]->Width.get(), 0);
    EXPECT_EQ(header->Sections->Count.get(), 4);
    EXPECT_THROW(header->Sections[4], ERangeError);
}

TEST(HeaderControl, ACaptionIsDrawnInsideItsOwnSection) {
    TForm form(nullptr);
    form.ClientWidth = 400;
    auto* header = new THeaderControl(&form);
    header->Height = 24;
    // Two sections of 200 fill the client width exactly, so the rectangles checked below are the
    // sections themselves.
    for (int i = 0; i < 2; ++i) header->Sections->Add()->Width = 200;
    header->Sections[1]->Text = "Version";
    form.Show();
    // The pixels can be read only after the queued painting has run.
    Application->ProcessMessages();
    EXPECT_FALSE(HasInk(header, TRect(0, 0, 200, 24)));
    EXPECT_TRUE(HasInk(header, TRect(200, 0, 400, 24)));
}

TEST(Panel, OuterBevelAtTheEdgeInnerBevelInsideIt) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetBounds(0, 0, 60, 24);
    // A colour unlike both bevel colours, so that the row where the face begins can be told apart.
    panel->Color = clLime;
    panel->BevelOuter = bvLowered;
    panel->BevelInner = bvRaised;
    form.Show();
    TBitmap shot;
    Script::screenPixels(*panel, &shot);
    const TColor light = ColorToRGB(clBtnHighlight), dark = ColorToRGB(clBtnShadow);
    EXPECT_EQ(ColorToRGB(shot.Canvas->Pixels[5][0]), dark);     // outer, lowered: dark above
    // The panel is 24 high, so row 23 is the outer bevel's bottom edge and row 22 the inner one's.
    EXPECT_EQ(ColorToRGB(shot.Canvas->Pixels[5][23]), light);
    EXPECT_EQ(ColorToRGB(shot.Canvas->Pixels[5][1]), light);    // inner, raised: light above
    EXPECT_EQ(ColorToRGB(shot.Canvas->Pixels[5][22]), dark);
    // Each bevel is one pixel wide, which makes row 2 the first row of the face.
    EXPECT_EQ(ColorToRGB(shot.Canvas->Pixels[5][2]), ColorToRGB(clLime));
}

}  // namespace
