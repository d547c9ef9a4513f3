// The X/Y dialog and the data entry dialog, driven through the scripted
// driver: what they show, what OK, Enter, Escape and Cancel hand back, the
// zero buttons, the layout to the texts, and no key left for the window below.
#include "messages/MessageTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/graphics/Canvas.h"
#include "platform/script/Input.h"
#include "platform/script/QueuedKeys.h"
#include "platform/script/Script.h"
#include "station/common/LengthUnits.h"
#include "station/view/GetDataForm.h"
#include "station/view/GetDataInput.h"
#include "station/view/XYForm.h"
#include "tests/station/support/Retype.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------------------
// TXYForm

class XYDialog : public ::testing::Test {
protected:
    // Shows the dialog on (x, y) in `unit`; `inside` runs while it is shown.
    void Show(float x, float y, int unit, std::function<void(TXYForm&)> inside) {
        form.X = x;
        form.Y = y;
        form.Unit = unit;
        // The handler has to be registered before ShowModal, which does not return until the
        // dialog is closed. `inside` must therefore end by clicking a button that closes it.
        Script::expectModal("XYForm", [inside](TForm& f) {
            auto& dialog = static_cast<TXYForm&>(f);
            // Tag is -1 while nothing is decided and 1 after OK. A form shown a second time must
            // start at -1 again, or the result of the first showing would pass for the second's.
            EXPECT_EQ(dialog.Tag, -1);
            inside(dialog);
        });
        form.ShowModal();
    }
    // Right edges are compared because the fraction fields have to end flush with Qty1 in either
    // unit, whatever their width.
    int RightEdge(const TControl* c) const { return c->Left + c->Width; }

    // A member, so that what the dialog left in X, Y and Tag can still be read once Show has
    // returned.
    TXYForm form {nullptr};
};

TEST_F(XYDialog, InMilsOneDecimalShownRoundedAndReadBackAsShown) {
    // 25.45 lies halfway between two tenths and goes up to 25.5. -12.36 becomes 12.4, with the
    // minus held by the check box and not by the text.
    Show(25.45f, -12.36f, LengthUnit::Mils, [this](TXYForm& f) {
        // The masked text comes padded with blanks to the width of its mask, so the blanks belong
        // to the expected value.
        EXPECT_EQ(f.MaskEdit2->Text.get(), "25    ");
        EXPECT_EQ(f.MaskEdit6->Text.get(), "5");
        EXPECT_FALSE(f.CheckBox1->Checked);
        EXPECT_EQ(f.MaskEdit3->Text.get(), "12    ");
        EXPECT_EQ(f.MaskEdit7->Text.get(), "4");
        EXPECT_TRUE(f.CheckBox2->Checked);
        EXPECT_EQ(f.MaskEdit6->EditMask.get(), "9;1; ");
        EXPECT_EQ(RightEdge(f.MaskEdit6), RightEdge(f.Qty1));
        EXPECT_EQ(RightEdge(f.MaskEdit7), RightEdge(f.Qty1));
        // Qty1 stays hidden; here it only marks the line that the two fraction fields are set
        // against.
        EXPECT_FALSE(f.Qty1->Visible);
        EXPECT_EQ(f.ActiveControl.get(), f.MaskEdit2);
        f.OKBtn->Click();
    });
    EXPECT_EQ(form.Tag, 1);
    // OK reads the texts and not the values passed in, so the rounding comes back too: 25.45 went
    // in, 25.5 comes out.
    EXPECT_FLOAT_EQ(form.X, 25.5f);
    EXPECT_FLOAT_EQ(form.Y, -12.4f);
}

