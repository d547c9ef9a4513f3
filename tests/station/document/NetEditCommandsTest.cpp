// The net editing commands on a three-layer board folder: the net dialog's
// own behaviour, Close Net disabling, re-enabling and deleting a net's
// tracks in the layer files, Merge Net renumbering every record of the
// marked nets, Set Power Net flagging the points, and Select Show Net
// taking a typed number to the net.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/ListView.h"
#include "platform/forms/MaskEdit.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StatusBar.h"
#include "platform/script/Script.h"
#include "platform/system/text/SysText.h"
#include "station/common/KeyInSettings.h"
#include "station/document/EditNetForm.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "station/view/GetDataForm.h"
#include "tests/station/support/LayerRecords.h"
#include "tests/station/support/NavigationFixture.h"
#include "tests/support/NativeFile.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::ExpectChangedRecords;
using BoardFixture::Flash;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::Layer;
using BoardFixture::LayerFileBytes;
using BoardFixture::LayerHeader;
using BoardFixture::LayerHeaderFor;
using BoardFixture::LayerRecords;
using BoardFixture::Line;
using BoardFixture::NavigationTest;
using BoardFixture::POINT_DATA;
using BoardFixture::PartPin;
using BoardFixture::WriteNativeFile;
using BoardRecords::ImageKindLine;
using BoardRecords::LayerPolarityNegative;
using BoardRecords::LayerPolarityPositive;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::PointShapeFlag;
using BoardRecords::PointShapeMask;
using BoardRecords::PointSideBottom;
using BoardRecords::ShapeRound;

// kNet has tracks and flashes in both outer layers, kOtherNet has records in all three,
// kMergeTarget is a single flash in TOP, and kPowerNet is on no layer record, only on points.
constexpr int kNet = 17;
constexpr int kMiddleOnlyNet = 23;   // disabled, its lines in the middle layer only
constexpr int kOtherNet = 3;
constexpr int kMergeTarget = 8;
constexpr int kPowerNet = 5;
const std::vector<std::string> kLayers = {"TOP", "MID", "BOT"};

// Builds the board that the expected numbers below are counted from: five records in TOP, two in
// MID, three in BOT. A disabled net is stored as a negative Net on its line records; the flashes
// here are all positive. Adding or moving a record changes the sizes and indices the tests check.
Board NetBoard() {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    top.records.push_back(Flash({.x = 20, .y = 20, .net = kNet}));
    top.records.push_back(Line({.from = {20, 20}, .to = {120, 20}, .net = kNet}));
    top.records.push_back(Flash({.x = 120, .y = 20, .net = kNet}));
    top.records.push_back(Line({.from = {20, 60}, .to = {120, 60}, .net = kOtherNet}));
    top.records.push_back(Flash({.x = 160, .y = 160, .net = kMergeTarget}));
    Layer middle{"MID", LayerTypeSignalInner, {}};
    middle.records.push_back(Line({.from = {40, 100}, .to = {140, 100}, .net = -kMiddleOnlyNet}));
    middle.records.push_back(Flash({.x = 60, .y = 60, .net = kOtherNet}));
    Layer bottom{"BOT", LayerTypeSignalBottom, {}};
    bottom.records.push_back(Line({.from = {20, 140}, .to = {100, 140}, .net = kNet}));
    bottom.records.push_back(Flash({.x = 100, .y = 140, .net = kNet}));
    bottom.records.push_back(Flash({.x = 150, .y = 150, .net = kOtherNet}));

    // The points' nets differ from the layer records on purpose of the tests' checks: (20, 20) is
    // net 5 here and net 17 in TOP, and kMergeTarget is on no point of either set.
    std::vector<POINT_DATA> aps = {ApsPoint({.x = 20, .y = 20, .chnb = 1, .net = kPowerNet}),
                                   ApsPoint({.x = 60, .y = 60, .chnb = 2, .net = kOtherNet}),
                                   ApsPoint({.x = 160, .y = 160, .chnb = 3, .net = 9})};
    aps[2].Shape |= PointShapeFlag;   // an APS power flag the list must not show
    std::vector<POINT_DATA> parts = {PartPin({.part = "U1", .pin = "1", .x = 20, .y = 20, .net = kPowerNet}),
                                     PartPin({.part = "U1", .pin = "2", .x = 60, .y = 60, .net = kOtherNet}),
                                     PartPin({.part = "R1", .pin = "1", .x = 120, .y = 20, .net = 4}),
                                     PartPin({.part = "J1", .pin = "1", .x = 100, .y = 140, .net = kNet,
                                              .side = PointSideBottom})};
    // R1's pin on net 4 is the one parts point that starts as a power net, so "4" is what the Set
    // Power Net list must show.
    parts[2].Shape |= PointShapeFlag;
    return Board{{top, middle, bottom}, aps, parts, {}};
}

