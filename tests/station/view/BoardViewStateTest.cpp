// Two boards opened one after the other into the one board window: what the
// view and its tools kept for the first board (a measurement's rubber line, a
// shift's reference, the net pair drawn, the drag preview's slices, the align
// cross, the Ask Point sequence, what the overview follows) is gone when the
// second arrives, and a tool left halfway on the first does not finish on it;
// the answers a tool offers again stay for the next board.
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/ModalDriver.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/Timer.h"
#include "platform/script/Mouse.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/shell/Program.h"
#include "station/view/DeleteDataForm.h"
#include "station/view/PointForm.h"
#include "station/view/ShiftGesture.h"
#include "station/view/TimeSlices.h"
#include "station/view/ToolModes.h"
#include "station/view/ViewTransform.h"
#include "support/BoardFixture.h"
#include "tests/station/support/OpenedBoard.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::Line;
using BoardFixture::POINT_DATA;
using BoardFixture::WriteBoard;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;
using StationTest::OpenWithLayersOk;

// A board of three layers around (x0, y0): on the top layer a pad of net 1
// at the centre and two tiny pads at far corners for the extents, a trace of
// net 1 on the inner layer, a pad on the bottom layer; one APS point.
struct BoardPlace {
    float x0 = 0, y0 = 0;
    float PadX() const { return x0; }
    float PadY() const { return y0; }
    float PointX() const { return x0 + 1000; }
    float PointY() const { return y0 + 1000; }
};

void WriteThreeLayerBoard(const char* name, BoardPlace at) {
    Layer top{"TOP", LayerTypeSignalTop,
              {Flash({.x = at.x0 - 2000, .y = at.y0 - 2000, .halfX = 1}),
               Flash({.x = at.x0 + 2000, .y = at.y0 + 2000, .halfX = 1}),
               Flash({.x = at.PadX(), .y = at.PadY(), .halfX = 60, .net = 1})}};
    Layer inner{"INNER", LayerTypeSignalInner,
                {Line({.from = {at.x0 - 500, at.y0}, .to = {at.x0 + 500, at.y0}, .halfWidth = 10, .net = 1})}};
    Layer bottom{"BOTTOM", LayerTypeSignalBottom, {Flash({.x = at.x0, .y = at.y0 - 500, .halfX = 20, .net = 2})}};
    Board board{{top, inner, bottom}};
    board.aps = std::vector<POINT_DATA>{
        ApsPoint({.x = at.PointX(), .y = at.PointY(), .chnb = 1, .net = 1, .padHalfWidth = 40, .padHalfHeight = 40})};
    WriteBoard(Platform::NativePath((std::string("C:\\WinQrnX.qzl\\") + name).c_str()), board);
}

// Every look at the clock finds more than a slice's time gone, so each slice
// of a redrawn drag preview stops after its first stage.
class RushingClock final : public Platform::Clock {
public:
    std::uint64_t NowMs() override { return now_ += kDrawSliceMs + 1; }
    void SleepMs(std::uint32_t ms) override { now_ += ms; }
    std::time_t WallTime() override { return 0; }

private:
    std::uint64_t now_ = 0;
};

class BoardViewStateTest : public ::testing::Test {
protected:
    static constexpr BoardPlace kFirst{0, 0};
    static constexpr BoardPlace kSecond{20000, 30000};

    void SetUp() override {
        CreateStationForms();
        ASSERT_TRUE(ForceDirectories("C:\\"));
        Form1->Show();
        WriteThreeLayerBoard("ONE", kFirst);
        WriteThreeLayerBoard("TWO", kSecond);
        OpenWithLayersOk("C:\\WINQRNX.QZL\\ONE");
        ASSERT_NE(Form2, nullptr);
        ASSERT_EQ(Form2->LayerCount, 3);
        ASSERT_EQ(Form2->ApsCount, 1);
        Form1->ShowGerberImage1->Checked = true;
        Form1->ShowNet1->Checked = true;
        Form1->ShowAPSData1->Checked = false;
        Form1->ShowPartData1->Checked = false;
    }
    void TearDown() override {
        if (Form1 && Form1->DrawImageTimer) Form1->DrawImageTimer->Enabled = false;
        Platform::SetClock(std::make_unique<Platform::ManualClock>());
    }

    static TPoint PixelOf(float x, float y) {
        TPoint p;
        BoardToScreen(Form2, &p.x, &p.y, x, y);
        return p;
    }
    static void Click(TPoint p, int mode) {
        Form1->Tag = mode;
        Script::mouseDown(Form2->PaintBox1, mbLeft, p.x, p.y);
        Script::mouseUp(Form2->PaintBox1, mbLeft, p.x, p.y);
    }
    static void Move(TPoint p) { Script::mouseMove(Form2->PaintBox1, p.x, p.y); }

