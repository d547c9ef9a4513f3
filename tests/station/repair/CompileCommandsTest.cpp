// The compile command and its dialog through the scripted driver: the
// outcome marks for the shown sets, sets ended by Esc or without points, the
// report box, the parts advance after it; and the APS-parts link with its
// question.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/QueuedKeys.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"
#include "station/repair/CompileCommands.h"
#include "station/repair/CompileForm.h"
#include "station/shell/Form1.h"
#include "tests/station/support/RepairBoardFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Flash;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardFixture::RepairBoardTest;
using BoardFixture::WriteNativeFile;
using BoardRecords::PointSideBottom;
using BoardRecords::PointSideTop;
using BoardRecords::PointStateDeleted;
using BoardRecords::ShapeRectangle;

// Drives the compile command and the APS-parts link through scripted keys, message boxes and modal
// dialogs, then compares the point sets held by the board window. The compile tests open a board,
// choose the shown sets and register the script's answers before the dialog or command runs,
// because those calls return only when the dialog is closed. The link tests call the window's link
// directly or through its menu handler and read channels, names and nets back afterwards. The last
// of them checks the result against a plain nested loop kept here as the reference.
constexpr int SetSize = 30;   // one bar step per point
constexpr int PadNet = 5;
constexpr int PinChnb = 77;

// A compile dialog that presses Esc as its bar takes a given step.
class EscAtStep : public TCompileForm {
public:
    // A step of 0 means Esc is never pressed: the counter is raised before it is compared, so the
    // first value compared is 1.
    EscAtStep(TComponent* owner, int step) : TCompileForm(owner), escStep_(step) {}
    void StepProgress() override {
        // The base class advances the bar first, so the key is posted after the step it belongs to
        // has been taken.
        TCompileForm::StepProgress();
        if (++steps_ != escStep_) return;
        Script::postKeyPress(Form1, VK_ESCAPE);
        Platform::CurrentManualClock()->Advance(1);
    }

private:
    int escStep_;
    int steps_ = 0;
};

class CompileCommand : public RepairBoardTest {
protected:
    // Every point on one pad; the pins' channel tells whether the link ran.
    void OpenOnePad(bool withAps = true) {
        std::vector<POINT_DATA> aps;
        std::vector<POINT_DATA> parts;
        for (int i = 0; i < SetSize; ++i) {
            // APS channels run from 1 to 30 while the pins carry 77, a number outside that range,
            // so a pin's channel after the run can't be mistaken for one taken from a pad.
            if (withAps) aps.push_back(ApsPoint({.x = 1, .y = 1, .chnb = i + 1}));
            parts.push_back(PartPin({.part = "U1", .pin = std::to_string(i + 1), .chnb = PinChnb}));
        }
        Open({Flash({.halfX = 500, .shape = ShapeRectangle, .net = PadNet})}, aps, parts);
    }
};

// One run of the dialog and what it must leave behind. Steps count across both sets with APS
// first, so with 30 points each, step 1 is the first APS point and step 31 the first part pin.
struct OutcomeCase {
    const char* what;
    bool aps;
    bool parts;
    int escStep;          // 0: no Esc
    bool withAps;
    const char* marks;
    bool apsCompiled;
    bool partsCompiled;
    bool linked;
};

