// The point inspector driven through the scripted driver on one record:
// what it shows, what an OK stores and reports to the caller, the channel
// shift, Edit Mode's naming of a run of pins and the value units.
#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "records/FieldCopy.h"
#include "station/common/LengthUnits.h"
#include "station/view/PointForm2.h"
#include "tests/station/support/PointRecord.h"
#include "tests/station/support/Retype.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using Point = BoardRecords::POINT_DATA;

// The values exercise the display: X needs rounding, Y is negative so that its sign has to show
// elsewhere, and the fixture pair has one whole and one fractional value. Grid is there to prove
// that an edit leaves it alone.
Point SamplePoint() {
    // Y is shown rounded: 20 and 46.
    return BoardFixture::PointRecord({.id = "U1.1", .contents = "10K", .x = 12.345f, .y = -20.4567f,
                                      .fixture = BoardFixture::XY{100, 200.25f}, .chnb = 12, .net = 7, .grid = 3});
}

// Compares every byte, so a float rewritten from its rounded digits counts as a change even though
// the dialog would show the same text.
bool SameRecord(const Point& a, const Point& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string PartsId(const Point& p) { return std::string(FieldText(p.PartsId)); }
std::string Contents(const Point& p) { return std::string(FieldText(p.Contents)); }

using StationTest::Retype;

// Each test gets a fresh form, but within one test the same form is shown several times. Masks,
// the last names and the shift results carry over from one showing to the next, and several tests
// rely on that.
class PointForm2Test : public ::testing::Test {
protected:
    // The form is a member and so already constructed when this runs. English is selected here
    // because the first test compares captions as text.
    void SetUp() override {
        BindMessageTables();
        CurMessageTable = MessageTableEng;
        form.EditMode1->Enabled = true;   // a parts point, as Ask Point sets it
    }

    // Shows the dialog on `point` as Ask Point does; `inside` runs while it
    // is shown and closes it. The modal result.
    int Show(const Point& point, std::function<void(TPointForm2&)> inside, int unit = LengthUnit::Mils) {
        // The record and unit must be in place before the form is shown, since it fills its fields
        // from them. Storing the point anew also undoes the edits of an earlier showing.
        form.PointData = point;
        form.Unit = unit;
        // Cleared so that a 1 left by an earlier showing cannot pass for a change made in this
        // one.
        form.Tag = 0;
        // Registered before ShowModal, which returns only once the dialog is closed; the script
        // has to be waiting by then. The cast holds because the form shown below is a TPointForm2.
        Script::expectModal("PointForm2", [inside](TForm& f) { inside(static_cast<TPointForm2&>(f)); });
        return form.ShowModal();
    }

    TPointForm2 form {nullptr};
};

// Checks the display field by field, then that Edit followed by OK without typing leaves Tag at 0
// and the record untouched.
TEST_F(PointForm2Test, ShowsThePointAndOkWithNothingChangedReportsNoChange) {
    const Point point = SamplePoint();
    EXPECT_EQ(Show(point,
                   [](TPointForm2& f) {
                       EXPECT_EQ(f.NetLabel->Caption.get(), "Net");
                       EXPECT_EQ(f.ChnbLabel->Caption.get(), "Chnb");
                       EXPECT_EQ(f.EditMode1->Caption.get(), "Edit Mode");
                       EXPECT_EQ(f.PartsIdLabel->Caption.get(), "Parts ID");
                       EXPECT_EQ(f.ContentsLabel->Caption.get(), "Contents");
                       EXPECT_EQ(f.ShiftAllBox->Caption.get(), "Shift All");
                       EXPECT_EQ(f.Panel2->BevelOuter.get(), bvNone);
                       EXPECT_EQ(f.Panel3->BevelOuter.get(), bvNone);

                       // The mask keeps its empty places as spaces: six places give "12" and four
                       // spaces. A coordinate is split into whole mils and hundredths, so 12.345
                       // becomes 12 and 35.
                       EXPECT_EQ(f.MaskEdit2->Text.get(), "12    ");
                       EXPECT_EQ(f.MaskEdit6->Text.get(), "35");
                       EXPECT_FALSE(f.CheckBox1->Checked);
                       EXPECT_EQ(f.MaskEdit3->Text.get(), "20    ");
                       EXPECT_EQ(f.MaskEdit7->Text.get(), "46");
                       // The sign of a coordinate lives in its check box and the digits stay
                       // positive: -20.4567 shows as 20, 46 and a tick.
                       EXPECT_TRUE(f.CheckBox2->Checked);
                       EXPECT_EQ(f.MaskEdit13->Text.get(), "200   ");
                       EXPECT_EQ(f.MaskEdit17->Text.get(), "25");
                       EXPECT_EQ(f.MaskEdit4->Text.get(), "7       ");
                       EXPECT_EQ(f.MaskEdit1->Text.get(), "12    ");
                       EXPECT_EQ(f.Edit1->Text.get(), "U1.1");
                       EXPECT_EQ(f.Edit2->Text.get(), "10K");

                       // Nothing can be typed before Edit.
                       EXPECT_FALSE(f.Panel2->Enabled);
                       EXPECT_FALSE(f.Panel3->Enabled);
                       EXPECT_TRUE(f.Edit->Enabled);
                       EXPECT_FALSE(f.ShiftAllBox->Enabled);
                       EXPECT_FALSE(f.ShiftChnbBox->Enabled);
                       EXPECT_FALSE(f.Modified);
                       f.Edit->Click();
                       EXPECT_TRUE(f.Panel2->Enabled);
                       EXPECT_FALSE(f.Edit->Enabled);
                       f.OKBtn->Click();
                   }),
              mrOk);
    EXPECT_EQ(form.Tag, 0);
    // X must still be 12.345 and not the displayed 12.35, so OK may not write back fields that
    // nobody changed.
    EXPECT_TRUE(SameRecord(form.PointData, point));
}

TEST_F(PointForm2Test, OkStoresTheEditedFieldsAndLeavesTheOthersExact) {
    Show(SamplePoint(), [](TPointForm2& f) {
        f.Edit->Click();
        // Above 32767, so a signed 16-bit value anywhere on the way would spoil it.
        Retype(f.MaskEdit4, "40000");
        Retype(f.MaskEdit6, "30");    // X 12.30: within 0.1 mil of 12.345
        Retype(f.MaskEdit12, "101");  // UX 101.0
        // Only the sign changes. The fixture Y goes from 200.25 to -200.25, which makes the delta
        // -400.5.
        f.CheckBox4->Checked = true;  // UY -200.25
        f.Edit1->Text = std::string(40, 'P');   // longer than typing allows
        f.Edit2->Text = std::string(70, 'C');
        f.OKBtn->Click();
    });
    const Point& p = form.PointData;
    EXPECT_EQ(form.Tag, 1);
    EXPECT_EQ(p.Net, 40000);
    EXPECT_EQ(p.Chnb, 12);
    EXPECT_FLOAT_EQ(p.X, 12.3f);
    // The new X is stored, but a move of 0.045 mil is too small to report as a shift.
    EXPECT_EQ(form.DeltaX, 0.0f);
    EXPECT_EQ(p.Y, -20.4567f);   // untouched: not rounded to the shown digits
    EXPECT_EQ(p.FixtureX, 101.0f);
    EXPECT_FLOAT_EQ(form.DeltaUX, 1.0f);
    EXPECT_EQ(p.FixtureY, -200.25f);
    EXPECT_FLOAT_EQ(form.DeltaUY, -400.5f);
    // The 40 and 70 characters typed above come back cut to 31 and 63.
    EXPECT_EQ(PartsId(p), std::string(31, 'P'));
    EXPECT_EQ(Contents(p), std::string(63, 'C'));
    EXPECT_EQ(p.Grid, 3);
}

// In millimetres the whole part has four places and the fraction three, against six and two in
// mils. The record stays in mils whatever unit is shown.
TEST_F(PointForm2Test, MillimetreFieldsTakeTheirMasksAndReadBackInMils) {
    Show(
        SamplePoint(),
        [](TPointForm2& f) {
            EXPECT_EQ(f.MaskEdit2->EditMask.get(), "9999;1; ");
            EXPECT_EQ(f.MaskEdit6->EditMask.get(), "999;1; ");
            EXPECT_EQ(f.MaskEdit2->Width.get(), 31);
            EXPECT_EQ(f.MaskEdit6->Width.get(), 30);
            EXPECT_EQ(f.MaskEdit17->Width.get(), 30);
            // The fraction field grows with its mask, so the pair is laid out again to keep its
            // right edge in line with the net field.
            EXPECT_EQ(f.MaskEdit6->Left + f.MaskEdit6->Width, f.MaskEdit4->Left + f.MaskEdit4->Width);
            EXPECT_EQ(f.MaskEdit2->Text.get(), "0   ");   // 12.345 mils = 0.313563 mm
            EXPECT_EQ(f.MaskEdit6->Text.get(), "314");
            f.Edit->Click();
            Retype(f.MaskEdit2, "1");
            // The fields now read 1.000 mm, and 1 / 0.0254 gives the 39.370079 mils expected
            // below.
            Retype(f.MaskEdit6, "0");
            f.OKBtn->Click();
        },
        LengthUnit::Mm);
    EXPECT_FLOAT_EQ(form.PointData.X, 39.370079f);

    // Back in mils, the fields take the mils masks and widths again.
    Show(SamplePoint(), [](TPointForm2& f) {
        EXPECT_EQ(f.MaskEdit2->EditMask.get(), "999999;1; ");
        EXPECT_EQ(f.MaskEdit16->EditMask.get(), "99;1; ");
        EXPECT_EQ(f.MaskEdit12->Width.get(), 42);
        EXPECT_EQ(f.MaskEdit16->Width.get(), 19);
        EXPECT_EQ(f.MaskEdit7->Left + f.MaskEdit7->Width, f.MaskEdit4->Left + f.MaskEdit4->Width);
        f.CancelBtn->Click();
    });
}

// First an OK with Shift All ticked, then a Cancel on the same form, to see which results survive
// each.
TEST_F(PointForm2Test, ShiftAllAndTheDeltasAfterOkAndAfterCancel) {
    Show(SamplePoint(), [](TPointForm2& f) {
        f.Edit->Click();
        // Only the whole part is retyped and the fraction 35 stays, so X becomes 20.35 and its
        // delta 8.005. Y likewise keeps its 46 and its sign: -21.46, a delta of -1.0033.
        Retype(f.MaskEdit2, "20");
        // A failed ASSERT returns from this lambda only, which skips the OK click below but not
        // the checks after Show.
        ASSERT_TRUE(f.ShiftAllBox->Enabled);
        f.ShiftAllBox->Checked = true;
        Retype(f.MaskEdit3, "21");
        f.OKBtn->Click();
    });
    EXPECT_EQ(form.Tag, 1);
    EXPECT_TRUE(form.ShiftAll);
    EXPECT_FLOAT_EQ(form.DeltaX, 20.35f - 12.345f);
    EXPECT_FLOAT_EQ(form.DeltaY, -21.46f + 20.4567f);
    EXPECT_EQ(form.DeltaUX, 0.0f);
    EXPECT_EQ(form.DeltaUY, 0.0f);
    // OK clears and disables the box, so the answer has to be read from ShiftAll and not from the
    // box.
    EXPECT_FALSE(form.ShiftAllBox->Checked);
    EXPECT_FALSE(form.ShiftAllBox->Enabled);

    const Point point = SamplePoint();
    EXPECT_EQ(Show(point,
                   [](TPointForm2& f) {
                       EXPECT_FALSE(f.ShiftAllBox->Enabled);
                       f.Edit->Click();
                       Retype(f.MaskEdit2, "20");
                       f.ShiftAllBox->Checked = true;
                       f.CancelBtn->Click();
                   }),
              mrCancel);
    EXPECT_EQ(form.Tag, 0);
    EXPECT_TRUE(form.ShiftAll);   // as the box was; the caller reads nothing after Cancel
    // Cancel zeroes the deltas, although X had been retyped and the previous OK had left about 8
    // and -1 here.
    EXPECT_EQ(form.DeltaX, 0.0f);
    EXPECT_EQ(form.DeltaY, 0.0f);
    EXPECT_TRUE(SameRecord(form.PointData, point));
}

// A field may show less than the record holds: -1 appears blank and nine digits are cut to eight.
// Writing such text back during an edit of X would destroy the number, so only a changed field may
// be stored.
TEST_F(PointForm2Test, NumbersThatTheFieldsCannotShowSurviveAnEditOfX) {
    Point none = SamplePoint();
    none.Chnb = -1;
    none.Net = -1;
    Show(none, [](TPointForm2& f) {
        EXPECT_EQ(f.MaskEdit1->Text.get(), "      ");
        EXPECT_EQ(f.MaskEdit4->Text.get(), "        ");
        f.Edit->Click();
        Retype(f.MaskEdit2, "13");
        f.OKBtn->Click();
    });
    EXPECT_EQ(form.Tag, 1);
    EXPECT_FLOAT_EQ(form.PointData.X, 13.35f);
    EXPECT_EQ(form.PointData.Chnb, -1);
    EXPECT_EQ(form.PointData.Net, -1);

    Point wide = SamplePoint();
    wide.Net = 123456789;
    Show(wide, [](TPointForm2& f) {
        EXPECT_EQ(f.MaskEdit4->Text.get(), "12345678");
        f.Edit->Click();
        Retype(f.MaskEdit2, "13");
        f.OKBtn->Click();
    });
    EXPECT_EQ(form.PointData.Net, 123456789);
}

// Shifting needs an old channel and a new one: the box is usable only while the text holds a
// number and the point had a channel to begin with.
TEST_F(PointForm2Test, ShiftChnbFollowsTheChannelText) {
    // A typed channel: the caller shifts by the difference.
    Show(SamplePoint(), [](TPointForm2& f) {
        f.Edit->Click();
        Retype(f.MaskEdit1, "17");
        ASSERT_TRUE(f.ShiftChnbBox->Enabled);
        f.ShiftChnbBox->Checked = true;
        f.OKBtn->Click();
    });
    EXPECT_EQ(form.PointData.Chnb, 17);
    EXPECT_EQ(form.OrigChnb, 12);
    // The difference from the channel the point had when shown: 17 - 12 = 5.
    EXPECT_EQ(form.ChnbDelta, 5);
    // Unlike Shift All, this box keeps its tick after OK.
    EXPECT_TRUE(form.ShiftChnbBox->Checked);

    // Checked, then the channel emptied: the box clears and nothing shifts.
    Show(SamplePoint(), [](TPointForm2& f) {
        f.Edit->Click();
        Retype(f.MaskEdit1, "17");
        f.ShiftChnbBox->Checked = true;
        f.MaskEdit1->SelectAll();
        // Emptied by a key press, as a user would do it, so that the form reacts to the change
        // while the box is still ticked.
        Script::pressKey(f.MaskEdit1, VK_BACK);
        EXPECT_FALSE(f.ShiftChnbBox->Enabled);
        EXPECT_FALSE(f.ShiftChnbBox->Checked);
        f.OKBtn->Click();
    });
    // Must be 0 and not the 5 left by the showing before.
    EXPECT_EQ(form.ChnbDelta, 0);
    EXPECT_FALSE(form.ShiftChnbBox->Checked);

    // A point without a channel takes one, but shifts no others.
    Point none = SamplePoint();
    none.Chnb = -1;
    Show(none, [](TPointForm2& f) {
        f.Edit->Click();
        Retype(f.MaskEdit1, "5");
        EXPECT_FALSE(f.ShiftChnbBox->Enabled);
        f.ShiftChnbBox->Checked = true;   // even when forced, it does not stay
        // Setting Checked from code works even on a disabled box; it is the next change of the
        // channel text that clears the tick.
        Retype(f.MaskEdit1, "6");
        EXPECT_FALSE(f.ShiftChnbBox->Checked);
        f.OKBtn->Click();
    });
    EXPECT_EQ(form.PointData.Chnb, 6);
    EXPECT_FALSE(form.ShiftChnbBox->Checked);
}

// Goes through a run of three points on one form: an unnamed pin takes the next name, a named one
// becomes the new base, and a point with Edit Mode disabled does neither.
TEST_F(PointForm2Test, EditModeNamesTheNextUnnamedPin) {
    // Stands in for what an earlier OK would have left behind as the base for the next name.
    form.LastPartsId = "U7.12";
    form.LastContents = "4.7K";
    form.EditMode1->Checked = true;

    Point unnamed = SamplePoint();
    // Both this mark for a missing name and the empty contents are needed, since the dialog is to
    // fill in each of them.
    CopyTextField(unnamed.PartsId, "===");
    CopyTextField(unnamed.Contents, "");
    Show(unnamed, [](TPointForm2& f) {
        EXPECT_TRUE(f.Panel2->Enabled);   // editing at once
        EXPECT_EQ(f.Edit1->Text.get(), "U7.13");
        EXPECT_EQ(f.Edit2->Text.get(), "4.7K");
        f.OKBtn->Click();
    });
    EXPECT_EQ(form.Tag, 1);
    EXPECT_EQ(PartsId(form.PointData), "U7.13");
    // The base moves on with each OK, so another unnamed pin would get U7.14.
    EXPECT_EQ(form.LastPartsId, "U7.13");

    Point named = SamplePoint();
    CopyTextField(named.PartsId, "U9.1");
    Show(named, [](TPointForm2& f) {
        EXPECT_EQ(f.Edit1->Text.get(), "U9.1");
        EXPECT_EQ(f.Edit2->Text.get(), "10K");
        f.OKBtn->Click();
    });
    // Nothing was edited, so no change is reported, yet the name and contents shown still become
    // the base for the next pin.
    EXPECT_EQ(form.Tag, 0);
    EXPECT_EQ(form.LastPartsId, "U9.1");
    EXPECT_EQ(form.LastContents, "10K");

    // An APS point: Edit Mode is disabled and names nothing.
    form.EditMode1->Enabled = false;
    Show(unnamed, [](TPointForm2& f) {
        EXPECT_FALSE(f.Panel2->Enabled);
        EXPECT_EQ(f.Edit1->Text.get(), "===");
        f.OKBtn->Click();
    });
    // OK on this point must not put its "===" in place of the last real name.
    EXPECT_EQ(form.LastPartsId, "U9.1");
}

// The limit is 15 characters with the unit. Eleven and "Kohm" make exactly 15 and fit; thirteen
// would give 17 with "Kohm" and 16 with "MHz", so both keys leave the text as it is and append no
// part of the unit.
TEST_F(PointForm2Test, AUnitKeyAppendsOnlyWhileTheContentsFit) {
    Show(SamplePoint(), [](TPointForm2& f) {
        f.Edit->Click();
        f.Edit2->Text = "12345678901";
        Script::pressKey(f.Edit2, VK_F2);
        EXPECT_EQ(f.Edit2->Text.get(), "12345678901Kohm");
        f.Edit2->Text = "1234567890123";
        Script::pressKey(f.Edit2, VK_F2);
        EXPECT_EQ(f.Edit2->Text.get(), "1234567890123");
        Script::pressKey(f.Edit2, VK_F12);
        EXPECT_EQ(f.Edit2->Text.get(), "1234567890123");
        f.Edit2->Text = "100";
        Script::pressKey(f.Edit2, VK_F12);
        EXPECT_EQ(f.Edit2->Text.get(), "100MHz");
        f.CancelBtn->Click();
    });
}

// A dot and a hyphen both separate, and the last one counts. Letters between it and the number are
// kept, as in A7 to A8. The last two rows go past 32 bits and gain a digit, so the number cannot
// pass through an int. A name without a usable number comes back unchanged.
TEST(PointForm2NextPartsId, TheNumberAfterTheLastSeparatorGoesUp) {
    const std::pair<const char*, const char*> cases[] = {
        {"U12.3", "U12.4"},
        {"U12.9", "U12.10"},
        {"R5-A7", "R5-A8"},
        {"U12", "U12"},                       // no separator
        {".5", ".5"},                          // a separator in the first place
        {"U12.A", "U12.A"},                    // no digit after it
        {"U1.2147483647", "U1.2147483648"},   // no overflow
        {"U1.99999999999", "U1.100000000000"},
    };
    for (const auto& [given, next] : cases) EXPECT_EQ(TPointForm2::NextPartsId(given), next) << given;
}

}  // namespace