    // The next "Delete" dialog: checks the choices it offers, then chooses
    // `item` and `method` and presses OK, or Cancel.
    static void ExpectDeleteDialog(int offeredItem, int offeredMethod, int item, int method, bool ok) {
        Script::expectModal("DeleteDataForm", [=](TForm& f) {
            auto& dialog = static_cast<TDeleteDataForm&>(f);
            EXPECT_EQ(dialog.Item1->ItemIndex, offeredItem);
            EXPECT_EQ(dialog.Method1->ItemIndex, offeredMethod);
            dialog.Item1->ItemIndex = item;
            dialog.Method1->ItemIndex = method;
            (ok ? dialog.OKBtn : dialog.CancelBtn)->Click();
        });
    }
    // A region around the board's pad dragged with the Add/Delete tool.
    static void DragDeleteRegion(BoardPlace at) {
        const TPoint pad = PixelOf(at.PadX(), at.PadY());
        Form1->Tag = ToolMode::AddDelete;
        Script::mouseDown(Form2->PaintBox1, mbLeft, pad.x - 40, pad.y - 40);
        Script::mouseMove(Form2->PaintBox1, pad.x + 40, pad.y + 40, TShiftState{ssLeft});
        Script::mouseUp(Form2->PaintBox1, mbLeft, pad.x + 40, pad.y + 40);
        Form1->Tag = ToolMode::None;
    }
    // Adjust APS/Parts Size: checks the size it offers and types `typed`.
    static void AdjustPadSize(const AnsiString& offered, const AnsiString& typed) {
        Script::Expect<Script::InputCall>(
            Script::kInputBox, {},
            [offered, typed](Script::InputCall& call) {
                EXPECT_EQ(call.value, offered);
                call.value = typed;
                call.accepted = true;
            },
            "size");
        Form2->AdjustApsPartsSize1Click(Form2->AdjustApsPartsSize1);
    }
    // Answers that the tools offer again, given on the open board while no
    // point set is shown, so that they change nothing of it: the parts and
    // Delete (inside) in the "Delete" dialog, a pad size of 25.
    static void GiveToolAnswers(BoardPlace at) {
        ExpectDeleteDialog(TDeleteDataForm::ItemAps, TDeleteDataForm::MethodOutside, TDeleteDataForm::ItemParts,
                           TDeleteDataForm::MethodInside, true);
        DragDeleteRegion(at);
        AdjustPadSize("10", "25");
    }

    // Every tool that keeps something between events, used on the open board
    // as a user would; a measurement and a shift are left halfway.
    static void UseEveryTool(BoardPlace at) {
        const TPoint pad = PixelOf(at.PadX(), at.PadY());
        const TPoint point = PixelOf(at.PointX(), at.PointY());
        GiveToolAnswers(at);

        Click(pad, ToolMode::ShowNet);
        Script::expectModal("PointForm", [](TForm& f) { static_cast<TPointForm&>(f).OKBtn->Click(); });
        Click(pad, ToolMode::AskPoint);

        Form1->ShowAPSData1->Checked = true;
        Click(point, ToolMode::ShiftAps);
        Form2->AlignCross1Click(Form2->AlignCross1);
        Click(pad, ToolMode::Ruler);
        Move(TPoint(pad.x + 30, pad.y + 20));

        // The drag preview redrawn in slices, stopped after the first; the
        // release renders the view whole and the stages stay where they were.
        Form1->ImageFromScreen->Checked = false;
        Form1->Light1->Checked = false;
        Platform::SetClock(std::make_unique<RushingClock>());
        Form1->Tag = ToolMode::DragPan;
        Script::mouseDown(Form2->PaintBox1, mbLeft, pad.x, pad.y);
        Script::mouseMove(Form2->PaintBox1, pad.x + 40, pad.y, TShiftState{ssLeft});
        Script::mouseUp(Form2->PaintBox1, mbLeft, pad.x + 40, pad.y);
        Platform::SetClock(std::make_unique<Platform::ManualClock>());
        Form1->Tag = ToolMode::None;
    }
};

struct Piece {
    const char* name;
    std::function<bool(const BoardViewState&)> fresh;
};

template <class Part>
Piece PieceOf(const char* name, Part BoardViewState::*member) {
    return {name, [member](const BoardViewState& s) { return s.*member == BoardViewState{}.*member; }};
}

const Piece kPieces[] = {
    PieceOf("measure", &BoardViewState::measure),       PieceOf("shift", &BoardViewState::shift),
    PieceOf("align cross", &BoardViewState::alignCross), PieceOf("nets", &BoardViewState::nets),
    PieceOf("drag slices", &BoardViewState::slices),     PieceOf("ask point", &BoardViewState::askPoint),
    PieceOf("small views", &BoardViewState::smallViews),
};

