// Shift Any Map and Zoom Any Map: the preview while the button is held (the
// screen picture moved or scaled, or the layers redrawn in time slices that
// the drawing timer carries on) and the view set and rendered at the release.
#include "platform/forms/Application.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/Timer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/system/types/Clock.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "station/view/Renderer.h"
#include "station/view/TimeSlices.h"
#include "station/view/ToolModes.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/GestureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::GestureTest;
using BoardFixture::Layer;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kLayers = 6;
// The colour of the first layer in a drag preview. It differs from all the layer colours, so a
// pixel tells a preview from a full render.
constexpr TColor kGrey = static_cast<TColor>(0x00808080);
// Layer j has a pad at (PadX(j), kPadY), its own colour.
constexpr float kPadY = 300;
// The pads lie at X 100, 200 and so on to 600. With a half width of 20 they never touch, so one
// pixel at a pad's centre identifies its layer.
constexpr float PadX(int layer) { return 100.0f + 100.0f * static_cast<float>(layer); }
constexpr TColor kLayerColours[kLayers] = {clLime, clRed, clBlue, clYellow, clFuchsia, clAqua};

// The layers whose files were read since the last look, each put back at
// its start so that the next read shows again.
std::vector<int> TakeLayerReads(TForm2& form) {
    // A file position other than 0 is the only sign of a read. Several reads of one layer between
    // two looks count once, and layers found in the same look come out by index, not in the order
    // they were read.
    std::vector<int> read;
    for (int j = 0; j < form.LayerCount; ++j) {
        if (form.LayerFile[j].IsOpen() && form.LayerFile[j].Position() != 0) {
            read.push_back(j);
            form.LayerFile[j].Seek(0);
        }
    }
    return read;
}

// A clock that moves 30 ms for each layer file read: drawing a layer from its
// file takes that long. It keeps the layers in the order it saw them read.
class LayerDrawClock final : public Platform::Clock {
public:
    static constexpr std::uint64_t kMsPerLayer = 30;
    explicit LayerDrawClock(TForm2& form) : form_(form) {}
    // Asking for the time is what books the reads. After one layer the clock goes from 1000 to
    // 1030, after the next to 1060. The order in `drawn` is the true one only if the drawing code
    // asks after each layer.
    std::uint64_t NowMs() override {
        for (int layer : TakeLayerReads(form_)) {
            drawn.push_back(layer);
            now_ += kMsPerLayer;
        }
        return now_;
    }
    void SleepMs(std::uint32_t ms) override { now_ += ms; }
    std::time_t WallTime() override { return 0; }

    // The tests clear this between steps, so that each comparison covers the reads of one move,
    // tick or release.
    std::vector<int> drawn;

private:
    // The window has to outlive the clock, or the clock must be replaced before the window goes,
    // since each NowMs goes through its files.
    TForm2& form_;
    std::uint64_t now_ = 1000;
};

class DragView : public GestureTest {
protected:
    void SetUp() override {
        GestureTest::SetUp();
        Application->CreateForm(ParaForm);
    }
    void TearDown() override {
        // The timer and the clock go before the base class tears down: a LayerDrawClock asked for
        // the time after the window is gone would look at files that no longer exist.
        if (Form1 && Form1->DrawImageTimer) Form1->DrawImageTimer->Enabled = false;
        Platform::SetClock(std::make_unique<Platform::ManualClock>());
        GestureTest::TearDown();
    }

    // A board of kLayers layers on an 800 x 600 paint box showing board
    // X 0..800, Y 0..600 at one unit per pixel, rendered once, in `mode`.
    void OpenLayers(int mode) {
        Board board;
        for (int j = 0; j < kLayers; ++j) {
            // Only layer 0 is a top layer; the others, the last one included, are inner layers.
            Layer layer{"L" + std::to_string(j), j == 0 ? LayerTypeSignalTop : LayerTypeSignalInner, {}};
            layer.records.push_back(Flash({.x = PadX(j), .y = kPadY, .halfX = 20}));
            board.layers.push_back(layer);
        }
        OpenSized(board, 800, 600);
        Form1->Tag = mode;
    }

