// Board Copy and Area Copy on the sample board: the layers written as the
// dialog left it, the one-pass modes, and the runs that write nothing.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/system/text/StringList.h"
#include "station/shell/Form1.h"
#include "station/view/MouseTools.h"
#include "station/view/MultiBoard.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/LayerRecords.h"
#include "tests/station/support/Retype.h"
#include "tests/station/support/SampleBoard.h"
#include "tests/support/NativeFile.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using BoardFixture::BoardWindowTest;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::LayerRecords;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageShapeMask;
using BoardRecords::ShapeDeleted;
using StationTest::Retype;

// Deleted records stay in a layer's file with a marked shape. The expected counts leave them out,
// since a run is expected to write only the kept ones.
bool Kept(const IMAGE_OBJ_DATA& r) { return (r.Shape & ImageShapeMask) != ShapeDeleted; }

// Each test drives MultiBoardCopy on a two-layer sample board and judges it by the layer files on
// disk. SetUp keeps the files' bytes and the first layer's header from before the run; Records
// reads what the run wrote, and Source gives the kept records it started from.
class MultiBoardCopyRun : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("DEMO", SampleBoard::DemoBoard());
        ASSERT_EQ(window->OpenGerberImage(), 2);
        // The dialog offers the window's highest net number as its net shift, so the maximum over
        // the layers has to be in place before a run.
        for (int i = 0; i < window->LayerCount; ++i)
            window->MaxNetNumber = std::max(window->MaxNetNumber, window->LayerTable[i].MaxNet);
        ShowBoardWindow(1000, 1000, 2000);
        // TOP then BOTTOM, so that an index into `before` is the layer number that Records and
        // Source take.
        for (const char* name : {"TOP", "BOTTOM"}) before.push_back(Bytes(name));
        // A copy of the header rather than a reference, because the expected offsets and centres
        // need the extents from before the run, and a run writes and reopens the layers.
        first = window->LayerTable[0];
    }
    std::string Bytes(const std::string& layer) const { return ReadNative(folder.native + "/" + layer + "/QRNW.QZL"); }
    std::vector<IMAGE_OBJ_DATA> Records(int layer) const {
        return LayerRecords(Bytes(layer == 0 ? "TOP" : "BOTTOM"));
    }
    // Keeps the order of the file, which lets the tests compare record i of the source with record
    // i of each pass written.
    std::vector<IMAGE_OBJ_DATA> Source(int layer) const {
        std::vector<IMAGE_OBJ_DATA> kept;
        for (const IMAGE_OBJ_DATA& r : LayerRecords(before[layer]))
            if (Kept(r)) kept.push_back(r);
        return kept;
    }
    // The dialog answered by `answer`, which must close it.
    void Run(bool fromRegion, std::function<void(TMultiBoard&)> answer) {
        // Queued before the call, because MultiBoardCopy shows the dialog itself and returns only
        // after it has closed.
        Script::expectModal("MultiBoard", [answer](TForm& f) { answer(static_cast<TMultiBoard&>(f)); });
        MultiBoardCopy(window, fromRegion);
    }
    // Sets the drag's corners directly, as a finished mouse drag would leave them; a region copy
    // takes its area from these pixels.
    void DragBoard(float x1, float y1, float x2, float y2) {
        BoardToScreen(window, &window->DragStartX, &window->DragStartY, x1, y1);
        BoardToScreen(window, &window->DragEndX, &window->DragEndY, x2, y2);
    }
    void ExpectUnchanged() {
        EXPECT_TRUE(Bytes("TOP") == before[0]);
        EXPECT_TRUE(Bytes("BOTTOM") == before[1]);
    }

    std::vector<std::string> before;
    LAYER_HEAD_DATA first {};
};