TEST_F(CompileCommand, MarksShowTheSetsCompiledAndOnlyTwoWholeSetsAreLinked) {
    // Esc ends only the set being compiled: after Esc at step 1 the parts set still runs and gets
    // its mark. The interrupted set loses its mark, yet its first point already has a net, which
    // is why both compiled flags stay true in the Esc rows.
    const OutcomeCase cases[] = {
        {"APS shown", true, false, 0, true, " <APS OK> ", true, false, false},
        {"parts shown", false, true, 0, true, " <Parts OK> ", false, true, false},
        {"both shown", true, true, 0, true, " <APS OK>  <->  <Parts OK> ", true, true, true},
        {"Esc in the APS set", true, true, 1, true, " <Parts OK> ", true, true, false},
        {"Esc in the parts set", true, true, SetSize + 1, true, " <APS OK> ", true, true, false},
        {"no APS points", true, true, 0, false, " <Parts OK> ", false, true, false},
        {"nothing shown", false, false, 0, true, "", false, false, false},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.what);
        OpenOnePad(c.withAps);
        ShowSets(c.aps, c.parts);
        EscAtStep dialog(window, c.escStep);
        // The handler must be registered before ShowModal, and its click on OK is what lets
        // ShowModal return with mrOk.
        Script::expectModal("CompileForm", [&](TForm&) {
            EXPECT_EQ(dialog.Label1->Caption.get(), AnsiString(c.marks));
            EXPECT_TRUE(dialog.OKBtn->Enabled.get());
            EXPECT_EQ(dialog.OKBtn->Caption.get(), AnsiString("OK"));
            dialog.OKBtn->Click();
        });
        EXPECT_EQ(dialog.ShowModal(), mrOk);
        const std::vector<POINT_DATA> aps = ApsNow();
        const std::vector<POINT_DATA> parts = PartsNow();
        // In the row without APS points the list was opened empty, and front() on an empty vector
        // is undefined.
        if (c.withAps) {
            EXPECT_EQ(aps.front().Net, c.apsCompiled ? PadNet : 0);
        }
        // Neither set is given a net when the board is opened, so 0 means the point was not
        // reached and 5 means it took the net of the pad under it.
        EXPECT_EQ(parts.front().Net, c.partsCompiled ? PadNet : 0);
        // Linked, every pin lies on every APS pad and keeps the last one's channel.
        EXPECT_EQ(parts.back().Chnb, c.linked ? SetSize : PinChnb);
        // Each later pin overwrites the name on the pad, so after a link even the first APS point
        // carries the last pin, U1.30.
        if (c.withAps) {
            EXPECT_EQ(std::string(aps.front().PartsId), c.linked ? "U1." + std::to_string(SetSize) : "");
        }
    }
}

TEST_F(CompileCommand, UnusualPointsAreReportedInABoxUnderTheDialogsCaption) {
    // Only the APS point with channel 40 and the pin R1.1 lie on the single pad. Channels 12, 305
    // and 7 stay at the default position away from it, which gives the count of 3.
    Open({Flash({.x = 1000, .y = 1000, .halfX = 10, .net = PadNet})},
         {ApsPoint({.chnb = 12}), ApsPoint({.chnb = 305}), ApsPoint({.x = 1000, .y = 1000, .chnb = 40}),
          ApsPoint({.chnb = 7})},
         {PartPin({.part = "R1", .pin = "1", .x = 1000, .y = 1000})});
    ShowSets(true, true);
    window->TopHomeCached = true;
    window->BottomHomeCached = true;
    // Entries are padded to 17 characters: " chnb= 12 ," has 11 and gets 6 blanks, " chnb= 305 ,"
    // has 12 and gets 5. In the box the last entry loses its comma and padding.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& call) {
        EXPECT_EQ(call.caption, AnsiString("Compile APS / PARTS "));
        EXPECT_EQ(call.icon, MB_ICONWARNING);
        EXPECT_EQ(call.offered, std::vector<int>{IDOK});
        // The padded last entry ends at its channel number and one blank.
        EXPECT_EQ(call.text, AnsiString("Compile APS data , No Compile point \n\n Unusual Point Count= 3\n\n"
                                        " chnb= 12 ,       chnb= 305 ,      chnb= 7 "));
    });
    Script::expectModal("CompileForm", [&](TForm& f) {
        auto& dialog = static_cast<TCompileForm&>(f);
        EXPECT_EQ(CompileForm, &dialog);
        // The shown side's home view is drawn anew afterwards.
        EXPECT_FALSE(window->TopHomeCached);
        EXPECT_TRUE(window->BottomHomeCached);
        EXPECT_EQ(dialog.Caption.get(), AnsiString("Compile APS / PARTS "));
        EXPECT_EQ(dialog.Label1->Caption.get(), AnsiString(" <APS OK>  <->  <Parts OK> "));
        // The report itself keeps its padding.
        EXPECT_TRUE(dialog.ResultText.str().ends_with(" chnb= 7 ,       ")) << dialog.ResultText.str();
        dialog.OKBtn->Click();
    });
    // Here the command makes its own dialog. The global CompileForm points to it while it is shown
    // and must be null again once the command returns.
    window->Compile1Click(nullptr);
    EXPECT_EQ(CompileForm, nullptr);
    // Both sets were compiled whole, so the link ran and the pin took channel 40 from the APS
    // point at its own position.
    EXPECT_EQ(PartsNow().front().Chnb, 40);
}

