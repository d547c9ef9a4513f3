// The function bar beyond one button's tool mode: each button shows a
// picture of its tool, each page keeps its own mode, the two Check Parts ID
// toggles stay in step and redraw the board, and the pop-ups of its buttons
// offer their commands only while the points they work on are shown.
#include "platform/forms/Application.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/graphics/Bitmap.h"
#include "platform/script/Input.h"
#include "station/shell/Form1.h"
#include "station/view/ToolModes.h"
#include "tests/station/support/NavigationFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace BoardFixture;

// The board window's page switch: the notebook turns, then the main window
// is told.
void TurnToPage(int page) {
    Form1->Notebook2->PageIndex = page;
    Form1->SwitchToolPage();
}

class MainWindowFunctionBar : public ::testing::Test {
protected:
    // The page memory lives for the program: the next test finds its start values.
    void TearDown() override {
        ToolPageShown = 0;
        ToolModePage0 = ToolMode::ZoomIn;
        ToolModePage1 = ToolMode::ZoomIn2;
    }
};

TEST_F(MainWindowFunctionBar, EachPageKeepsItsOwnToolMode) {
    Application->CreateForm(Form1);
    ASSERT_EQ(Form1->Tag, ToolMode::ZoomIn);
    ASSERT_EQ(ToolPageShown, 0);

    // Normal Parts ID on page 0 also presses its button on page 1.
    Form1->NormalPartsIdEdit->Down = true;
    Form1->NormalPartsIdEdit->Click();
    EXPECT_TRUE(Form1->WireMap2->Down.get());
    EXPECT_EQ(Form1->Tag, ToolMode::NormalPartsId);

    TurnToPage(1);
    EXPECT_EQ(Form1->Tag, ToolMode::ZoomIn2) << "page 1 starts with its design mode";
    Form1->ClearWire2->Down = true;
    Form1->ClearWire2->Click();
    EXPECT_EQ(Form1->Tag, ToolMode::AddDelete2);
    TurnToPage(1);   // the page shown already: nothing changes
    EXPECT_EQ(Form1->Tag, ToolMode::AddDelete2);

    TurnToPage(0);
    EXPECT_EQ(Form1->Tag, ToolMode::NormalPartsId);
    TurnToPage(1);
    EXPECT_EQ(Form1->Tag, ToolMode::AddDelete2);
    EXPECT_EQ(ToolModePage0, ToolMode::NormalPartsId);
}

// What the screen shows for a control, pixel by pixel.
std::vector<TColor> ScreenFace(const TControl& control) {
    TBitmap shot;
    Script::screenPixels(control, &shot);
    std::vector<TColor> pixels;
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x) pixels.push_back(static_cast<TColor>(shot.Canvas->Pixels[x][y]));
    return pixels;
}

// Where two faces of one size differ.
int DifferentPixels(const std::vector<TColor>& a, const std::vector<TColor>& b) {
    int count = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) count += a[i] != b[i];
    return count;
}

// A button's picture: its face where it differs from a button without a
// picture on the same page in the same state (clNone elsewhere).
std::vector<TColor> PictureOf(TSpeedButton* button, TSpeedButton* blank) {
    blank->Down = button->Down.get();
    const std::vector<TColor> face = ScreenFace(*button);
    const std::vector<TColor> plain = ScreenFace(*blank);
    std::vector<TColor> picture(face.size(), clNone);
    for (std::size_t i = 0; i < std::min(face.size(), plain.size()); ++i)
        if (face[i] != plain[i]) picture[i] = face[i];
    return picture;
}

// A button of the bar's size and look without a picture, below the page's buttons.
TSpeedButton* BlankButtonOn(TWinControl* page, const TSpeedButton& like) {
    auto* blank = new TSpeedButton(Form1);
    blank->Parent = page;
    blank->SetBounds(like.Left, page->Height - like.Height - 2, like.Width, like.Height);
    blank->Flat = like.Flat.get();
    blank->GroupIndex = 99;
    blank->AllowAllUp = true;
    return blank;
}

// A picture of more than a few pixels: a tool, not a speck.
constexpr int kLeastPicturePixels = 40;