    // Shown as the active board window, so that the drawing timer's ticks
    // reach it.
    void OpenSized(const Board& board, float extentX, float extentY) {
        OpenWindow("DRAGVIEW", board);
        Form1->Show();
        window->Show();
        Application->ProcessMessages();
        // The ticks act on the active child window, so without this the slice tests would fail for
        // the wrong reason. A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(Form1->ActiveMDIChild.get(), window);
        // Alignment has to be off first, or the parent's layout would override the bounds set
        // next.
        window->PaintBox1->Align = alNone;
        window->PaintBox1->SetBounds(0, 0, kWidth, kHeight);
        window->Color = clBlack;
        // All six colours are set even for a board of one layer. The first layer's colour is also
        // kept in FirstLayerColor, which is set to match.
        for (int j = 0; j < kLayers; ++j) window->LayerColor[j] = kLayerColours[j];
        window->FirstLayerColor = kLayerColours[0];
        ASSERT_EQ(window->OpenGerberImage(), static_cast<int>(board.layers.size()));
        window->ViewWidth = kWidth;
        window->ViewHeight = kHeight;
        window->ViewHalfWidth = kWidth / 2;
        window->ViewHalfHeight = kHeight / 2;
        window->ViewWindow[ViewMinX] = window->ViewWindow[ViewMinY] = 0;
        window->ViewWindow[ViewMaxX] = extentX;
        window->ViewWindow[ViewMaxY] = extentY;
        // Takes the scale from the window and size set above, so it must follow them: 800 units
        // over 800 pixels give 1, 8000 units give 10.
        FitViewScale(window);
        window->AtHomeView = false;
        // Light mode limits the layers that are drawn; the tests that want it switch it on after
        // this first render.
        Form1->Light1->Checked = false;
        DrawBoard(window);
    }

    LayerDrawClock& UseLayerClock() {
        auto clock = std::make_unique<LayerDrawClock>(*window);
        // SetClock takes ownership, so the reference is taken before the move. It dangles as soon
        // as another clock is set.
        LayerDrawClock& kept = *clock;
        Platform::SetClock(std::move(clock));
        // Rewinds the files that the first render has read. Otherwise the first look at the time
        // would book 30 ms for each of them and list them as drawn.
        TakeLayerReads(*window);
        return kept;
    }

    static bool TimerOn() { return Form1->DrawImageTimer->Enabled.get(); }
    // Calls the handler directly, so the slices advance exactly when a test says so. It does not
    // look at Enabled; tests that care check TimerOn themselves.
    static void Tick() { Form1->DrawImageTimerTimer(Form1->DrawImageTimer); }
    // Takes pixels of the paint box, while ShownAt takes board coordinates and follows the current
    // view.
    TColor Shown(int x, int y) const { return window->PaintBox1->SurfacePixel(x, y); }
    TColor ShownAt(float x, float y) const { return PaintBoxPixel(x, y); }
    // Row by row from the top: pixel (x, y) is at y * kWidth + x.
    std::vector<TColor> Picture() const {
        std::vector<TColor> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(Shown(x, y));
        return pixels;
    }
};

// --- drag-zoom: the scale of the preview and of the release -----------------

struct ZoomCase {
    const char* name;
    int dx, dy;
    // The expected board units per pixel, starting from 10: a smaller number is a zoom in, a
    // larger one a zoom out.
    float scale;
};

// Lets a failing case print its name instead of its raw bytes.
void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.name; }

class DragZoomScale : public DragView, public ::testing::WithParamInterface<ZoomCase> {};