TEST_F(XYDialog, InMillimetresThreeDecimalsTypedAndReadBackInMils) {
    // 25.4 mils x 0.0254 is 0.64516 mm, shown as "0" and "645". 100 mils are 2.54 mm, shown as "2"
    // and "54 ": the trailing zero is dropped and the mask fills its place with a blank.
    Show(25.4f, 100, LengthUnit::Mm, [this](TXYForm& f) {
        EXPECT_EQ(f.MaskEdit2->EditMask.get(), "9999;1; ");
        EXPECT_EQ(f.MaskEdit6->EditMask.get(), "999;1; ");
        EXPECT_EQ(f.MaskEdit6->Width.get(), 28);
        EXPECT_EQ(RightEdge(f.MaskEdit6), RightEdge(f.Qty1));
        EXPECT_EQ(f.MaskEdit6->Text.get(), "645");
        EXPECT_EQ(f.MaskEdit3->Text.get(), "2   ");
        EXPECT_EQ(f.MaskEdit7->Text.get(), "54 ");
        StationTest::Retype(f.MaskEdit2, "1");
        StationTest::Retype(f.MaskEdit6, "0");
        f.OKBtn->Click();
    });
    // The typed 1.0 mm divided by 0.0254 gives 39.370079 mils. Y was not retyped, and its 2.54 mm
    // turn back into 100 mils.
    EXPECT_FLOAT_EQ(form.X, 39.370079f);
    EXPECT_FLOAT_EQ(form.Y, 100);
}

TEST_F(XYDialog, TheXButtonClearsXButLeavesItsSignBox) {
    Show(-7.5f, 3, LengthUnit::Mils, [](TXYForm& f) {
        ASSERT_TRUE(f.CheckBox1->Checked);
        f.SpeedButton1->Click();
        EXPECT_EQ(f.MaskEdit2->Text.get(), "0     ");
        EXPECT_EQ(f.MaskEdit6->Text.get(), "0");
        EXPECT_TRUE(f.CheckBox1->Checked);
        EXPECT_EQ(f.MaskEdit3->Text.get(), "3     ");
        f.OKBtn->Click();
    });
    // The sign box is still checked at OK. A minus zero would compare equal to zero as well, so
    // the leftover sign does no harm.
    EXPECT_EQ(form.X, 0.0f);
    EXPECT_EQ(form.Y, 3.0f);

    Show(5, 6, LengthUnit::Mils, [](TXYForm& f) {
        // The button is clicked first so that Cancel has an edit to discard: X and Y must come
        // back as 5 and 6 and Tag must stay at -1.
        f.SpeedButton2->Click();
        f.CancelBtn->Click();
    });
    EXPECT_EQ(form.Tag, -1);
    EXPECT_EQ(form.X, 5.0f);
    EXPECT_EQ(form.Y, 6.0f);
}

// ---------------------------------------------------------------------------
// GetDataInput

struct Entry {
    // The arguments of one GetDataInput call. The texts are both input and output, so asking the
    // same Entry again starts from what the previous call handed back.
    AnsiString title, label1, label2, label3;
    AnsiString text1, text2, text3;
    // A length of 0 keeps the second or third row hidden; a length above 0 shows it, with or
    // without a label.
    int maxLen1 = 8, maxLen2 = 0, maxLen3 = 0;

    // Returns what GetDataInput returns: 1 when the entry was confirmed, 2 when it was cancelled
    // or left with Escape.
    int Ask(std::function<void(TGetDataForm&)> inside) {
        Script::expectModal("GetDataForm", [inside](TForm& f) { inside(static_cast<TGetDataForm&>(f)); });
        return GetDataInput(title, label1, label2, label3, text1, text2, text3, maxLen1, maxLen2, maxLen3);
    }
};

// The handler runs while the dialog is still up, so a key that has confirmed or cancelled shows
// only as a ModalResult already set.
bool Closing(const TGetDataForm& f) { return f.ModalResult != mrNone; }

class DataEntry : public ::testing::Test {
protected:
    void SetUp() override {
        BindMessageTables();
        // The tests compare captions such as "OK" and "Cancel", so the English table has to be the
        // current one.
        CurMessageTable = MessageTableEng;
    }
};