TEST_F(MultiBoardCopyRun, TheDefaultsGiveTwoCopiesOffsetByTheBoardSizeWithNoNetShared) {
    // Read before the run, which raises the window's maximum to twice this value.
    const int highest = window->MaxNetNumber;
    ASSERT_GT(highest, 0);
    Run(false, [&](TMultiBoard& f) {
        EXPECT_EQ(f.Caption.get(), "Board Copy");
        EXPECT_EQ(f.NetShift, highest);
        EXPECT_EQ(f.XStep, first.MaxX - first.MinX);
        f.OKBtn->Click();
    });
    const float dx = first.MaxX - first.MinX, dy = first.MaxY - first.MinY;
    for (int layer = 0; layer < 2; ++layer) {
        const std::vector<IMAGE_OBJ_DATA> source = Source(layer);
        const std::vector<IMAGE_OBJ_DATA> written = Records(layer);
        // The first pass fills the front half of the file and the second pass the back half in the
        // same order, so the copy of record i stands at source.size() + i.
        ASSERT_EQ(written.size(), 2 * source.size()) << layer;
        std::set<int> firstNets, secondNets;
        for (std::size_t i = 0; i < source.size(); ++i) {
            const IMAGE_OBJ_DATA& a = written[i];
            const IMAGE_OBJ_DATA& b = written[source.size() + i];
            EXPECT_EQ(a.X, source[i].X);
            EXPECT_EQ(b.X, source[i].X + dx);
            EXPECT_EQ(b.Y, source[i].Y + dy);
            EXPECT_EQ(b.X2, source[i].X2 + dx);
            // Only nets above zero are raised; zero and negative values are carried over as they
            // are. With a highest net H, the first copy uses at most H and the second starts at H
            // + 1, so the two share no net.
            EXPECT_EQ(b.Net, source[i].Net > 0 ? source[i].Net + highest : source[i].Net);
            if (a.Net > 0) firstNets.insert(a.Net);
            if (b.Net > 0) secondNets.insert(b.Net);
        }
        for (int net : secondNets) EXPECT_EQ(firstNets.count(net), 0u) << "net " << net << " shared";
    }
    EXPECT_EQ(window->LayerCount, 2) << "the layers are open again";
    EXPECT_EQ(window->TopImageCount, static_cast<int>(2 * Source(0).size()));
    EXPECT_EQ(window->MaxNetNumber, 2 * highest);
}

TEST_F(MultiBoardCopyRun, RotateAloneWritesEachLayerOnceTurnedAboutTheFirstLayersCentre) {
    Run(false, [](TMultiBoard& f) {
        // Without Copy there is a single pass in place. The angle box is left on its default half
        // turn.
        f.Copy1->Checked = false;
        f.Rotate1->Checked = true;
        f.OKBtn->Click();
    });
    // Both layers turn about the first layer's centre; a centre of their own would pull them out
    // of register. A half turn takes X to 2 * cx - X, so with cx = 1000 a record at 150 lands on
    // 1850.
    const float cx = (first.MinX + first.MaxX) / 2, cy = (first.MinY + first.MaxY) / 2;
    for (int layer = 0; layer < 2; ++layer) {
        const std::vector<IMAGE_OBJ_DATA> source = Source(layer);
        const std::vector<IMAGE_OBJ_DATA> written = Records(layer);
        ASSERT_EQ(written.size(), source.size()) << layer;
        for (std::size_t i = 0; i < source.size(); ++i) {
            EXPECT_FLOAT_EQ(written[i].X, 2 * cx - source[i].X);
            EXPECT_FLOAT_EQ(written[i].Y, 2 * cy - source[i].Y);
            EXPECT_EQ(written[i].Net, source[i].Net) << "one pass: no net raised";
        }
    }
}

// Turned over, the top's copy shows the bottom layer and the bottom's copy
// the top layer, each mirrored about the centre moved with the copy.
TEST_F(MultiBoardCopyRun, ReverseCopiesShowTheOtherOuterLayerMirrored) {
    Run(false, [](TMultiBoard& f) {
        // Copy is checked by default, and Reverse depends on it.
        f.Mirror1->Checked = true;
        f.OKBtn->Click();
    });
    const float dx = first.MaxX - first.MinX, dy = first.MaxY - first.MinY;
    const float cx = (first.MinX + first.MaxX) / 2;
    for (int layer = 0; layer < 2; ++layer) {
        const std::vector<IMAGE_OBJ_DATA> own = Source(layer);
        const std::vector<IMAGE_OBJ_DATA> other = Source(1 - layer);
        const std::vector<IMAGE_OBJ_DATA> written = Records(layer);
        // The layer's own records come first and the other layer's mirrored ones follow, so the
        // two layers may hold different numbers of records.
        ASSERT_EQ(written.size(), own.size() + other.size()) << layer;
        for (std::size_t i = 0; i < other.size(); ++i) {
            const IMAGE_OBJ_DATA& r = written[own.size() + i];
            // Only X is mirrored; Y is just moved by the step. With cx = 1000 and dx = 2000, a
            // record at X 150 goes to 2000 + 2000 - 150 = 3850.
            EXPECT_FLOAT_EQ(r.X, 2 * cx + dx - other[i].X) << layer << " record " << i;
            EXPECT_FLOAT_EQ(r.Y, other[i].Y + dy);
        }
    }
}