TEST_F(CompileCommand, ThePartsAdvanceIsDueOnlyWithPartsCheckedAndAnIctGridFile) {
    OpenOnePad();
    struct DueCase {
        bool checked;
        bool enabled;
        bool gridFile;
        bool due;
    };
    // The second row differs from the first only in the disabled item and is still due, so the
    // check mark counts and the enabled state does not.
    const DueCase cases[] = {
        {true, true, true, true}, {true, false, true, true}, {false, true, true, false}, {true, true, false, false}};
    for (const DueCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.checked << c.enabled << c.gridFile);
        Form1->ShowPartData1->Checked = c.checked;
        Form1->ShowPartData1->Enabled = c.enabled;
        const std::string grid = folder.native + "/ICTGrid.BIN";
        // The folder is shared by the four rows, so the last one has to delete the file the
        // earlier rows wrote. Removing a file that isn't there merely returns an error, which is
        // ignored.
        if (c.gridFile) WriteNativeFile(grid, "grid");
        else std::remove(grid.c_str());
        EXPECT_EQ(PartsAdvanceDue(*window), c.due);
    }
}

// ---------------------------------------------------------------------------
// The link

class ApsPartsLink : public RepairBoardTest {
protected:
    // Flattening one field into a list lets a single comparison cover values, count and array
    // order, deleted points included.
    static std::vector<int> Chnbs(const std::vector<POINT_DATA>& points) {
        std::vector<int> out;
        for (const POINT_DATA& p : points) out.push_back(p.Chnb);
        return out;
    }
    static std::vector<std::string> Names(const std::vector<POINT_DATA>& points) {
        std::vector<std::string> out;
        for (const POINT_DATA& p : points) out.push_back(p.PartsId);
        return out;
    }
    static std::vector<int> Nets(const std::vector<POINT_DATA>& points) {
        std::vector<int> out;
        for (const POINT_DATA& p : points) out.push_back(p.Net);
        return out;
    }
};