TEST_F(DataEntry, WithOneRowEnterConfirms) {
    Entry e{.title = "Select Show Net.", .label1 = "Show Net", .text1 = "12"};
    EXPECT_EQ(e.Ask([](TGetDataForm& f) {
                  EXPECT_EQ(f.Caption.get(), "Select Show Net.");
                  EXPECT_EQ(f.Label1->Caption.get(), "Show Net");
                  EXPECT_EQ(f.Button1->Caption.get(), "OK");
                  EXPECT_EQ(f.Button2->Caption.get(), "Cancel");
                  EXPECT_FALSE(f.Edit2->Visible);
                  EXPECT_FALSE(f.Edit3->Visible);
                  EXPECT_FALSE(f.ComboBox1->Visible);
                  Script::typeText(f.Edit1, "345");   // the text came selected: typing replaces it
                  Script::pressKey(f.Edit1, VK_RETURN);
                  EXPECT_TRUE(Closing(f));
              }),
              1);
    EXPECT_EQ(e.text1, "345");
    // The second row was never shown, and its text comes back as empty as it went in.
    EXPECT_EQ(e.text2, "");
}

TEST_F(DataEntry, WithTwoRowsEnterDoesNotConfirmTheButtonDoes) {
    Entry e{.label1 = "OLD  Name", .label2 = "NEW  Name", .maxLen1 = 16, .maxLen2 = 16};
    EXPECT_EQ(e.Ask([](TGetDataForm& f) {
                  EXPECT_TRUE(f.Edit2->Visible);
                  Script::typeText(f.Edit1, "R1");
                  // Enter is tried in both fields, as neither the first nor the last of several
                  // rows may confirm.
                  Script::pressKey(f.Edit1, VK_RETURN);
                  EXPECT_FALSE(Closing(f));
                  Script::typeText(f.Edit2, "R2");
                  Script::pressKey(f.Edit2, VK_RETURN);
                  EXPECT_FALSE(Closing(f));
                  f.Button1->Click();
              }),
              1);
    EXPECT_EQ(e.text1, "R1");
    EXPECT_EQ(e.text2, "R2");

    // The button taking the focus is an OK as well.
    EXPECT_EQ(e.Ask([](TGetDataForm& f) {
                  f.Edit2->Text = "R3";
                  f.Button1->SetFocus();
                  // Closing is looked at only after the pending messages have run, so a reaction
                  // queued by the focus change counts too.
                  Application->ProcessMessages();
                  EXPECT_TRUE(Closing(f));
              }),
              1);
    EXPECT_EQ(e.text2, "R3");
}

TEST_F(DataEntry, EscapeAndCancelHandTheTextsBackAsTheyCameCut) {
    Entry e{.text1 = "ABCDEFGHIJKL", .text2 = "XY", .maxLen2 = 4};
    EXPECT_EQ(e.Ask([](TGetDataForm& f) {
                  // The field shows all twelve characters although its row allows eight; the cut
                  // is made only on the way out.
                  EXPECT_EQ(f.Edit1->Text.get(), "ABCDEFGHIJKL");
                  Script::typeText(f.Edit1, "Z");
                  Script::pressKey(f.Edit1, VK_ESCAPE);
                  EXPECT_TRUE(Closing(f));
              }),
              2);
    // The typed Z is gone, but the old text is still cut to the default eight characters. "XY"
    // fits its four and stays whole.
    EXPECT_EQ(e.text1, "ABCDEFGH");
    EXPECT_EQ(e.text2, "XY");

    EXPECT_EQ(e.Ask([](TGetDataForm& f) {
                  f.Edit2->Text = "QQ";
                  f.Button2->Click();
              }),
              2);
    EXPECT_EQ(e.text2, "XY");
}

TEST_F(DataEntry, ATwelveCharacterEntryInARowOfEightComesBackCut) {
    Entry e;
    EXPECT_EQ(e.Ask([](TGetDataForm& f) {
                  Script::typeText(f.Edit1, "123456789012");
                  // Typing is not stopped at the row's length either, so the confirmed text needs
                  // the same cut as a cancelled one.
                  EXPECT_EQ(f.Edit1->Text.get(), "123456789012");
                  f.Button1->Click();
              }),
              1);
    EXPECT_EQ(e.text1, "12345678");
}