// Gives the captions in the order the list holds them; a test with more than one entry sorts them
// before comparing.
std::vector<std::string> ListedNets(const TEditNetForm& f) {
    std::vector<std::string> nets;
    for (int i = 0; i < f.ListView1->Items->Count; ++i) nets.push_back((*f.ListView1->Items)[i]->Caption.get().str());
    return nets;
}

// Each test queues its dialog answer first, then calls the menu handler, which runs the modal
// form, and last compares the layer files on disk with the bytes saved in original. Because the
// comparison uses the files and not the window's buffers, it covers what the command really wrote.
class NetEditCommands : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        OpenAtHome(NetBoard());
        // The snapshots can be taken only after OpenAtHome has the board folder in place, and they
        // must precede any command.
        for (const std::string& layer : kLayers) original.push_back(LayerBytes(layer));
    }
    // The entry dialog drops keys for the event loop's next turns after it
    // closes; they pass here, so that the next test's keys arrive.
    void TearDown() override {
        Application->ProcessMessages();
        Application->ProcessMessages();
        NavigationTest::TearDown();
    }

    std::string LayerPath(const std::string& layer) const { return folder.native + "/" + layer + "/QRNW.QZL"; }
    std::string LayerBytes(const std::string& layer) const { return ReadNative(LayerPath(layer)); }
    std::vector<IMAGE_OBJ_DATA> Records(const std::string& layer) const { return LayerRecords(LayerBytes(layer)); }
    // A rewrite replaces the file, so its inode tells whether it was written.
    std::vector<ino_t> Inodes() const {
        std::vector<ino_t> inodes;
        for (const std::string& layer : kLayers) {
            // Zeroed first, so a file that cannot be found reads as inode 0 and not as a leftover
            // value.
            struct stat s {};
            ::stat(LayerPath(layer).c_str(), &s);
            inodes.push_back(s.st_ino);
        }
        return inodes;
    }
    // The change is applied to the records of original, not to those of the last command. After
    // two commands it must therefore describe both together: disabling and then enabling a net is
    // Unchanged.
    void ExpectLayers(const std::function<IMAGE_OBJ_DATA(IMAGE_OBJ_DATA)>& change) const {
        for (std::size_t i = 0; i < kLayers.size(); ++i)
            ExpectChangedRecords(kLayers[i], original[i], LayerBytes(kLayers[i]), change);
    }

    // The answer runs later, inside the handler's modal call, so it is captured by value. The cast
    // holds because the form expected under this name is a TEditNetForm.
    static void Answer(std::function<void(TEditNetForm&)> answer) {
        Script::expectModal("EditNetForm", [answer](TForm& f) { answer(static_cast<TEditNetForm&>(f)); });
    }
    void CloseNet(std::function<void(TEditNetForm&)> answer) {
        Answer(std::move(answer));
        window->CloseNet1Click(window->CloseNet1);
    }
    void SetPowerNet(std::function<void(TEditNetForm&)> answer) {
        Answer(std::move(answer));
        window->SetPowerNet1Click(window->SetPowerNet1);
    }
    // Close Net of kNet, and its lines in every layer carry the negated net.
    void DisableNetAndExpectItsLinesNegated() {
        // Expects exactly one edit against original: the line in TOP and the line in BOT go from
        // 17 to -17, while the flashes of net 17 stay positive.
        CloseNet([](TEditNetForm& f) {
            f.MaskEdit1->Text = IntToStr(kNet);
            f.OKBtn->Click();
        });
        ExpectLayers([](IMAGE_OBJ_DATA r) {
            if (r.Kind == ImageKindLine && r.Net == kNet) r.Net = -kNet;
            return r;
        });
    }
    // The layer's file as the board holds it, then the image opened again.
    void Rewrite(std::size_t layer, const LAYER_HEAD_DATA& header, const std::vector<IMAGE_OBJ_DATA>& records) {
        WriteNativeFile(LayerPath(kLayers[layer]), LayerFileBytes(header, records));
        // The snapshot follows the new file, otherwise ExpectLayers would compare the next command
        // with the board as it was first built.
        original[layer] = LayerBytes(kLayers[layer]);
        window->OpenGerberImage();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(window->LayerCount, 3);
    }

    std::vector<std::string> original;
};