TEST_F(MultiBoardCopyRun, ShiftAloneMovesEveryLayerOnceByTheSteps) {
    Run(false, [](TMultiBoard& f) {
        // Checking Shift clears Copy, so each layer is written once, moved, and keeps its net
        // numbers.
        f.Shift1->Checked = true;
        Retype(f.MaskEdit2, "100");
        Retype(f.MaskEdit3, "0");
        Retype(f.MaskEdit7, "0");
        // The question comes up inside the OK click, so its answer must be queued before the
        // click.
        Script::expectMessageBox(IDYES);   // both steps below the board's size
        f.OKBtn->Click();
    });
    for (int layer = 0; layer < 2; ++layer) {
        const std::vector<IMAGE_OBJ_DATA> source = Source(layer);
        const std::vector<IMAGE_OBJ_DATA> written = Records(layer);
        ASSERT_EQ(written.size(), source.size()) << layer;
        for (std::size_t i = 0; i < source.size(); ++i) {
            EXPECT_EQ(written[i].X, source[i].X + 100);
            EXPECT_EQ(written[i].Y, source[i].Y);
            EXPECT_EQ(written[i].Net, source[i].Net);
        }
    }
}

TEST_F(MultiBoardCopyRun, QuantityOneCancelOrTheImageSwitchedOffWriteNothing) {
    Run(false, [](TMultiBoard& f) {
        // The quantity counts the original, so one means there is nothing to add.
        Retype(f.Qty1, "1");
        f.OKBtn->Click();
    });
    ExpectUnchanged();
    Run(false, [](TMultiBoard& f) { f.CancelBtn->Click(); });
    ExpectUnchanged();
    Run(false, [](TMultiBoard& f) {
        // With Copy off and no other mode chosen, OK has nothing to carry out.
        f.Copy1->Checked = false;
        f.OKBtn->Click();
    });
    ExpectUnchanged();
    // Comes last because it stays off. The dialog is then accepted on its defaults, which would
    // otherwise write two copies.
    Form1->ShowGerberImage1->Checked = false;
    Run(false, [](TMultiBoard& f) { f.OKBtn->Click(); });
    ExpectUnchanged();
}

TEST_F(MultiBoardCopyRun, ARegionUnderTwentyUnitsShowsNoDialog) {
    // 19 units wide and 200 high, then the same turned on its side: one short side is enough to
    // refuse the region.
    DragBoard(100, 100, 119, 300);
    MultiBoardCopy(window, true);   // a dialog would find no answer queued
    DragBoard(100, 100, 300, 119);
    MultiBoardCopy(window, true);
    ExpectUnchanged();
    EXPECT_FALSE(window->RubberRectShown);
}

TEST_F(MultiBoardCopyRun, AreaCopyRepeatsWhatLiesInTheRegion) {
    // J1's ten pads stand in a column at X 150.
    DragBoard(100, 0, 200, 2000);
    Run(true, [this](TMultiBoard& f) {
        EXPECT_EQ(f.Caption.get(), "Area Copy");
        EXPECT_TRUE(window->RubberRectShown) << "the region stays marked while the dialog asks";
        EXPECT_EQ(f.MaskEdit2->Text.get().Trim(), "20");
        // A step is typed as a whole part and a fraction, so all four boxes are set: 500 in X and
        // 0 in Y, which puts the copies in a row.
        Retype(f.MaskEdit2, "500");
        Retype(f.MaskEdit6, "0");
        Retype(f.MaskEdit3, "0");
        Retype(f.MaskEdit7, "0");
        // Three includes the original, so two copies are added, at 150 + 500 = 650 and 150 + 1000
        // = 1150.
        Retype(f.Qty1, "3");
        f.OKBtn->Click();
    });
    EXPECT_FALSE(window->RubberRectShown);
    const std::vector<IMAGE_OBJ_DATA> source = Source(0);
    auto isJ1Pad = [](const IMAGE_OBJ_DATA& r) { return r.Kind == ImageKindFlash && r.X == 150; };
    const auto pads = std::count_if(source.begin(), source.end(), isJ1Pad);
    // Guards the test itself: with no pads found in the source, the counts below would agree on
    // nothing.
    ASSERT_EQ(pads, 10);
    const std::vector<IMAGE_OBJ_DATA> written = Records(0);
    for (float x : {650.0f, 1150.0f}) {
        const auto copies = std::count_if(written.begin(), written.end(), [x](const IMAGE_OBJ_DATA& r) {
            return r.Kind == ImageKindFlash && r.X == x;
        });
        EXPECT_EQ(copies, pads) << "copies at X " << x;
    }
    // The source records must lead the file byte for byte in their old order; the copies come
    // after them.
    EXPECT_TRUE(std::equal(source.begin(), source.end(), written.begin(), [](const auto& a, const auto& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    })) << "the source stays as it was";
}

}  // namespace