// Board 0..8000 x 0..6000 at 10 units per pixel; the press is at the middle.
TEST_P(DragZoomScale, PreviewAndReleaseScaleAboutTheUnchangedCentre) {
    const ZoomCase& c = GetParam();
    Layer top{"TOP", LayerTypeSignalTop, {Flash({.x = 4000, .y = 3000, .halfX = 200})}};
    OpenSized(Board{{top}}, 8000, 6000);
    Form1->Tag = ToolMode::DragZoom;
    ASSERT_FLOAT_EQ(window->ViewScale, 10);
    const float centreX = window->ViewWindow[ViewCentreX];
    const float centreY = window->ViewWindow[ViewCentreY];

    // For a drag of 400 to the right, q = 0.5 x 8 + 1 = 5, trunc(400 / 5) = 80 and A = 320. The
    // factor is 80 / 400 = 0.2, and the scale goes from 10 to 2.
    Press(400, 300);
    Move(400 + c.dx, 300 + c.dy);
    const float tolerance = c.scale * 1e-5f;
    EXPECT_NEAR(window->ViewScale, c.scale, tolerance) << "the preview";
    // If the factor were applied to the scale already previewed, the 400 pixel drag would now give
    // 0.4 instead of 2.
    Move(400 + c.dx, 300 + c.dy);
    EXPECT_NEAR(window->ViewScale, c.scale, tolerance) << "a second move starts again from the press";
    Release(400 + c.dx, 300 + c.dy);
    EXPECT_NEAR(window->ViewScale, c.scale, tolerance);
    EXPECT_FLOAT_EQ(window->ViewWindow[ViewCentreX], centreX);
    EXPECT_FLOAT_EQ(window->ViewWindow[ViewCentreY], centreY);
    EXPECT_FALSE(window->AtHomeView);
    EXPECT_FALSE(TimerOn());
    // The pad sits at the centre of the view, so it stays under the same pixel at every scale
    // tried.
    EXPECT_EQ(ShownAt(4000, 3000), kLayerColours[0]) << "rendered in the layer's own colour";
}