TEST_F(BoardViewStateTest, EveryPieceTheToolsSetOnTheFirstBoardIsFreshOnTheSecond) {
    TForm2* window = Form2;
    for (const Piece& piece : kPieces) EXPECT_TRUE(piece.fresh(window->ViewState)) << piece.name << " at the start";

    UseEveryTool(kFirst);
    for (const Piece& piece : kPieces) EXPECT_FALSE(piece.fresh(window->ViewState)) << piece.name << " was used";
    ASSERT_TRUE(window->MeasurePending);
    ASSERT_EQ(window->ShiftState, ShiftStep::ReferenceChosen);

    OpenWithLayersOk("C:\\WINQRNX.QZL\\TWO");
    ASSERT_EQ(Form2, window) << "the window is reused";
    ASSERT_EQ(window->BoardFolder, "C:\\WINQRNX.QZL\\TWO");
    for (const Piece& piece : kPieces) EXPECT_TRUE(piece.fresh(window->ViewState)) << piece.name;
    EXPECT_FALSE(window->MeasurePending);
    EXPECT_FALSE(window->MeasureLineShown);
    EXPECT_EQ(window->ShiftState, ShiftStep::Idle);
    EXPECT_FALSE(window->ShiftAreaMode);
    EXPECT_FALSE(window->CancelShift1->Visible.get());
}

struct NextBoard {
    const char* name;
    std::function<void()> open;
};

class ToolAnswersOnTheNextBoard : public BoardViewStateTest, public ::testing::WithParamInterface<NextBoard> {};

// The answers given on the first board are offered again on the next one,
// whether it replaces the first in its window or opens after File > Close:
// the "Delete" dialog with the parts and Delete (inside), the pad size 25.
TEST_P(ToolAnswersOnTheNextBoard, AreTheLastGivenOnTheFirst) {
    GiveToolAnswers(kFirst);
    GetParam().open();
    ASSERT_NE(Form2, nullptr);
    ASSERT_EQ(Form2->BoardFolder, "C:\\WINQRNX.QZL\\TWO");

    ExpectDeleteDialog(TDeleteDataForm::ItemParts, TDeleteDataForm::MethodInside, TDeleteDataForm::ItemAps,
                       TDeleteDataForm::MethodOutside, false);
    DragDeleteRegion(kSecond);
    AdjustPadSize("25", "0");
    EXPECT_FALSE(Form2->ApsChanged || Form2->PartsChanged);

    // A cancelled dialog keeps the answers it offered.
    ExpectDeleteDialog(TDeleteDataForm::ItemParts, TDeleteDataForm::MethodInside, TDeleteDataForm::ItemParts,
                       TDeleteDataForm::MethodInside, false);
    DragDeleteRegion(kSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ToolAnswersOnTheNextBoard,
    ::testing::Values(NextBoard{"InTheSameWindow", [] { OpenWithLayersOk("C:\\WINQRNX.QZL\\TWO"); }},
                      NextBoard{"AfterFileClose",
                                [] {
                                    Form2->CloseFile1Click(Form2->CloseFile1);
                                    Application->ProcessMessages();
                                    ASSERT_EQ(Form2, nullptr);
                                    OpenWithLayersOk("C:\\WINQRNX.QZL\\TWO");
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardViewStateTest, AShiftOrAMeasurementLeftHalfwayDoesNotFinishOnTheSecondBoard) {
    UseEveryTool(kFirst);
    OpenWithLayersOk("C:\\WINQRNX.QZL\\TWO");

    // A shift click beside the point chooses nothing: the first board's
    // reference does not move the second board's points.
    Form1->ShowAPSData1->Checked = true;
    Click(PixelOf(kSecond.PointX() - 300, kSecond.PointY()), ToolMode::ShiftAps);
    EXPECT_EQ(Form2->ShiftState, ShiftStep::Idle);
    ASSERT_EQ(Form2->ApsCount, 1);
    EXPECT_EQ(Form2->ApsPoints[0].X, kSecond.PointX());
    EXPECT_EQ(Form2->ApsPoints[0].Y, kSecond.PointY());
    EXPECT_FALSE(Form2->ApsChanged);

    // A ruler click starts a measurement of its own: no report of a distance
    // from a start on the first board.
    const TPoint pad = PixelOf(kSecond.PadX(), kSecond.PadY());
    Click(pad, ToolMode::Ruler);
    EXPECT_TRUE(Form2->MeasurePending);
    float x, y;
    ScreenToBoard(Form2, pad.x, pad.y, &x, &y);
    EXPECT_EQ(Form2->MeasureStartX, x);
    EXPECT_EQ(Form2->MeasureStartY, y);
}

}  // namespace