// The pad at 100, 100 reaches 10 in X and 5 in Y. The first pin is off by 9.9 and 4.9 and links;
// the next two are off by exactly 10 and exactly 5 and do not.
TEST_F(ApsPartsLink, APinStrictlyInsideAPadTakesItsChannelAndNamesIt) {
    POINT_DATA deletedAps = ApsPoint({.x = 500, .y = 500, .chnb = 9, .name = "OLD.1"});
    deletedAps.State = PointStateDeleted;
    POINT_DATA deletedPin = PartPin({.part = "D1", .pin = "1", .x = 500, .y = 500, .chnb = 66});
    deletedPin.State = PointStateDeleted;
    deletedPin.Grid = 3;
    std::vector<POINT_DATA> aps = {
        ApsPoint({.x = 100, .y = 100, .chnb = 1, .net = 11, .padHalfWidth = 10, .padHalfHeight = 5}),
        // Two pads over one pin: both are named, the pin keeps the later channel.
        ApsPoint({.x = 300, .y = 300, .chnb = 2, .net = 12}),
        ApsPoint({.x = 302, .y = 300, .chnb = 3, .net = 13}),
        ApsPoint({.x = 700, .y = 700, .chnb = 4, .net = 14, .side = PointSideBottom, .name = "BOT.1"}),
        deletedAps,
        ApsPoint({.x = 900, .y = 900, .chnb = 6, .net = 16, .name = "GONE.1"}),
    };
    // Grid travels from the pad to the pin. Only the later of the two overlapping pads has 8, so
    // the pin between them shows which pad it followed.
    aps[2].Grid = 8;
    std::vector<POINT_DATA> parts = {
        PartPin({.part = "R1", .pin = "1", .x = 109.9f, .y = 104.9f, .net = 21, .contents = "10K", .chnb = 55}),
        PartPin({.part = "R1", .pin = "2", .x = 110, .y = 100, .net = 22, .chnb = 55}),   // on the X edge
        PartPin({.part = "R2", .pin = "1", .x = 100, .y = 105, .net = 23, .chnb = 55}),   // on the Y edge
        PartPin({.part = "C1", .pin = "1", .x = 301, .y = 300, .net = 24, .chnb = 55}),
        PartPin({.part = "C2", .pin = "1", .x = 700, .y = 700, .net = 25, .side = PointSideBottom, .chnb = 55}),
        deletedPin,
    };
    Open({Flash({.x = -1000, .y = -1000})}, aps, parts);
    // With false the nets are left alone: the first pad keeps net 11 although the pin on it has
    // 21.
    window->CompileApsParts(false);

    const std::vector<POINT_DATA> apsAfter = ApsNow();
    const std::vector<POINT_DATA> partsAfter = PartsNow();
    // A live top pad without a pin loses its old name, so GONE.1 becomes empty. The bottom pad and
    // the deleted one are skipped and keep theirs.
    EXPECT_EQ(Names(apsAfter), (std::vector<std::string>{"R1.1", "C1.1", "C1.1", "BOT.1", "OLD.1", ""}));
    EXPECT_EQ(std::string(apsAfter[0].Contents), "10K");
    // Live top pins that meet no pad are set to -1 rather than keeping 55, while the bottom pin
    // and the deleted pin keep the channels they came with.
    EXPECT_EQ(Chnbs(partsAfter), (std::vector<int>{1, -1, -1, 3, 55, 66}));
    EXPECT_EQ(partsAfter[3].Grid, 8);
    EXPECT_EQ(partsAfter[5].Grid, 3);
    EXPECT_EQ(Nets(apsAfter), (std::vector<int>{11, 12, 13, 14, 0, 16}));
    EXPECT_TRUE(window->ApsChanged);
    EXPECT_TRUE(window->PartsChanged);
}

TEST_F(ApsPartsLink, TheQuestionDecidesWhetherNetsAreCopied) {
    const std::vector<POINT_DATA> aps = {ApsPoint({.x = 100, .y = 100, .chnb = 1, .net = 11}),
                                         ApsPoint({.x = 900, .y = 900, .chnb = 2, .net = 12})};
    const std::vector<POINT_DATA> parts = {PartPin({.part = "R1", .pin = "1", .x = 100, .y = 100, .net = 21})};
    // Yes copies net 21 to the pad under the pin and leaves 12 on the pad without one. No still
    // links but keeps both nets, and Cancel changes nothing, not even the changed flags.
    struct AnswerCase {
        int answer;
        std::vector<int> apsNets;
        int pinChnb;
        bool changed;
    };
    const AnswerCase cases[] = {
        {IDYES, {21, 12}, 1, true}, {IDNO, {11, 12}, 1, true}, {IDCANCEL, {11, 12}, -1, false}};
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.answer);
        Open({Flash({.x = -1000, .y = -1000})}, aps, parts);
        // Cleared for each answer, so that a flag found set afterwards comes from this link and
        // the Cancel row can prove that none was set.
        window->ApsChanged = window->PartsChanged = false;
        Script::expectMessageBox(c.answer, [](const Script::MessageBoxCall& call) {
            EXPECT_EQ(call.text, AnsiString("APS Data <-> Parts Data Compile...\nParts Data Net -> APS Data Net ???"));
            EXPECT_EQ(call.caption, AnsiString("Message..."));
            EXPECT_EQ(call.icon, MB_ICONQUESTION);
            EXPECT_EQ(call.offered, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
            EXPECT_EQ(call.preselected, IDNO);
        });
        window->CompileApsParts1Click(nullptr);
        EXPECT_EQ(Nets(ApsNow()), c.apsNets);
        EXPECT_EQ(PartsNow().front().Chnb, c.pinChnb);
        EXPECT_EQ(window->ApsChanged, c.changed);
        EXPECT_EQ(window->PartsChanged, c.changed);
    }
}