TEST_F(DataEntry, DefaultCaptionsAndALayoutThatHoldsEveryLabelledRow) {
    Entry e{.label2 = "Second", .label3 = "Third", .maxLen1 = 4, .maxLen2 = 4, .maxLen3 = 20};
    e.Ask([](TGetDataForm& f) {
        EXPECT_EQ(f.Caption.get(), "Get  Data  Input");
        EXPECT_EQ(f.Label1->Caption.get(), "Data_1");
        EXPECT_EQ(f.Label2->Caption.get(), "Second");
        EXPECT_EQ(f.Label3->Caption.get(), "Third");
        // Every field as wide as the widest row's, left of the client's edge;
        // rows one under the other and the buttons under the last.
        for (TEdit* field : {f.Edit1, f.Edit2, f.Edit3}) {
            EXPECT_TRUE(field->Visible);
            // The third row's 20 characters set the width of all three fields; by their own length
            // the first two would need only 4.
            EXPECT_EQ(field->Width.get(), 20 * f.Font->Size);
            EXPECT_LE(field->Left + field->Width, f.ClientWidth);
        }
        EXPECT_LT(f.Edit1->Top + f.Edit1->Height, f.Edit2->Top);
        EXPECT_LT(f.Edit2->Top + f.Edit2->Height, f.Edit3->Top);
        EXPECT_LT(f.Edit3->Top + f.Edit3->Height, f.Button1->Top);
        EXPECT_LE(f.Button1->Top + f.Button1->Height, f.ClientHeight);
        EXPECT_LT(f.Button1->Left + f.Button1->Width, f.Button2->Left);
        f.Button2->Click();
    });

    // A long title widens the dialog to hold it.
    Entry titled{.title = AnsiString(std::string(80, 'W'))};
    titled.Ask([](TGetDataForm& f) {
        // The caption is measured on the dialog's own canvas, so the check holds for whatever font
        // is in use.
        EXPECT_GT(f.ClientWidth, f.Canvas->TextWidth(f.Caption));
        f.Button2->Click();
    });
}

// The rows below the first add to the height only where the caller gave
// their label: a row shown under its default caption adds nothing.
TEST_F(DataEntry, OnlyRowsWithALabelAddToTheHeight) {
    const auto heightOf = [](Entry e) {
        int height = 0;
        // Capturing `height` by reference is fine because the handler runs inside Ask, before
        // heightOf returns.
        e.Ask([&height](TGetDataForm& f) {
            height = f.ClientHeight;
            f.Button2->Click();
        });
        return height;
    };
    const int oneRow = heightOf(Entry{});
    const int defaultCaption = heightOf(Entry{.maxLen2 = 4});
    const int labelled = heightOf(Entry{.label2 = "Second", .maxLen2 = 4});
    const int both = heightOf(Entry{.label2 = "Second", .label3 = "Third", .maxLen2 = 4, .maxLen3 = 4});
    EXPECT_EQ(defaultCaption, oneRow);
    EXPECT_GT(labelled, oneRow);
    // Comparing differences avoids fixing a row height in pixels, which would depend on the font
    // and the layout.
    EXPECT_EQ(both - labelled, labelled - oneRow) << "each labelled row adds one row's room";
}

TEST_F(DataEntry, TheKeyThatClosedTheDialogNeverReachesTheWindowBelow) {
    TForm below(nullptr);
    auto* field = new TEdit(&below);
    field->Parent = &below;
    int keys = 0;
    // Key down and key up share one counter, so either of them reaching the field makes the test
    // fail.
    field->OnKeyDown = [&](TObject*, WORD&, TShiftState) { ++keys; };
    field->OnKeyUp = [&](TObject*, WORD&, TShiftState) { ++keys; };
    // The lower window has to be shown before the dialog, so that it is there to receive a stray
    // key.
    below.Show();
    Application->ProcessMessages();

    Entry e;
    e.Ask([field](TGetDataForm& f) {
        Script::pressKey(f.Edit1, VK_RETURN);
        // The release of Enter is still on its way when the dialog goes.
        Script::postKeyRelease(field, VK_RETURN);
    });
    // The posted release is dispatched here, after the dialog has gone; a second pass catches what
    // the first may have queued.
    Application->ProcessMessages();
    Application->ProcessMessages();
    EXPECT_EQ(keys, 0);
}

}  // namespace
