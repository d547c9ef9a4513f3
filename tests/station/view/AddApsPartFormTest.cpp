// The add-point dialog on its own, driven through the scripted driver: what
// it shows, what OK stores, Cancel's focus and default, the value units.
#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "records/FieldCopy.h"
#include "station/common/LengthUnits.h"
#include "station/view/AddApsPartForm.h"
#include "station/view/AddPoint.h"
#include "tests/station/support/Retype.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Point = BoardRecords::POINT_DATA;
using StationTest::Retype;

// Each test gets its own form, but a second Show() within a test reuses it, along with whatever
// state the first run left in its controls.
class AddApsPartFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        BindMessageTables();
        CurMessageTable = MessageTableEng;
    }

    // Runs the dialog once. The script has to be registered before ShowModal, and `inside` must
    // click OK or Cancel to end the dialog.
    int Show(const Point& point, std::function<void(TAddApsPartForm&)> inside, int unit = LengthUnit::Mils) {
        form.PointRecord = point;
        form.DisplayUnit = unit;
        // Cleared so that a 1 afterwards can only come from this run: OK sets it, Cancel leaves it
        // at 0.
        form.Tag = 0;
        Script::expectModal("AddApsPartForm", [inside](TForm& f) { inside(static_cast<TAddApsPartForm&>(f)); });
        return form.ShowModal();
    }

    TAddApsPartForm form {nullptr};
};

// The values are chosen to show losses: -12.345 appears as sign box, "12" and the rounded decimals
// "35", and the net 40000 is too large for a signed 16-bit number.
Point NewPoint() {
    Point p;
    ClearPointRecord(p);
    p.X = -12.345f;
    p.Y = 40;
    p.Net = 40000;
    p.Chnb = 3;
    CopyTextField(p.PartsId, "===");
    return p;
}

TEST_F(AddApsPartFormTest, ShowsTheRecordWithCancelFocusedAndDefault) {
    const int result = Show(NewPoint(), [](TAddApsPartForm& f) {
        EXPECT_EQ(f.MaskEdit2->Text.get().Trim(), "12");
        EXPECT_EQ(f.MaskEdit6->Text.get().Trim(), "35");
        EXPECT_TRUE(f.CheckBox1->Checked);
        EXPECT_EQ(f.MaskEdit4->Text.get().Trim(), "40000");
        EXPECT_EQ(f.MaskEdit1->Text.get().Trim(), "3");
        EXPECT_EQ(f.Edit1->Text.get(), "===");
        EXPECT_EQ(f.OKBtn->Caption.get(), "OK");
        EXPECT_TRUE(f.CancelBtn->Default);
        EXPECT_TRUE(f.CancelBtn->Cancel);
        EXPECT_FALSE(f.OKBtn->Default);
        EXPECT_EQ(f.ActiveControl.get(), f.CancelBtn);
        EXPECT_FALSE(f.Edit->Visible);
        f.CancelBtn->Click();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(form.Tag, 0);
}

TEST_F(AddApsPartFormTest, OkKeepsUntouchedNumbersAndTakesTheTypedPosition) {
    Point p = NewPoint();
    p.Net = -1;
    Show(p, [](TAddApsPartForm& f) {
        EXPECT_EQ(f.MaskEdit4->Text.get().Trim(), "") << "a negative net shows empty";
        Retype(f.MaskEdit2, "7");
        Retype(f.MaskEdit6, "05");
        // The box stands for the minus sign of X, so with it cleared "7" and "05" make 7.05.
        f.CheckBox1->Checked = false;
        f.Edit2->Text = "10K";
        f.OKBtn->Click();
    });
    EXPECT_EQ(form.Tag, 1);
    EXPECT_FLOAT_EQ(form.PointRecord.X, 7.05f);
    EXPECT_EQ(form.PointRecord.ImportX, form.PointRecord.X);
    EXPECT_EQ(form.PointRecord.ImportY, 40);
    // The net field was empty and untouched, so OK must keep the -1 instead of reading the empty
    // text as a number.
    EXPECT_EQ(form.PointRecord.Net, -1);
    EXPECT_EQ(form.PointRecord.Chnb, 3);
    EXPECT_EQ(FieldText(form.PointRecord.Contents), "10K");

    // A second run with a net that is shown: pressing OK without typing must bring 40000 back
    // whole.
    Show(NewPoint(), [](TAddApsPartForm& f) { f.OKBtn->Click(); });
    EXPECT_EQ(form.PointRecord.Net, 40000);
}

// Eleven characters and "Kohm" make 15. The next unit key then changes nothing: a unit that does
// not fit is left out, not cut short.
TEST_F(AddApsPartFormTest, AUnitKeyAppendsOnlyWhileTheContentsFit) {
    Show(NewPoint(), [](TAddApsPartForm& f) {
        f.Edit2->Text = "12345678901";
        Script::pressKey(f.Edit2, VK_F2);
        EXPECT_EQ(f.Edit2->Text.get(), "12345678901Kohm");
        Script::pressKey(f.Edit2, VK_F1);
        EXPECT_EQ(f.Edit2->Text.get(), "12345678901Kohm");
        f.CancelBtn->Click();
    });
}

}  // namespace