// Every pin against every APS point in array order, as the link is defined.
void LinkByWalk(std::vector<POINT_DATA>& aps, std::vector<POINT_DATA>& parts, bool copyNets) {
    // Names are cleared before any pin is matched; clearing inside the pin loop would wipe what
    // earlier pins had written.
    for (POINT_DATA& a : aps)
        if (a.Side == PointSideTop && a.State != PointStateDeleted) std::memset(a.PartsId, 0, sizeof a.PartsId);
    for (POINT_DATA& p : parts) {
        if (p.Side != PointSideTop || p.State == PointStateDeleted) continue;
        // Stays -1 when no pad contains the pin, so a channel from an earlier link does not
        // survive.
        p.Chnb = -1;
        for (POINT_DATA& a : aps) {
            if (a.Side != PointSideTop || a.State == PointStateDeleted) continue;
            // The comparison is strict, so a pad with a half size of 0 or -1 contains no pin at
            // all. Subtracting in double avoids rounding the difference to float.
            if (!(std::fabs(double{p.X} - a.X) < a.PadHalfWidth && std::fabs(double{p.Y} - a.Y) < a.PadHalfHeight))
                continue;
            // No break after a match: a pad ends with the last pin on it, and a pin with the
            // channel of the last pad around it.
            std::memcpy(a.PartsId, p.PartsId, sizeof a.PartsId);
            p.Chnb = a.Chnb;
            if (copyNets) a.Net = p.Net;
        }
    }
}

TEST_F(ApsPartsLink, CrowdedPadsLinkAsAWalkOverEveryPointDoes) {
    std::mt19937 random(32);
    // Positions fall on a grid of halves from 0 to 199.5, which float holds exactly, so pins
    // landing right on a pad's edge are likely and test the strict comparison. The fixed seed
    // repeats the same board on each run.
    auto at = [&] { return static_cast<float>(random() % 400) / 2; };
    std::vector<POINT_DATA> aps;
    std::vector<POINT_DATA> parts;
    for (int i = 0; i < 300; ++i) {
        aps.push_back(ApsPoint({.x = at(), .y = at(), .chnb = i, .net = i,
                                .side = static_cast<std::int16_t>(random() % 5 == 0),
                                .padHalfWidth = static_cast<std::int16_t>(random() % 12 - 1),
                                .padHalfHeight = static_cast<std::int16_t>(random() % 12)}));
        // Pin nets start at 1000 and pad nets stay below 300, so a copied net can be told from an
        // original one.
        parts.push_back(PartPin({.part = "P" + std::to_string(i), .pin = "1", .x = at(), .y = at(), .net = 1000 + i}));
    }
    Open({Flash({.x = -1000, .y = -1000})}, aps, parts);
    window->CompileApsParts(true);
    // The walk rewrites the lists the board was opened with, turning them into the expected result
    // for the window's own link.
    LinkByWalk(aps, parts, true);
    EXPECT_EQ(Names(ApsNow()), Names(aps));
    EXPECT_EQ(Nets(ApsNow()), Nets(aps));
    EXPECT_EQ(Chnbs(PartsNow()), Chnbs(parts));
}

}  // namespace