IMAGE_OBJ_DATA Unchanged(IMAGE_OBJ_DATA r) { return r; }

// ---------------------------------------------------------------------------
// The dialog

class EditNetDialog : public ::testing::Test {
protected:
    // These tests build the dialog without a board window and compare English captions, so the
    // message tables are bound and the English one chosen before any form exists.
    void SetUp() override {
        BindMessageTables();
        CurMessageTable = MessageTableEng;
    }
};

TEST_F(EditNetDialog, TheBoxesFollowEachOtherAndOkSignsTheNumber) {
    TEditNetForm f(nullptr);
    EXPECT_EQ(f.Caption.get(), "Input");
    EXPECT_EQ(f.Label1->Caption.get(), "Chnb");
    EXPECT_EQ(f.Label2->Caption.get(), "Disable Net");
    EXPECT_TRUE(f.CloseNet1->Checked);
    EXPECT_FALSE(f.EnableAll1->Enabled);

    f.CloseNet1->Checked = false;   // a program change clicks as a user's does
    EXPECT_EQ(f.CloseNet1->Caption.get(), "Enable");
    EXPECT_TRUE(f.EnableAll1->Enabled);
    // Delete is checked first so that checking Enable All has something to undo; the next pair
    // tries the opposite direction.
    f.Delete1->Checked = true;
    f.EnableAll1->Checked = true;
    EXPECT_FALSE(f.Delete1->Checked) << "Enable All unchecks Delete";
    f.Delete1->Checked = true;
    EXPECT_FALSE(f.EnableAll1->Checked) << "Delete unchecks Enable All";

    f.MaskEdit1->Text = "42";
    // The sign of NetNumber carries the choice between the two commands: the same text "42" gives
    // -42 while CloseNet1 is unchecked and 42 once it is checked again.
    f.OKBtnClick(f.OKBtn);
    EXPECT_EQ(f.NetNumber, -42) << "an Enable number comes back negated";
    EXPECT_EQ(f.ModalResult, mrOk);
    f.CloseNet1->Checked = true;
    EXPECT_EQ(f.CloseNet1->Caption.get(), "Disable");
    EXPECT_FALSE(f.EnableAll1->Enabled);
    f.OKBtnClick(f.OKBtn);
    EXPECT_EQ(f.NetNumber, 42);
}