TEST_F(MainWindowFunctionBar, EveryButtonShowsAPictureOfItsOwnTool) {
    Application->CreateForm(Form1);
    Form1->Notebook2->Visible = true;
    Form1->Notebook2->Enabled = true;
    Form1->Show();
    Application->ProcessMessages();

    // The twelve tools of the first page, top to bottom.
    TSpeedButton* const tools[] = {Form1->WireMap1,    Form1->SMDWireMap1, Form1->WireCopy1, Form1->WireInsert1,
                                   Form1->ReverseWire1, Form1->ClearWire1, Form1->IndexLine1, Form1->SpeedWire1,
                                   Form1->AskPoint1,   Form1->Tcode1,      Form1->ShiftMap,  Form1->AnyZoomMap};
    TSpeedButton* blank = BlankButtonOn(Form1->Notebook2->Page(0), *Form1->Tcode1);
    std::vector<std::vector<TColor>> pictures;
    for (TSpeedButton* tool : tools) {
        SCOPED_TRACE(tool->Name.c_str());
        ASSERT_TRUE(tool->Visible.get());
        pictures.push_back(PictureOf(tool, blank));
        EXPECT_GE(std::count_if(pictures.back().begin(), pictures.back().end(), [](TColor c) { return c != clNone; }),
                  kLeastPicturePixels);
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_TRUE(pictures[i] != pictures[j]) << tools[i]->Name.c_str() << " looks like " << tools[j]->Name.c_str();

    // The pressed tool reads as pressed: its face, picture aside, changes
    // when another tool is chosen.
    const std::vector<TColor> pressed = ScreenFace(*Form1->Tcode1);
    Form1->SMDWireMap1->Down = true;
    ASSERT_FALSE(Form1->Tcode1->Down.get());
    const std::vector<TColor> raised = ScreenFace(*Form1->Tcode1);
    EXPECT_GE(DifferentPixels(pressed, raised), static_cast<int>(pressed.size()) / 4);
    Form1->Tcode1->Down = true;

    // The second page shows the first page's pictures for the same tools,
    // and pictures of its own for the parts-ID tools.
    Form1->Notebook2->PageIndex = 1;
    Application->ProcessMessages();
    TSpeedButton* secondBlank = BlankButtonOn(Form1->Notebook2->Page(1), *Form1->Tcode2);
    const struct { TSpeedButton* button; TSpeedButton* sameAs; } secondPage[] = {
        {Form1->WireMap2, nullptr},        {Form1->SMDWireMap2, Form1->SMDWireMap1},
        {Form1->WireCopy2, nullptr},       {Form1->ClearWire2, Form1->ClearWire1},
        {Form1->IndexLine2, Form1->IndexLine1}, {Form1->SpeedWire2, nullptr},
        {Form1->AskPoint2, Form1->AskPoint1},   {Form1->Tcode2, Form1->Tcode1},
    };
    std::vector<std::vector<TColor>> partsIdPictures;
    for (const auto& b : secondPage) {
        SCOPED_TRACE(b.button->Name.c_str());
        const std::vector<TColor> picture = PictureOf(b.button, secondBlank);
        EXPECT_GE(std::count_if(picture.begin(), picture.end(), [](TColor c) { return c != clNone; }),
                  kLeastPicturePixels);
        if (b.sameAs) {
            const auto original = std::find(std::begin(tools), std::end(tools), b.sameAs) - std::begin(tools);
            EXPECT_TRUE(picture == pictures[static_cast<std::size_t>(original)]) << "unlike " << b.sameAs->Name.c_str();
        } else {
            for (std::size_t i = 0; i < pictures.size(); ++i)
                EXPECT_TRUE(picture != pictures[i]) << "looks like " << tools[i]->Name.c_str();
            for (const std::vector<TColor>& other : partsIdPictures)
                EXPECT_TRUE(picture != other) << "looks like another parts-ID tool";
            partsIdPictures.push_back(picture);
        }
    }
    Form1->Notebook2->PageIndex = 0;
}

class MainWindowToggles : public NavigationTest {};

TEST_F(MainWindowToggles, ACheckPartsIdToggleMovesTheOtherAndRedrawsTheBoardOnce) {
    OpenAtHome();
    ShowActive();
    const int mode = Form1->Tag;
    for (TSpeedButton* clicked : {Form1->CheckPartsId, Form1->SpeedWire2, Form1->CheckPartsId}) {
        SCOPED_TRACE(clicked->Name.c_str());
        // A user's click on a toggle of group 10 flips it, then clicks.
        clicked->Down = !clicked->Down.get();
        clicked->Click();
        EXPECT_EQ(Form1->CheckPartsId->Down.get(), clicked->Down.get());
        EXPECT_EQ(Form1->SpeedWire2->Down.get(), clicked->Down.get());
        EXPECT_TRUE(Rendered());
        EXPECT_FALSE(window->CachesStale);
        EXPECT_EQ(Form1->Tag, mode) << "the toggles choose no tool";
    }
}

TEST_F(MainWindowToggles, ThePopupsOfferTheirCommandsOnlyForShownPoints) {
    OpenAtHome();
    ShowActive();
    const struct { TMenuItem* shown; TPopupMenu* popup; std::vector<TMenuItem*> offered; } menus[] = {
        {Form1->ShowPartData1, Form1->PopupMenu8, {Form1->DeleteNoPartId1}},
        {Form1->ShowAPSData1, Form1->RotMirFixture1, {Form1->RotateFixture1, Form1->MirrorFixture1}},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.shown->Name.c_str());
        const struct { bool checked; bool enabled; } states[] = {{true, true}, {false, true}, {true, false}};
        for (const auto& s : states) {
            m.shown->Checked = s.checked;
            m.shown->Enabled = s.enabled;
            m.popup->OnPopup(m.popup);
            for (TMenuItem* item : m.offered) EXPECT_EQ(item->Enabled.get(), s.checked && s.enabled);
        }
    }
}

}  // namespace
