// The Board Copy dialog through the scripted driver: what it shows, what OK
// and Cancel hand back, the two questions and their answers, the dependent
// mode boxes, the zero buttons and the angle box.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/MaskEdit.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "station/common/LengthUnits.h"
#include "station/view/MultiBoard.h"
#include "tests/station/support/Retype.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

using StationTest::Retype;

// The form is a member, so what the dialog stored can still be read after ShowModal has returned.
// Each test acts inside the Show callback and then checks the fields of `form`.
class MultiBoardDialog : public ::testing::Test {
protected:
    // Shows the dialog with a board of 2000 x 1500 mils and highest net 57;
    // `inside` runs while it is shown and must close it.
    int Show(std::function<void(TMultiBoard&)> inside, int unit = LengthUnit::Mils) {
        // Set before ShowModal, because the dialog fills its boxes from these values and later
        // compares the typed steps and net shift with them.
        form.XStep = 2000;
        form.YStep = 1500;
        form.NetShift = 57;
        form.DisplayUnit = unit;
        form.MessageCaption = "Message...";
        // The answer has to be waiting before ShowModal, which does not return until the callback
        // has closed the dialog.
        Script::expectModal("MultiBoard", [inside](TForm& f) { inside(static_cast<TMultiBoard&>(f)); });
        return form.ShowModal();
    }

    TMultiBoard form {nullptr};
};