TEST_F(EditNetDialog, ShowingTakesTheNumberAndLeavesFortyPixelsUnderTheList) {
    TEditNetForm f(nullptr);
    // NetNumber works both ways: the caller's number moves into the edit box on showing, and the
    // field then reads 0 until OK fills it.
    f.NetNumber = 12;
    // Set Power Net shows the dialog with its list disabled, and gray is the colour expected in
    // that state.
    f.ListView1->Enabled = false;
    f.FormShow(&f);
    EXPECT_EQ(f.MaskEdit1->Text.get().Trim(), "12");
    EXPECT_EQ(f.NetNumber, 0);
    EXPECT_EQ(f.ListView1->Top + f.ListView1->Height, f.ClientHeight - 40);
    EXPECT_EQ(f.Bevel1->Top + f.Bevel1->Height, f.ClientHeight - 40);
    EXPECT_EQ(f.ListView1->Color, clGray);
    EXPECT_EQ(f.OKBtn->Caption.get(), "OK");
}

TEST_F(EditNetDialog, ADoubleClickedEntryIsOfferedForEnabling) {
    TEditNetForm f(nullptr);
    f.AddNets({31, 7});
    f.ListView1->Selected = (*f.ListView1->Items)[0];
    // The caption is read from the selected entry, so the test holds whichever of the two nets
    // comes first in the list.
    const AnsiString chosen = f.ListView1->Selected.get()->Caption;
    f.ListView1DblClick(f.ListView1);
    EXPECT_EQ(f.MaskEdit1->Text.get().Trim(), chosen);
    // With CloseNet1 unchecked, OK would hand the chosen number back negated, which means enable:
    // 31 becomes -31.
    EXPECT_FALSE(f.CloseNet1->Checked);
    EXPECT_TRUE(f.EnableAll1->Enabled);
}

TEST_F(EditNetDialog, ListedNetsShowTheirMagnitudeAndTheLowestIntNone) {
    TEditNetForm f(nullptr);
    // -7 is listed as 7, but the lowest int has no positive counterpart in an int, so it gets no
    // entry.
    f.AddNets({-7, std::numeric_limits<int>::min(), 31});
    std::vector<std::string> listed = ListedNets(f);
    // Sorted as text, not as numbers, which is why "31" stands before "7" in the expected list.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"31", "7"}));
}

// ---------------------------------------------------------------------------
// Close Net

TEST_F(NetEditCommands, DisablingANetNegatesItsLinesOnlyAndTheNextCloseNetListsIt) {
    // Kept before the command, since the dialog must carry the menu item's own caption.
    const AnsiString itemCaption = window->CloseNet1->Caption;
    CloseNet([&](TEditNetForm& f) {
        EXPECT_EQ(f.Caption.get(), itemCaption);
        EXPECT_EQ(f.Label1->Caption.get(), "Net");
        EXPECT_EQ(ListedNets(f), std::vector<std::string>{}) << "a net disabled in a middle layer only is not listed";
        f.MaskEdit1->Text = IntToStr(kNet);
        f.OKBtn->Click();
    });
    ExpectLayers([](IMAGE_OBJ_DATA r) {
        if (r.Kind == ImageKindLine && r.Net == kNet) r.Net = -kNet;
        return r;
    });
    EXPECT_EQ(window->LayerCount, 3) << "the image opened again";
    EXPECT_TRUE(Rendered());

    // The double click fills in 17 and switches to Enable, so this OK takes back the first
    // command.
    CloseNet([](TEditNetForm& f) {
        EXPECT_EQ(ListedNets(f), std::vector<std::string>{"17"}) << "listed once for both outer layers";
        f.ListView1->Selected = (*f.ListView1->Items)[0];
        f.ListView1DblClick(f.ListView1);
        f.OKBtn->Click();
    });
    // Against the first snapshot this means that both lines of net 17 are positive again and that
    // the middle layer's -23 is still disabled: enabling one net leaves the others alone.
    ExpectLayers(Unchanged);
}