// q = |(dx / 800 - dy / 600) x 8| + 1; A = trunc(400 - trunc(400 / q));
// the scale is multiplied (in) or divided (out) by (400 - A) / 400.
INSTANTIATE_TEST_SUITE_P(
    Drags, DragZoomScale,
    ::testing::Values(ZoomCase{"RightByHalfTheWidthZoomsInFive", 400, 0, 2},
                      ZoomCase{"ZeroLengthKeepsTheScale", 0, 0, 10},
                      ZoomCase{"UpByHalfTheHeightZoomsIn", 0, -300, 2},
                      ZoomCase{"LeftByHalfTheWidthZoomsOut", -400, 0, 50},
                      // q = 3: trunc(400 / 3) = 133, A = 267, factor 0.3325.
                      ZoomCase{"DownZoomsOut", 0, 150, 10 / 0.3325f},
                      // q = 1.96: trunc(400 / 1.96) = 204, A = 196, factor 0.51 (not 1 / 1.96).
                      ZoomCase{"TruncationsOfAAndE", 96, 0, 5.1f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragView, AZoomOutFarBeyondASmallWindowKeepsAFiniteScale) {
    Layer top{"TOP", LayerTypeSignalTop, {Flash({.x = 10, .y = 10, .halfX = 2})}};
    OpenSized(Board{{top}}, 800, 600);
    // Half the width is now 10 pixels, small enough for trunc(10 / q) to reach 0 once q is above
    // 10.
    window->PaintBox1->SetBounds(0, 0, 20, 20);
    Form1->Tag = ToolMode::DragZoom;
    Press(10, 10);
    // q = 3000 / 20 x 8 + 1 = 1201: no whole pixel of the 10 kept; one is.
    Move(-2990, 10);
    Release(-2990, 10);
    const float scale = window->PanSavedScale;
    // With A = 10 the factor would be 0 and the scale would be divided by zero. Keeping one pixel
    // makes A = 9, and dividing by 0.1 gives ten times the saved scale.
    EXPECT_FLOAT_EQ(window->ViewScale, scale * 10) << "the factor is (10 - 9) / 10";
}

// --- drag-pan: the board follows the mouse -----------------------------------

struct PanCase {
    const char* name;
    // 1 is the plain direction; the cases use both 0 and -1 for a mirrored one.
    int flipX, flipY;
};

void PrintTo(const PanCase& c, std::ostream* os) { *os << c.name; }

class DragPanFollows : public DragView, public ::testing::WithParamInterface<PanCase> {};

TEST_P(DragPanFollows, ThePadUnderThePressLiesUnderTheRelease) {
    const PanCase& c = GetParam();
    OpenLayers(ToolMode::DragPan);
    window->ViewFlipX = c.flipX;
    window->ViewFlipY = c.flipY;
    // The flips are set after the board was opened and drawn, so the view is fitted and rendered
    // again before the pad is looked for.
    FitViewScale(window);
    DrawBoard(window);
    int px, py;
    BoardToScreen(window, &px, &py, PadX(0), kPadY);
    ASSERT_EQ(Shown(px, py), kLayerColours[0]);
    // The target lies towards the other half, so it stays on the paint box in a mirrored view too:
    // a pad at 100 is dragged to 270, one near 700 to about 530.
    const int rx = px < kWidth / 2 ? px + 170 : px - 170;
    const int ry = py - 90;
    ASSERT_NE(Shown(rx, ry), kLayerColours[0]);

    Press(px, py);
    // A stop on the way, in another direction. The final position must depend only on the press
    // and the last point, not on the sum of the moves.
    Move(px + 60, py + 20);
    Move(rx, ry);
    // No tick is needed here: without the layer clock no 30 ms are booked per layer, so the move
    // gets through all the stages at once.
    EXPECT_EQ(Shown(rx, ry), kGrey) << "the preview shows the first layer grey under the mouse";
    Release(rx, ry);
    int qx, qy;
    BoardToScreen(window, &qx, &qy, PadX(0), kPadY);
    // The view works in whole pixels, so the pad may land one pixel beside the mouse.
    EXPECT_LE(std::abs(qx - rx), 1);
    EXPECT_LE(std::abs(qy - ry), 1);
    EXPECT_EQ(Shown(rx, ry), kLayerColours[0]);
    // The grey is for the preview only. If it were left in FirstLayerColor, later renders would
    // show the first layer grey.
    EXPECT_EQ(window->FirstLayerColor, kLayerColours[0]);
    EXPECT_FLOAT_EQ(window->ViewScale, window->PanSavedScale);
    EXPECT_FALSE(window->AtHomeView);
}

INSTANTIATE_TEST_SUITE_P(Views, DragPanFollows,
                         ::testing::Values(PanCase{"Plain", 1, 1}, PanCase{"MirroredX", 0, 1},
                                           PanCase{"MirroredBoth", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragView, AReleaseWithoutAPressChangesNothing) {
    OpenLayers(ToolMode::DragPan);
    const std::vector<float> before = Window();
    const float scale = window->ViewScale;
    const std::vector<TColor> shown = {Shown(100, 300), Shown(500, 300), Shown(10, 10)};
    for (int mode : {ToolMode::DragPan, ToolMode::DragZoom}) {
        Form1->Tag = mode;
        Release(300, 200);
        // The release methods are also called directly, with an end point that would mean a
        // movement if a press had come before it.
        window->DragEndX = 500;
        if (mode == ToolMode::DragPan) window->DragPanRelease();
        else window->DragZoomRelease();
    }
    EXPECT_EQ(window->PanScreenImage, nullptr);
    EXPECT_EQ(Window(), before);
    EXPECT_EQ(window->ViewScale, scale);
    EXPECT_EQ((std::vector<TColor>{Shown(100, 300), Shown(500, 300), Shown(10, 10)}), shown);
}

// --- the screen picture moved or scaled --------------------------------------

TEST_F(DragView, FromTheScreenAPanMovesThePictureInItsFrameAndReadsNoLayer) {
    OpenLayers(ToolMode::DragPan);
    Form1->ImageFromScreen->Checked = true;
    const LayerDrawClock& clock = UseLayerClock();
    // Taken before the press, as the reference that each pixel of the moved picture is traced back
    // to.
    const std::vector<TColor> before = Picture();
    Press(200, 200);
    Move(230, 180);
    Move(250, 240);
    // The offset from the press at (200, 200) to the last move at (250, 240). The first move must
    // leave no trace.
    const int dx = 50, dy = 40;
    // clBtnFace is a system colour index; it has to be turned into RGB to compare with a pixel.
    const TColor frame = ColorToRGB(clBtnFace);
    // The frame's pen of width 3 lies across the moved picture's edges.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    const auto within = [](int a, int high) { return a >= -2 && a <= high + 2; };
    // Every ninth pixel both ways gives about 6000 samples instead of 480000. The step does not
    // divide the pad spacing, so the samples fall at varying places on the pads.
    for (int y = 0; y < kHeight; y += 9) {
        for (int x = 0; x < kWidth; x += 9) {
            // Shifts the pixel back to where it was in the picture before the drag. Whatever falls
            // outside that picture must be background.
            const int fx = x - dx, fy = y - dy;
            const bool inside = fx >= 0 && fy >= 0 && fx < kWidth && fy < kHeight;
            const bool onFrame = ((near(fx, 0) || near(fx, kWidth)) && within(fy, kHeight)) ||
                                 ((near(fy, 0) || near(fy, kHeight)) && within(fx, kWidth));
            if (onFrame) continue;
            const TColor expected = inside ? before[fy * kWidth + fx] : clBlack;
            ASSERT_EQ(Shown(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(Shown(dx, 300), frame);
    EXPECT_EQ(Shown(400, dy), frame);
    // Called only to make the clock look at the files; a read made since its last look would
    // otherwise go unnoticed.
    GetTickCount();
    EXPECT_TRUE(clock.drawn.empty()) << "no layer file is read while dragging";
    Release(250, 240);
    EXPECT_EQ(ShownAt(PadX(1), kPadY), kLayerColours[1]) << "the release draws every layer";
    int px, py;
    BoardToScreen(window, &px, &py, PadX(0), kPadY);
    // At one unit per pixel the first pad moves from (100, 300) to (150, 340), exactly the offset
    // of the drag.
    EXPECT_EQ(px, 100 + dx);
    EXPECT_EQ(py, 300 + dy);
}

TEST_F(DragView, FromTheScreenAZoomStretchesTheMiddleOrShrinksThePictureIntoAFrame) {
    OpenLayers(ToolMode::DragZoom);
    Form1->ImageFromScreen->Checked = true;
    const LayerDrawClock& clock = UseLayerClock();
    const std::vector<TColor> before = Picture();
    Press(400, 300);
    // q = 3: R = (267, 200) to (533, 400), stretched over the paint box.
    Move(600, 300);
    EXPECT_EQ(Shown(400, 300), before[300 * kWidth + 400]);
    // The pad at X 300 belongs to layer 2 and lies 100 pixels left of the middle: far enough to
    // show the stretch, yet inside R.
    const TColor middlePad = before[300 * kWidth + 300];
    ASSERT_EQ(middlePad, kLayerColours[2]);
    EXPECT_EQ(Shown(100, 300), middlePad) << "the pad at 300 shows three times as far from the middle";
    // Out by q = 3: the whole picture in R with its frame.
    Move(200, 300);
    // Shrunk by three, the pad's 100 pixels from the middle become 33, so it shows at X 367.
    EXPECT_EQ(Shown(400 - 100 / 3, 300), middlePad);
    EXPECT_EQ(Shown(267, 300), ColorToRGB(clBtnFace));
    EXPECT_EQ(Shown(400, 200), ColorToRGB(clBtnFace));
    EXPECT_EQ(Shown(100, 300), clBlack);
    GetTickCount();
    EXPECT_TRUE(clock.drawn.empty()) << "no layer file is read while dragging";
    Release(200, 300);
}

// --- the redrawn preview in time slices --------------------------------------

TEST_F(DragView, SlicesEndAfterTheLayerThatPassesFiftyMsAndTheTimerGoesOn) {
    OpenLayers(ToolMode::DragPan);
    LayerDrawClock& clock = UseLayerClock();
    Press(300, 300);
    Move(350, 300);
    // Bottom buffer, then layers 4 (30 ms) and 3 (60 ms): the slice ends.
    EXPECT_EQ(clock.drawn, (std::vector<int>{4, 3}));
    // The stage and layer say where the next tick takes up the work: layers 4 and 3 are done, 2
    // comes next.
    EXPECT_EQ(window->ViewState.slices.stage, 2);
    EXPECT_EQ(window->ViewState.slices.layer, 2);
    EXPECT_TRUE(TimerOn());
    // The slice has ended halfway, yet the real colour must be in place, because other drawing may
    // happen before the next tick.
    EXPECT_EQ(window->FirstLayerColor, kLayerColours[0]);
    // Layer 5 is shown although its file was not read: it comes from a buffer, which is why
    // `drawn` starts at 4.
    EXPECT_EQ(ShownAt(PadX(5), kPadY), kLayerColours[5]) << "the bottom buffer";
    EXPECT_EQ(ShownAt(PadX(4), kPadY), kLayerColours[4]);
    EXPECT_EQ(ShownAt(PadX(2), kPadY), clBlack) << "not drawn yet";

    clock.drawn.clear();
    Tick();
    // Each slice has its own 50 ms. Layer 2 brings it to 30 and layer 1 to 60, which ends it with
    // only the first layer left.
    EXPECT_EQ(clock.drawn, (std::vector<int>{2, 1})) << "the tick goes on where the slice stopped";
    EXPECT_EQ(window->ViewState.slices.stage, 3);
    EXPECT_TRUE(TimerOn());
    EXPECT_EQ(ShownAt(PadX(1), kPadY), kLayerColours[1]);
    EXPECT_EQ(ShownAt(PadX(0), kPadY), clBlack);

    clock.drawn.clear();
    Tick();
    EXPECT_TRUE(clock.drawn.empty());
    EXPECT_EQ(window->ViewState.slices.stage, kDrawStagesDone);
    EXPECT_FALSE(TimerOn());
    // The first layer appears without a file read, as the empty list above shows.
    EXPECT_EQ(ShownAt(PadX(0), kPadY), kGrey) << "the first layer is previewed grey";
    EXPECT_EQ(window->FirstLayerColor, kLayerColours[0]);
    for (int j = 1; j < kLayers; ++j) EXPECT_EQ(ShownAt(PadX(j), kPadY), kLayerColours[j]) << j;

    // A new move draws from the first stage again, on the moved view.
    clock.drawn.clear();
    Move(300, 350);
    EXPECT_EQ(clock.drawn, (std::vector<int>{4, 3}));
    EXPECT_EQ(window->ViewState.slices.stage, 2);
    EXPECT_EQ(ShownAt(PadX(4), kPadY), kLayerColours[4]);
    // The press was at (300, 300), so the drag is now 0 across and 50 down. Pad 3 shows at (400,
    // 350), with nothing left of the earlier 50 to the right.
    EXPECT_EQ(Shown(400, 350), kLayerColours[3]) << "layer 3's pad followed the mouse down";
    // Comes while the stages are unfinished and the timer is running, so the release has to stop
    // it itself.
    Release(300, 350);
    EXPECT_FALSE(TimerOn()) << "the release stops the slices";
}

TEST_F(DragView, ANewMoveRestartsTheStagesFromTheSavedView) {
    OpenLayers(ToolMode::DragZoom);
    LayerDrawClock& clock = UseLayerClock();
    Press(400, 300);
    Move(500, 300);
    Tick();
    ASSERT_EQ(window->ViewState.slices.stage, 3);
    clock.drawn.clear();
    Move(450, 300);
    // Stage 3 had been reached, where layers 4 to 1 were done. Reading 4 and 3 again shows that
    // the new move started over instead of going on.
    EXPECT_EQ(clock.drawn, (std::vector<int>{4, 3}));
    EXPECT_EQ(window->ViewState.slices.stage, 2);
    EXPECT_EQ(window->ViewState.slices.layer, 2);
}

struct LightCase {
    const char* name;
    int side;
    // The layer counts entered in the ParaForm boxes for the two sides. The 9 in the last case is
    // more than the board's six layers.
    int topShown, bottomShown;
    // In the order the preview reads them. The first layer is never listed, as it is shown without
    // reading its file.
    std::vector<int> streamed;
};

void PrintTo(const LightCase& c, std::ostream* os) { *os << c.name; }

class LightModeSlices : public DragView, public ::testing::WithParamInterface<LightCase> {};

TEST_P(LightModeSlices, StreamTheLayersOfTheViewedSideOnly) {
    const LightCase& c = GetParam();
    OpenLayers(ToolMode::DragPan);
    Form1->Light1->Checked = true;
    ParaForm->TopLayerCbBox2->Text = std::to_string(c.topShown).c_str();
    ParaForm->BotLayerCbBox2->Text = std::to_string(c.bottomShown).c_str();
    window->Side = c.side;
    LayerDrawClock& clock = UseLayerClock();
    Press(300, 300);
    Move(310, 300);
    while (TimerOn()) Tick();
    // The timer goes off when the stages are done, which ends the loop above; the list then covers
    // the move and all its ticks.
    EXPECT_EQ(clock.drawn, c.streamed);
    EXPECT_EQ(window->ViewState.slices.stage, kDrawStagesDone);
    EXPECT_EQ(ShownAt(PadX(0), kPadY), kGrey);
    if (c.streamed.empty()) {
        EXPECT_EQ(ShownAt(PadX(5), kPadY), clBlack) << "no bottom buffer in Light mode";
    }
    // The full render at the release streams the same layers.
    clock.drawn.clear();
    Release(310, 300);
    // The full render may take the layers in another order, so both lists are sorted and only
    // their contents compared.
    std::vector<int> rendered = clock.drawn, streamed = c.streamed;
    std::sort(rendered.begin(), rendered.end());
    std::sort(streamed.begin(), streamed.end());
    EXPECT_EQ(rendered, streamed);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, LightModeSlices,
    ::testing::Values(LightCase{"OneLayerStreamsNone", 1, 1, 4, {}},
                      LightCase{"TopThreeStreamsTwoAndOne", 1, 3, 1, {2, 1}},
                      LightCase{"BottomThreeStreamsFromTheLast", 0, 1, 3, {3, 4}},
                      LightCase{"BottomAllEndsOnTheLastLayer", 0, 1, 9, {5, 1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the drawing timer without its board window ------------------------------

TEST_F(DragView, ATickAfterTheBoardWindowClosedStopsTheTimer) {
    OpenLayers(ToolMode::DragPan);
    Form1->Show();
    window->Show();
    Application->ProcessMessages();
    ASSERT_EQ(Form1->ActiveMDIChild.get(), window);
    // Without the layer clock the move would finish all the stages and leave no timer running for
    // the tick to stop.
    UseLayerClock();
    Press(300, 300);
    Move(350, 300);
    ASSERT_TRUE(TimerOn());
    Platform::SetClock(std::make_unique<Platform::ManualClock>());   // it looks at the window's files
    delete window;
    // The window is already deleted, so the fixture must not be left with a pointer to it.
    window = nullptr;
    Tick();
    EXPECT_FALSE(TimerOn());
}

TEST_F(DragView, ATickOnABoardWindowWithoutPreviewBitmapsStopsTheTimerAndDrawsNothing) {
    OpenLayers(ToolMode::DragPan);
    Form1->Show();
    window->Show();
    Application->ProcessMessages();
    ASSERT_EQ(Form1->ActiveMDIChild.get(), window);
    const std::vector<TColor> before = Picture();
    // Puts the view into the middle of a preview by hand. No press came first, so the bitmaps that
    // a drag prepares do not exist.
    window->ViewState.slices.stage = 1;
    Form1->DrawImageTimer->Enabled = true;
    Tick();
    EXPECT_FALSE(TimerOn());
    EXPECT_EQ(Picture(), before);
}

}  // namespace