TEST_F(MultiBoardDialog, OpensOnTheDefaultsWithCopyCheckedAndCancelLeavesNoQuantity) {
    // Quantity goes in as the number to offer. While the dialog is shown it is -1, and only an
    // accepted OK stores a number again, so after Cancel a caller still finds -1.
    EXPECT_EQ(form.Quantity, 2);
    const int result = Show([](TMultiBoard& f) {
        // The mask pads the text with blanks to its full length, here six places; other checks
        // trim the text for that reason.
        EXPECT_EQ(f.MaskEdit2->Text.get(), "2000  ");
        EXPECT_EQ(f.MaskEdit6->Text.get(), "0 ");
        EXPECT_EQ(f.MaskEdit3->Text.get(), "1500  ");
        EXPECT_EQ(f.MaskEdit2->EditMask.get(), "999999;1; ");
        EXPECT_EQ(f.MaskEdit2->Width.get(), 42);
        EXPECT_EQ(f.MaskEdit6->EditMask.get(), "99;1; ");
        EXPECT_EQ(f.MaskEdit7->Left.get(), f.MaskEdit6->Left.get());
        EXPECT_EQ(f.MaskEdit7->Width.get(), f.MaskEdit6->Width.get());
        EXPECT_EQ(f.Net1->Text.get().Trim(), "57");
        EXPECT_EQ(f.Qty1->Text.get().Trim(), "2");
        EXPECT_EQ(f.ActiveControl.get(), f.Qty1);
        EXPECT_EQ(f.Quantity, -1);
        EXPECT_TRUE(f.Copy1->Checked);
        EXPECT_TRUE(f.Mirror1->Enabled);
        EXPECT_FALSE(f.Mirror1->Checked);
        EXPECT_FALSE(f.Degree1->Enabled);
        EXPECT_FALSE(f.DegreeLabel->Enabled);
        EXPECT_EQ(f.Degree1->Text.get(), "180");
        f.CancelBtn->Click();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(form.Quantity, -1);
    EXPECT_EQ(form.XStep, 2000);
}

TEST_F(MultiBoardDialog, InMillimetresTheStepsShowThreeDecimals) {
    Show(
        [](TMultiBoard& f) {
            EXPECT_EQ(f.MaskEdit2->EditMask.get(), "9999;1; ");
            EXPECT_EQ(f.MaskEdit2->Width.get(), 31);
            EXPECT_EQ(f.MaskEdit6->EditMask.get(), "999;1; ");
            // 2000 mils are 50.8 mm, shown as 50 in the whole box and 8 in the fraction box, whose
            // three places are padded with blanks.
            EXPECT_EQ(f.MaskEdit2->Text.get().Trim(), "50");
            EXPECT_EQ(f.MaskEdit6->Text.get(), "8  ");
            Retype(f.MaskEdit2, "100");
            Retype(f.MaskEdit6, "0");
            f.OKBtn->Click();
        },
        LengthUnit::Mm);
    // The steps are handed back in mils whatever unit is shown: 100 mm / 0.0254 = 3937.0079. The
    // untouched Y step goes to 38.1 mm and back, hence the comparison with a float tolerance.
    EXPECT_FLOAT_EQ(form.XStep, 3937.0079f);
    EXPECT_FLOAT_EQ(form.YStep, 1500);
}

TEST_F(MultiBoardDialog, OkWithTheDefaultsAsksNothing) {
    EXPECT_EQ(Show([](TMultiBoard& f) { f.OKBtn->Click(); }), mrOk);
    EXPECT_EQ(form.Quantity, 2);
    EXPECT_EQ(form.XStep, 2000);
    EXPECT_EQ(form.YStep, 1500);
    EXPECT_EQ(form.NetShift, 57);
}

// One pair of typed steps against a board of 2000 x 1500. `answer` has no effect in a case that
// does not ask.
struct StepCase {
    const char* name;
    const char* x;
    const char* y;
    bool asks;
    int answer;         // to the question, when asked
    bool closes;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class MultiBoardSteps : public MultiBoardDialog, public ::testing::WithParamInterface<StepCase> {};

// Only both steps below the board's size ask; anything but Yes keeps the
// dialog open for correction.
TEST_P(MultiBoardSteps, TheStepQuestion) {
    const StepCase& c = GetParam();
    bool closedByOk = false;
    Show([&](TMultiBoard& f) {
        // The answer is queued only for the cases that should ask; OnlyXSmaller has to close
        // without a question.
        if (c.asks)
            Script::expectMessageBox(c.answer, [](const Script::MessageBoxCall& call) {
                EXPECT_EQ(call.text,
                          "X-Shift (1000) < Default Width (2000)  &&  Y-Shift (0) < Default Height (1500)");
                EXPECT_EQ(call.caption, "Message...");
                EXPECT_EQ(call.offered, (std::vector<int>{IDYES, IDNO}));
                // No is preselected, so accepting the question without reading it keeps the dialog
                // open rather than taking steps that make the copies overlap.
                EXPECT_EQ(call.preselected, IDNO);
                EXPECT_EQ(call.icon, MB_ICONINFORMATION);
            });
        Retype(f.MaskEdit2, c.x);
        Retype(f.MaskEdit3, c.y);
        // Turns the X step negative. The question still names 1000, because the typed size is
        // compared before the sign is applied; 1000 is then stored as -1000.
        f.CheckBox1->Checked = true;
        Retype(f.Qty1, "3");
        f.OKBtn->Click();
        // Read before Cancel is clicked, since that click sets the result anew.
        closedByOk = f.ModalResult.get() == mrOk;
        if (!closedByOk) {
            EXPECT_EQ(f.Quantity, -1) << "nothing is stored while the dialog stays open";
            // The refused dialog is still open, and Show returns only once it is closed.
            f.CancelBtn->Click();
        }
    });
    EXPECT_EQ(closedByOk, c.closes);
    if (!c.closes) return;
    EXPECT_EQ(form.Quantity, 3);
    EXPECT_EQ(form.XStep, -std::stof(c.x)) << "the sign box applies after the comparison";
    EXPECT_EQ(form.YStep, std::stof(c.y));
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiBoardSteps,
                         ::testing::Values(StepCase{"OnlyXSmaller", "1000", "1500", false, 0, true},
                                           StepCase{"BothSmallerYes", "1000", "0", true, IDYES, true},
                                           StepCase{"BothSmallerNo", "1000", "0", true, IDNO, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiBoardDialog, ANetShiftBelowTheHighestNetAsksAndYesAcceptsIt) {
    Show([](TMultiBoard& f) {
        // The two answers are used in order: No to the first OK click and Yes to the second, with
        // the typed 10 left standing in between.
        Script::expectMessageBox(IDNO, "Net-Shift (10) < Last Net (57)");
        Script::expectMessageBox(IDYES, "Net-Shift (10) < Last Net (57)");
        Retype(f.Net1, "10");
        f.OKBtn->Click();
        EXPECT_EQ(f.ModalResult.get(), mrNone) << "No keeps the dialog open";
        f.OKBtn->Click();
    });
    EXPECT_EQ(form.NetShift, 10);
    EXPECT_EQ(form.Quantity, 2);
}

TEST_F(MultiBoardDialog, TheModeBoxesFollowEachOther) {
    Show([](TMultiBoard& f) {
        f.Rotate1->Checked = true;
        EXPECT_TRUE(f.Degree1->Enabled);
        EXPECT_TRUE(f.DegreeLabel->Enabled);
        // Reverse is checked as well, so that Shift has Copy, Rotate and Reverse to clear at once.
        f.Mirror1->Checked = true;

        f.Shift1->Checked = true;
        EXPECT_FALSE(f.Copy1->Checked);
        EXPECT_FALSE(f.Rotate1->Checked);
        EXPECT_FALSE(f.Mirror1->Checked);
        EXPECT_FALSE(f.Mirror1->Enabled) << "Reverse needs Copy";
        EXPECT_FALSE(f.Degree1->Enabled);

        f.Copy1->Checked = true;
        EXPECT_FALSE(f.Shift1->Checked);
        EXPECT_TRUE(f.Mirror1->Enabled);
        // Coming back to Copy makes Reverse available again but does not restore its earlier
        // check.
        EXPECT_FALSE(f.Mirror1->Checked);

        // Shift is set again first so that Rotate has something to clear.
        f.Shift1->Checked = true;
        f.Rotate1->Checked = true;
        EXPECT_FALSE(f.Shift1->Checked) << "Rotate clears Shift";
        f.Copy1->Checked = true;
        f.Mirror1->Checked = true;
        f.Copy1->Checked = false;
        EXPECT_FALSE(f.Mirror1->Checked) << "leaving Copy leaves Reverse";
        EXPECT_FALSE(f.Mirror1->Enabled);

        f.Shift1->Checked = true;
        // Copy is off, so the Reverse box is disabled here; setting its check from code still
        // clears Shift.
        f.Mirror1->Checked = true;
        EXPECT_FALSE(f.Shift1->Checked) << "Reverse clears Shift";
        f.CancelBtn->Click();
    });
}

TEST_F(MultiBoardDialog, TheZeroButtonsClearTheirStepOnly) {
    Show([](TMultiBoard& f) {
        // This button clears both parts of the Y step, the whole and the fraction, and leaves X
        // alone.
        f.SpeedButton2->Click();
        EXPECT_EQ(f.MaskEdit3->Text.get().Trim(), "0");
        EXPECT_EQ(f.MaskEdit7->Text.get().Trim(), "0");
        EXPECT_EQ(f.MaskEdit2->Text.get().Trim(), "2000");
        f.SpeedButton1->Click();
        EXPECT_EQ(f.MaskEdit2->Text.get().Trim(), "0");
        // X goes back to the board's full width, so that only Y is below its default and OK closes
        // without the step question.
        Retype(f.MaskEdit2, "2000");
        f.OKBtn->Click();
    });
    EXPECT_EQ(form.XStep, 2000);
    EXPECT_EQ(form.YStep, 0) << "one step smaller asks nothing: the copies stand in a row";
}

TEST_F(MultiBoardDialog, LeavingTheAngleBoxPutsBackHalfATurnUnlessAnOfferedAngleIsTyped) {
    Show([](TMultiBoard& f) {
        f.Rotate1->Checked = true;
        // 90 and 270 are kept, with blanks around the number dropped; 45 and abc fall back to 180.
        for (auto [typed, kept] : {std::pair{"45", "180"}, {" 270 ", "270"}, {"90", "90"}, {"abc", "180"}}) {
            f.Degree1->SetFocus();
            Application->ProcessMessages();
            f.Degree1->Text = typed;
            // The check runs when the box loses the focus, so the focus is moved away and the
            // messages are processed before the text is read.
            f.Qty1->SetFocus();
            Application->ProcessMessages();
            EXPECT_EQ(f.Degree1->Text.get(), kept) << typed;
        }
        f.Degree1->Text = "45";
        // Calls the exit handler directly. It must select the list entry for 180, at index 1, and
        // not just put the text back.
        f.Degree1Exit(f.Degree1);
        EXPECT_EQ(f.Degree1->ItemIndex.get(), 1);
        f.CancelBtn->Click();
    });
}

}  // namespace