// A plane layer is a negative one: a net edit rewrites its records, never
// its polarity.
TEST_F(NetEditCommands, ANetEditKeepsAPlaneLayerNegative) {
    // Only the polarity differs from the header the board was built with; the records and their
    // counts stay, so the old header can be reused.
    LAYER_HEAD_DATA plane = LayerHeader(original[0]);
    plane.Polarity = LayerPolarityNegative;
    Rewrite(0, plane, Records("TOP"));
    // Makes sure the layer was opened as a negative one, without which the checks below would
    // prove little.
    ASSERT_EQ(window->LayerTable[0].Polarity, LayerPolarityNegative);
    DisableNetAndExpectItsLinesNegated();
    EXPECT_EQ(LayerHeader(LayerBytes("TOP")).Polarity, LayerPolarityNegative);
    EXPECT_EQ(LayerHeader(LayerBytes("MID")).Polarity, LayerPolarityPositive);
    EXPECT_EQ(LayerHeader(LayerBytes("BOT")).Polarity, LayerPolarityPositive);
}

// The lowest net number has no negation: a line carrying it is neither
// listed as disabled nor disabled or enabled again.
TEST_F(NetEditCommands, ALineOfTheLowestNetIsPassedOverByTheNetEdits) {
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    std::vector<IMAGE_OBJ_DATA> top = Records("TOP");
    top.push_back(Line({.from = {20, 100}, .to = {120, 100}, .net = kLowest}));
    // The added line changes the record counts, so the header is made anew from the records
    // instead of being taken from the old file.
    Rewrite(0, LayerHeaderFor(Layer{"TOP", LayerTypeSignalTop, top}), top);

    CloseNet([](TEditNetForm& f) {
        EXPECT_EQ(ListedNets(f), std::vector<std::string>{});
        f.CloseNet1->Checked = false;
        f.EnableAll1->Checked = true;
        f.OKBtn->Click();
    });
    // Only the middle layer's -23 is expected to turn positive. The test for kLowest also keeps
    // this lambda itself from negating a value whose negation overflows.
    ExpectLayers([](IMAGE_OBJ_DATA r) {
        if (r.Kind == ImageKindLine && r.Net < 0 && r.Net != kLowest) r.Net = -r.Net;
        return r;
    });
    // Enable All has changed the middle layer, and the helper below knows only of kNet's lines, so
    // the snapshots must catch up first.
    for (std::size_t i = 0; i < kLayers.size(); ++i) original[i] = LayerBytes(kLayers[i]);
    DisableNetAndExpectItsLinesNegated();
    // The line was appended last, so it is still the last record when the rewrite keeps the order.
    EXPECT_EQ(Records("TOP").back().Net, kLowest);
}

TEST_F(NetEditCommands, DisablingWithDeleteRemovesTheNetsTracksFromTheFiles) {
    CloseNet([](TEditNetForm& f) {
        f.MaskEdit1->Text = IntToStr(kNet);
        f.Delete1->Checked = true;
        f.OKBtn->Click();
    });
    // The magnitude is compared, so a track that was merely negated and left in the file fails as
    // well.
    for (const std::string& layer : kLayers)
        for (const IMAGE_OBJ_DATA& r : Records(layer))
            EXPECT_FALSE(r.Kind == ImageKindLine && std::abs(r.Net) == kNet) << layer;
    // TOP goes from five records to four and BOT from three to two, one line each; MID has no
    // track of net 17 and keeps both.
    EXPECT_EQ(Records("TOP").size(), 4u) << "its flashes stay";
    EXPECT_EQ(Records("BOT").size(), 2u);
    EXPECT_EQ(Records("MID").size(), 2u);
}

TEST_F(NetEditCommands, EnableAllReenablesEveryDisabledLineInEveryLayer) {
    CloseNet([](TEditNetForm& f) {
        // This has to come first: Enable All is enabled only while CloseNet1 is unchecked. No
        // number is typed, as the command is not limited to one net.
        f.CloseNet1->Checked = false;
        f.EnableAll1->Checked = true;
        f.OKBtn->Click();
    });
    // The board starts with one disabled line, the -23 in MID, so that is the one record that
    // changes.
    ExpectLayers([](IMAGE_OBJ_DATA r) {
        if (r.Kind == ImageKindLine && r.Net < 0) r.Net = -r.Net;
        return r;
    });
}

