// The element inspector driven through the scripted driver, with the search
// that its OK continues replaced by a list of elements.
#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/MaskEdit.h"
#include "platform/script/Script.h"
#include "station/view/PointForm.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Element = BoardRecords::IMAGE_OBJ_DATA;

// Drives the element inspector dialog modally and checks how one board element is spread over its
// edit boxes, check boxes and captions. Each test puts an element in the form, queues a handler
// with Script::expectModal and then calls ShowModal, which runs the handler, so the queueing has
// to come first. Pressing OK asks NextElementSearch for another element: a hit refreshes the open
// dialog, a miss closes it with mrOk. Coordinates are checked as whole part, fraction and sign,
// each in a control of its own.
Element MakeElement(std::int16_t kind, std::int16_t polarity, float x, float y, float x2, float y2, int net) {
    Element e;
    e.Kind = kind;
    e.Polarity = polarity;
    e.X = x;
    e.Y = y;
    e.X2 = x2;
    e.Y2 = y2;
    e.Net = net;
    return e;
}

class PointFormTest : public ::testing::Test {
protected:
    // The form is a fixture member and so already exists when this runs. The English table is
    // chosen because the tests compare literal captions such as "Net".
    void SetUp() override {
        BindMessageTables();
        CurMessageTable = MessageTableEng;
    }

    // Each OK takes the next of `found`, as Ask Point's search copies it.
    void SearchFinds(std::vector<Element> found) {
        // The counter `next` lives in the closure, which is why the lambda is mutable: each call
        // carries on where the last one stopped. Once the list is used up it returns false and
        // leaves ElementData as it was.
        form.NextElementSearch = [this, found, next = std::size_t {0}](TForm2*, bool resume, bool hover) mutable {
            EXPECT_TRUE(resume);
            EXPECT_FALSE(hover);
            if (next == found.size()) return false;
            form.ElementData = found[next++];
            return true;
        };
    }

    TPointForm form {nullptr};
};

TEST_F(PointFormTest, OkStepsThroughTheElementsAndClosesWhenNoneIsLeft) {
    using namespace BoardRecords;
    form.ElementData = MakeElement(ImageKindFlash, ImageDark, 10.5f, -20.25f, 10.5f, -20.25f, 5);
    // A leftover index that showing the dialog must reset: the first caption counts (1), not 9 or
    // 10.
    form.ElementIndex = 9;
    SearchFinds({MakeElement(ImageKindLine, ImageClear, 1, 2, 3.125f, -4, -1),
                 MakeElement(ImageKindPolygonStart, ImageDark, 0, 0, 0, 0, 8),
                 MakeElement(ImageKindPolygonVertex, ImageDark, 0, 0, 0, 0, 8)});
    Script::expectModal("PointForm", [](TForm& f) {
        auto& p = static_cast<TPointForm&>(f);
        EXPECT_EQ(p.NetLabel->Caption.get(), "Net");
        EXPECT_EQ(p.OKBtn->Caption.get(), "OK");
        EXPECT_FALSE(p.Edit->Enabled);
        EXPECT_FALSE(p.Panel2->Enabled);
        EXPECT_EQ(p.Panel2->BevelOuter.get(), bvNone);

        EXPECT_EQ(p.Label1->Caption.get(), "FLASH Data (1)+");
        EXPECT_FALSE(p.Panel3->Visible);
        // X 10.5 splits into "10" and "5"; the fraction drops its trailing zero and is padded with
        // a blank to two places. Y -20.25 gives "20" and "25", with the minus carried by the
        // checked box.
        EXPECT_EQ(p.MaskEdit2->Text.get(), "10    ");
        EXPECT_EQ(p.MaskEdit6->Text.get(), "5 ");
        EXPECT_EQ(p.MaskEdit3->Text.get(), "20    ");
        EXPECT_EQ(p.MaskEdit7->Text.get(), "25");
        EXPECT_TRUE(p.CheckBox2->Checked);
        EXPECT_EQ(p.MaskEdit4->Text.get(), "5       ");

        p.OKBtn->Click();
        EXPECT_EQ(p.ElementIndex, 2);
        EXPECT_EQ(p.Label1->Caption.get(), "LINE Data (2)-");
        EXPECT_TRUE(p.Panel3->Visible);
        EXPECT_EQ(p.MaskEdit12->Text.get(), "3     ");
        // The second end's X of 3.125 is rounded to two places, hence 13 and not 12.
        EXPECT_EQ(p.MaskEdit16->Text.get(), "13");
        EXPECT_EQ(p.MaskEdit13->Text.get(), "4     ");
        EXPECT_TRUE(p.CheckBox4->Checked);
        EXPECT_EQ(p.MaskEdit4->Text.get(), "        ");   // no net

        p.OKBtn->Click();
        EXPECT_EQ(p.Label1->Caption.get(), "OUTLINE Data (3)+");
        EXPECT_FALSE(p.Panel3->Visible);
        p.OKBtn->Click();
        EXPECT_EQ(p.Label1->Caption.get(), "XXXXXXXX (4)+");
        // While the search still delivers elements, OK must leave the result at mrNone, or the
        // modal loop would end early.
        EXPECT_EQ(p.ModalResult.get(), mrNone);
        p.OKBtn->Click();   // nothing left: the dialog closes
        EXPECT_EQ(p.ModalResult.get(), mrOk);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

TEST_F(PointFormTest, ShowsInMillimetresAndClosesAtOnceWhenAskPointFindsNoMore) {
    form.ElementData = MakeElement(BoardRecords::ImageKindLine, BoardRecords::ImageDark, 25.4f, 0, 0, 0, 3);
    // Unit 1 turns the stored 25.4 into 25.4 x 0.0254 = 0.64516, shown as "0" and "645". The masks
    // change with it, to four whole digits and three decimals.
    form.Unit = 1;
    Script::expectModal("PointForm", [](TForm& f) {
        auto& p = static_cast<TPointForm&>(f);
        EXPECT_TRUE(p.Panel3->Visible);
        EXPECT_EQ(p.MaskEdit2->EditMask.get(), "9999;1; ");
        EXPECT_EQ(p.MaskEdit16->EditMask.get(), "999;1; ");
        EXPECT_EQ(p.MaskEdit2->Text.get(), "0   ");
        EXPECT_EQ(p.MaskEdit6->Text.get(), "645");
        EXPECT_EQ(p.MaskEdit17->Text.get(), "0  ");
        // SearchFinds was not called here, so the very first OK has to end the dialog.
        p.OKBtn->Click();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

}  // namespace
