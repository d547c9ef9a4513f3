// A copy of a form's client area as the screen shows it: the MDI area with
// its child and the child's paint box, without a display and without making
// the controls draw again.
#include "SampleForms.h"
#include "platform/forms/ClientAreaCopy.h"
#include "platform/forms/PaintBox.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Platform::Forms::BgrPicture;
using Platform::Forms::CopyClientArea;

// Differs from 0 and 255, the channel values of the lime and red the tests look for, so a byte
// that was never written can't pass for a copied one.
constexpr std::uint8_t kUntouched = 0x11;

// Channels stand in the order the rows hold them, blue first: lime is {0, 255, 0} and red is {0,
// 0, 255}.
struct Bgr {
    int blue, green, red;
    bool operator==(const Bgr&) const = default;
};

// Rows are packed without padding, three bytes to a pixel. In a picture 100 wide, pixel (50, 15)
// starts at byte (15 * 100 + 50) * 3 = 4650. The caller keeps x and y inside the picture, as
// nothing is checked here.
Bgr PixelOf(const std::vector<std::uint8_t>& rows, int width, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rows[i], rows[i + 1], rows[i + 2]};
}

class ClientAreaCopy : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(frame);
        frame->ToolPanel->Color = clLime;
        frame->Show();
        auto* child = new TChildForm(frame);
        box = new TPaintBox(child);
        box->Align = alClient;
        // Counts every draw, which is how a later test can tell a copy from a repaint. The fill
        // covers the whole box, so any point inside it must read red.
        box->OnPaint = [this](TObject*) {
            ++paints;
            box->Canvas->Brush->Color = clRed;
            box->Canvas->FillRect(box->ClientRect());
        };
        child->WindowState = wsMaximized;
        // Lets the maximizing and the first paint happen before the test body runs; the repaint
        // test needs a count above zero to start from.
        Application->ProcessMessages();
    }

    TFrameForm* frame = nullptr;
    TPaintBox* box = nullptr;
    int paints = 0;
};

TEST_F(ClientAreaCopy, HoldsThePanelAndTheMdiChildsPaintBoxAsShown) {
    const int width = frame->ClientWidth, height = frame->ClientHeight;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * 3 * height, kUntouched);
    ASSERT_TRUE(CopyClientArea(*frame, {rows.data(), width, height}));
    EXPECT_EQ(PixelOf(rows, width, width / 2, 15), (Bgr{0, 255, 0}));            // the tool panel
    EXPECT_EQ(PixelOf(rows, width, width / 2, height / 2), (Bgr{0, 0, 255}));    // the child's paint box
}

TEST_F(ClientAreaCopy, CopiesTheSmallerSizeAndLeavesTheRestOfThePicture) {
    const int clientWidth = frame->ClientWidth, clientHeight = frame->ClientHeight;
    const struct {
        const char* what;
        int width, height;
    } cases[] = {
        {"narrower and lower", clientWidth / 2, clientHeight / 2},
        {"wider and higher", clientWidth + 5, clientHeight + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(c.width) * 3 * c.height, kUntouched);
        ASSERT_TRUE(CopyClientArea(*frame, {rows.data(), c.width, c.height}));
        EXPECT_EQ(PixelOf(rows, c.width, c.width / 2 - 1, c.height / 2), (Bgr{0, 0, 255}));
        // The smaller picture lies wholly inside the client area, so it has no rest to look at.
        if (c.width <= clientWidth) continue;
        const Bgr untouched{kUntouched, kUntouched, kUntouched};
        // The three probes are the first column right of the client area, the last column at mid
        // height and the first row below. For a client area of 400 by 300 the picture is 405 by
        // 303, and they fall on (400, 0), (404, 151) and (0, 300).
        EXPECT_EQ(PixelOf(rows, c.width, clientWidth, 0), untouched);
        EXPECT_EQ(PixelOf(rows, c.width, c.width - 1, c.height / 2), untouched);
        EXPECT_EQ(PixelOf(rows, c.width, 0, clientHeight), untouched);
    }
}

TEST_F(ClientAreaCopy, IsNoExposeThatMakesThePaintBoxDrawAgain) {
    const int width = frame->ClientWidth, height = frame->ClientHeight;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * 3 * height);
    const int before = paints;
    ASSERT_GT(before, 0);
    ASSERT_TRUE(CopyClientArea(*frame, {rows.data(), width, height}));
    // A repaint the copy had asked for would still be waiting in the queue; without this call the
    // count would match even then.
    Application->ProcessMessages();
    EXPECT_EQ(paints, before);
}

TEST_F(ClientAreaCopy, NothingToCopyIsAFailure) {
    std::vector<std::uint8_t> rows(3 * 4 * 4);
    EXPECT_FALSE(CopyClientArea(*frame, {rows.data(), 0, 4}));
    EXPECT_FALSE(CopyClientArea(*frame, {rows.data(), 4, 0}));
    EXPECT_FALSE(CopyClientArea(*frame, {nullptr, 4, 4}));
    // Here the picture itself is good, 4 by 4 with room for its 48 bytes, and it is the form that
    // has no area left.
    frame->ClientHeight = 0;
    Application->ProcessMessages();
    EXPECT_FALSE(CopyClientArea(*frame, {rows.data(), 4, 4}));
}

}  // namespace