TEST_F(NetEditCommands, NothingToDoOrCancelRewritesNoFile) {
    const std::vector<ino_t> before = Inodes();
    // A 0 names no net, so OK with it must end without an edit.
    CloseNet([](TEditNetForm& f) {
        f.MaskEdit1->Text = "0";
        f.OKBtn->Click();
    });
    CloseNet([](TEditNetForm& f) {
        f.CloseNet1->Checked = false;
        f.EnableAll1->Checked = true;
        f.CancelBtn->Click();
    });
    CloseNet([](TEditNetForm& f) {
        // Enable All set while disabling is not enabled, so it does not count.
        f.EnableAll1->Checked = true;
        f.MaskEdit1->Text = "0";
        f.OKBtn->Click();
    });
    // The inodes catch what the bytes cannot: a file rewritten with the same contents would still
    // pass ExpectLayers.
    EXPECT_EQ(Inodes(), before);
    ExpectLayers(Unchanged);
}

// ---------------------------------------------------------------------------
// Merge Net

TEST_F(NetEditCommands, MergeNetAsksAndRenumbersEveryRecordOfTheMarkedNets) {
    // -1 marks an empty slot. With 3 and 8 in the last two slots, the question must read "3, 8 ==>
    // 8": the net of the last slot is the one that stays.
    const int marked[4] = {-1, -1, kOtherNet, kMergeTarget};
    std::copy(std::begin(marked), std::end(marked), window->MarkedNets);
    const std::vector<ino_t> before = Inodes();
    // The first round answers No, which is also the preselected button, and must leave every file
    // unwritten.
    Script::expectMessageBox(IDNO, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.text, "Merge Net 3, 8 ==> 8\n\nAre you sure ???");
        EXPECT_EQ(call.caption, "Merge Net ...");
        EXPECT_EQ(call.icon, MB_ICONWARNING);
        EXPECT_EQ(call.preselected, IDNO);
    });
    window->MergeNet1Click(window->MergeNet1);
    EXPECT_EQ(Inodes(), before) << "No changes nothing";

    const std::vector<POINT_DATA> aps(window->ApsPoints, window->ApsPoints + window->ApsCount);
    Script::expectMessageBox(IDYES);
    window->MergeNet1Click(window->MergeNet1);
    // Unlike Close Net this takes flashes as well as lines: net 3 is a line in TOP and a flash in
    // MID and in BOT, and all three become 8.
    ExpectLayers([](IMAGE_OBJ_DATA r) {
        if (r.Net == kOtherNet) r.Net = kMergeTarget;
        return r;
    });
    EXPECT_EQ(window->ApsPoints[1].Net, kOtherNet) << "the points keep their nets";
    EXPECT_EQ(window->PartsPoints[1].Net, kOtherNet);
    // The points were not edited, so neither set may be marked as changed.
    EXPECT_FALSE(window->ApsChanged || window->PartsChanged);
}

TEST_F(NetEditCommands, MergeNetWithoutAMarkedNetAsksNothing) {
    for (int& net : window->MarkedNets) net = -1;
    const std::vector<ino_t> before = Inodes();
    window->MergeNet1Click(window->MergeNet1);   // an unexpected box would fail the script
    EXPECT_EQ(Inodes(), before);
}

// ---------------------------------------------------------------------------
// Set Power Net

