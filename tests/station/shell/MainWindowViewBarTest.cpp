// The view bar's layout: the layer list or the key-in note panel takes the
// panel of the paint box it was dropped on (Window 1, Window 2 or the
// overview), the Layer Switch items choose what that panel shows, and the
// titles follow.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "station/shell/Form1.h"
#include "tests/station/support/NavigationFixture.h"

#include <gtest/gtest.h>

namespace {

using BoardFixture::NavigationTest;

class MainWindowViewBar : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        Form1->Show();
        Application->ProcessMessages();
    }
};

// The paint box, its panel and its title (none for the overview) of a placement.
struct PlacementControls {
    TPaintBox* box;
    TPanel* panel;
    TLabel* title;
};
PlacementControls PlaceOf(int placement) {
    if (placement == 0) return {Form1->PaintBox1, Form1->Panel4, Form1->Label1};
    if (placement == 1) return {Form1->PaintBox2, Form1->Panel2, Form1->Label2};
    return {Form1->ViewPaintBox1, Form1->Panel3, nullptr};
}

TEST_F(MainWindowViewBar, TheDropPlaceAndTheLayerSwitchChooseWhatEachPanelShows) {
    ASSERT_TRUE(Form1->ShowTitle1->Checked.get());
    TMenuItem* const switches[] = {Form1->ShowImage3, Form1->ShowLayerName3, Form1->ShowKeyinNote3};
    for (int placement : {0, 1, 2}) {
        const PlacementControls place = PlaceOf(placement);
        // The list dropped on the paint box of the placement, through the
        // box's own drag events.
        bool accepted = false;
        place.box->OnDragOver(place.box, Form1->CheckListBox1, 5, 5, dsDragMove, accepted);
        ASSERT_TRUE(accepted);
        place.box->OnDragDrop(place.box, Form1->CheckListBox1, 5, 5);
        EXPECT_EQ(Form1->CheckListBox1->Tag, placement);
        for (TMenuItem* chosen : switches) {
            SCOPED_TRACE(testing::Message() << "placement " << placement << ", " << chosen->Name.c_str());
            chosen->Click();
            const bool image = chosen == Form1->ShowImage3;
            const bool layers = chosen == Form1->ShowLayerName3;
            const bool notes = chosen == Form1->ShowKeyinNote3;
            for (TMenuItem* item : switches) EXPECT_EQ(item->Checked.get(), item == chosen);

            for (int other : {0, 1, 2}) {
                const PlacementControls p = PlaceOf(other);
                const bool shown = other != placement || image;
                EXPECT_EQ(p.box->Visible.get(), shown) << p.box->Name.c_str();
                if (p.title) {
                    EXPECT_EQ(p.title->Visible.get(), shown) << p.title->Name.c_str();
                }
            }
            EXPECT_EQ(Form1->CheckListBox1->Visible.get(), layers);
            EXPECT_EQ(Form1->KeyinNotePanel->Visible.get(), notes);
            if (layers) {
                EXPECT_EQ(Form1->CheckListBox1->Parent.get(), place.panel);
                EXPECT_EQ(Form1->CheckListBox1->Align.get(), alClient);
            }
            if (notes) {
                EXPECT_EQ(Form1->KeyinNotePanel->Parent.get(), place.panel);
                EXPECT_EQ(Form1->KeyinNotePanel->Align.get(), alClient);
            }
            EXPECT_FALSE(Form1->KeyinNotePanel->Enabled.get()) << "no board window";
        }
    }
    // Only a check-list box is taken.
    bool accepted = true;
    Form1->PaintBox1->OnDragOver(Form1->PaintBox1, Form1->PaintBox2, 5, 5, dsDragMove, accepted);
    EXPECT_FALSE(accepted);
}

TEST_F(MainWindowViewBar, WithoutTitlesTheLabelsStayHidden) {
    Form1->ShowTitle1->Click();
    ASSERT_FALSE(Form1->Label1->Visible.get());
    ASSERT_FALSE(Form1->Label2->Visible.get());
    Form1->ShowImage3->Click();
    Form1->ArrangeViews(0);
    EXPECT_TRUE(Form1->PaintBox1->Visible.get());
    EXPECT_FALSE(Form1->Label1->Visible.get());
    EXPECT_FALSE(Form1->Label2->Visible.get());
}

TEST_F(MainWindowViewBar, ASwitchAskedForWhileOneRunsIsIgnored) {
    // The list's resize as it takes its panel asks for another switch.
    int nested = 0;
    Form1->CheckListBox1->OnResize = [&](TObject*) {
        ++nested;
        Form1->ShowKeyinNote3->Click();
    };
    Form1->ShowLayerName3->Click();
    ASSERT_GT(nested, 0) << "the list was not resized";
    EXPECT_TRUE(Form1->ShowLayerName3->Checked.get());
    EXPECT_FALSE(Form1->ShowKeyinNote3->Checked.get());
    EXPECT_TRUE(Form1->CheckListBox1->Visible.get());
    EXPECT_FALSE(Form1->KeyinNotePanel->Visible.get());
    // Once it is over, the next switch runs.
    Form1->CheckListBox1->OnResize = nullptr;
    Form1->ShowKeyinNote3->Click();
    EXPECT_TRUE(Form1->KeyinNotePanel->Visible.get());
}

class MainWindowViewBarWithBoard : public NavigationTest {};

TEST_F(MainWindowViewBarWithBoard, TheNotePanelWorksOnlyWithABoardWindow) {
    OpenAtHome();
    ShowActive();
    Form1->ShowKeyinNote3->Click();
    EXPECT_TRUE(Form1->KeyinNotePanel->Enabled.get());
    // A zoom window's panel resized puts the board's picture back on the view.
    TPaintBox* view = window->PaintBox1;
    view->Canvas->Brush->Color = clGray;
    view->Canvas->FillRect(Rect(0, 0, view->Width, view->Height));
    ASSERT_EQ(PaintBoxPixel(100, 100), clGray);
    Form1->Panel4->Height = Form1->Panel4->Height + 20;
    EXPECT_EQ(PaintBoxPixel(100, 100), kTopColour);
    EXPECT_FALSE(Rendered()) << "a copy of the back buffer, not a full render";
}

}  // namespace