TEST_F(NetEditCommands, SetPowerNetFlagsTheNetsPointsInBothSets) {
    // The command borrows the Close Net dialog: it relabels it, turns Delete into Clear All, hides
    // the two enabling boxes and disables the list.
    SetPowerNet([](TEditNetForm& f) {
        EXPECT_EQ(f.Label1->Caption.get(), "P_Net");
        EXPECT_EQ(f.Label2->Caption.get(), "Power Net");
        EXPECT_EQ(f.Delete1->Caption.get(), "Clear All");
        EXPECT_FALSE(f.CloseNet1->Visible);
        EXPECT_FALSE(f.EnableAll1->Visible);
        EXPECT_FALSE(f.ListView1->Enabled);
        // Net 9 also has a flagged point, but in the APS set, and must not appear.
        EXPECT_EQ(ListedNets(f), std::vector<std::string>{"4"}) << "the parts points' power nets only";
        f.MaskEdit1->Text = IntToStr(kPowerNet);
        f.OKBtn->Click();
    });
    // Net 5 is point 0 of both sets. The flag is a bit inside Shape, so it must be set without
    // disturbing the bits under PointShapeMask.
    EXPECT_TRUE(window->ApsPoints[0].Shape & PointShapeFlag);
    EXPECT_TRUE(window->PartsPoints[0].Shape & PointShapeFlag);
    EXPECT_EQ(window->ApsPoints[0].Shape & PointShapeMask, ShapeRound) << "the shape itself kept";
    EXPECT_FALSE(window->ApsPoints[1].Shape & PointShapeFlag);
    EXPECT_TRUE(window->ApsChanged);
    EXPECT_TRUE(window->PartsChanged);
}

TEST_F(NetEditCommands, ClearAllClearsEveryFlagAndCancelKeepsThem) {
    // Clear All with Cancel comes first, while the flags the board was built with, point 2 of each
    // set, are still there to be lost.
    SetPowerNet([](TEditNetForm& f) {
        f.Delete1->Checked = true;
        f.CancelBtn->Click();
    });
    EXPECT_TRUE(window->ApsPoints[2].Shape & PointShapeFlag);
    EXPECT_TRUE(window->PartsPoints[2].Shape & PointShapeFlag);
    EXPECT_FALSE(window->ApsChanged || window->PartsChanged);

    // A net number and Clear All are given together, and Clear All wins: point 0 on net 5 must end
    // without the flag too.
    SetPowerNet([](TEditNetForm& f) {
        f.MaskEdit1->Text = IntToStr(kPowerNet);
        f.Delete1->Checked = true;
        f.OKBtn->Click();
    });
    for (int i = 0; i < window->ApsCount; ++i) EXPECT_FALSE(window->ApsPoints[i].Shape & PointShapeFlag) << i;
    for (int i = 0; i < window->PartsCount; ++i) EXPECT_FALSE(window->PartsPoints[i].Shape & PointShapeFlag) << i;
}

// ---------------------------------------------------------------------------
// Select Show Net

AnsiString StatusPanel(int index) { return Form1->StatusBar1->Panels[index]->Text; }

TEST_F(NetEditCommands, SelectShowNetTakesTheDigitsOfTheEntry) {
    // The entry is reduced to its digits and cut after eight: "n-12a" gives 12, with the minus
    // dropped, and "123456789" gives 12345678. A result of 0, typed or for want of digits, selects
    // nothing.
    const struct {
        const char* typed;
        int net;   // 0: nothing happens
    } cases[] = {{"n-12a", 12}, {"123456789", 12345678}, {"0", 0}, {"abc", 0}, {"5", kPowerNet}};
    for (const auto& c : cases) {
        // No case selects 99, so a slot still holding it was not touched.
        for (int& net : window->MarkedNets) net = 99;
        Script::expectModal("GetDataForm", [&c](TForm& form) {
            auto& f = static_cast<TGetDataForm&>(form);
            f.Edit1->Text = c.typed;
            f.Button1->Click();
        });
        window->SelectShowNetClick(window->SelectShowNet);
        if (c.net == 0) {
            EXPECT_EQ(window->MarkedNets[2], 99) << c.typed;
            continue;
        }
        // A selection fills the slots as a pair would, with the net in slot 2 and -1 in slot 0,
        // and ShowNetPairIndex points at that slot.
        EXPECT_EQ(window->MarkedNets[0], -1) << c.typed;
        EXPECT_EQ(window->MarkedNets[2], c.net) << c.typed;
        EXPECT_EQ(window->ShowNetPairIndex, 2);
        EXPECT_EQ(StatusPanel(5), "Show Net := " + IntToStr(c.net)) << c.typed;
        EXPECT_TRUE(window->CloseShowNet1->Visible.get());
        EXPECT_FALSE(window->MergeNet1->Visible.get());
    }
}

// Adds ParaForm to the net fixture, since the auto reverse choice is set there, and drives the
// number entry by a plain net number.
class SelectShowNet : public NetEditCommands {
protected:
    void SetUp() override {
        NetEditCommands::SetUp();
        if (!ParaForm) Application->CreateForm(ParaForm);
    }
    void Select(int net) {
        Script::expectModal("GetDataForm", [net](TForm& form) {
            auto& f = static_cast<TGetDataForm&>(form);
            f.Edit1->Text = IntToStr(net);
            f.Button1->Click();
        });
        window->SelectShowNetClick(window->SelectShowNet);
    }
};

TEST_F(SelectShowNet, ANetKnownOnlyToTheFrameNamesIsFramedAndAnUnknownNetShowsTheWholeBoard) {
    // Net 8 is on a flash in TOP but on no point, so the line "0,8,TP8" is what ties it to a place
    // among the named frames.
    WriteNativeFile(folder.native + "/FrameName.Net", "PinsFrameData \r\nSide,Net,PartsID\r\n0,8,TP8\r\n");
    window->LoadFrameNames();
    ASSERT_EQ(window->FrameNameCount, 1);
    Select(kMergeTarget);
    EXPECT_FALSE(window->AtHomeView) << "framed on net 8";
    EXPECT_TRUE(Rendered());
    // Selecting net 8 first has left the home view, so this shows that an unknown net really goes
    // back to it. The net is still marked, though nothing carries it.
    Select(77);
    EXPECT_TRUE(window->AtHomeView);
    EXPECT_EQ(window->MarkedNets[2], 77);
}

TEST_F(SelectShowNet, AutoReverseTurnsTowardsANetLyingMostlyOnTheOtherSide) {
    // A turn is expected only when the net's pin is on the side not shown and the setting is not
    // None.
    const struct {
        int net;
        bool fromBottom;   // the view shows the bottom side first
        AutoReverse setting;
        bool turned;
    } cases[] = {
        {kNet, false, AutoReverse::Horizontal, true},      // its one pin lies on the bottom side
        {kNet, false, AutoReverse::Vertical, true},
        {kNet, false, AutoReverse::None, false},
        {kNet, true, AutoReverse::Horizontal, false},
        {kOtherNet, true, AutoReverse::Vertical, true},   // its pin lies on the top side
        {kOtherNet, false, AutoReverse::Horizontal, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("net " + std::to_string(c.net) + (c.fromBottom ? " from the bottom" : " from the top") +
                     " choice " + std::to_string(static_cast<int>(c.setting)));
        // The window keeps its view from one case to the next: the first case ends on the bottom
        // side, so the second has to be turned back here before it starts. A Side of 0 or less
        // counts as the bottom.
        if ((window->Side <= 0) != c.fromBottom) window->RSideY1Click(window->RSideX1);
        // Read after the turn above, so that the checks measure only what Select does.
        const int side = window->Side;
        const int flipX = window->ViewFlipX, flipY = window->ViewFlipY;
        // The enum values double as the item positions in this choice box.
        ParaForm->AutoReverse1->ItemIndex = static_cast<int>(c.setting);
        Select(c.net);
        EXPECT_EQ(window->Side, c.turned ? -side : side);
        // A turn negates Side and one flip: Horizontal the X flip, Vertical the Y flip. The other
        // flip must keep its sign, as both must when nothing turns.
        EXPECT_EQ(window->ViewFlipX, c.turned && c.setting == AutoReverse::Horizontal ? -flipX : flipX);
        EXPECT_EQ(window->ViewFlipY, c.turned && c.setting == AutoReverse::Vertical ? -flipY : flipY);
        EXPECT_TRUE(Rendered()) << "drawn by the turn or after the zoom";
    }
}

}  // namespace
