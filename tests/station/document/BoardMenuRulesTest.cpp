// The rules run when the board window's File, Edit and Test Data menus
// open: items offered by the point sets loaded and by what the main window
// shows, and Network Comparing only over two loaded sets and unconverted
// layers.
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/script/Input.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;

// One point in each set, at the same spot and on the same net, gives both loads something to find;
// a test that wants a set absent frees it.
Board TwoSets() {
    Board board;
    board.aps = std::vector<POINT_DATA>{ApsPoint({.x = 10, .y = 10, .chnb = 1, .net = 1})};
    board.parts = std::vector<POINT_DATA>{PartPin({.part = "R1", .pin = "1", .x = 10, .y = 10, .net = 1})};
    return board;
}

// The main window's Show APS Data or Show Part Data item.
struct ShownState {
    bool checked;
    bool enabled;
};

// Checked and Enabled are set apart because the rules read them differently: the Edit menu counts
// a set as shown when both hold, the Test Data menu asks for Enabled alone.
void SetShown(TMenuItem* item, ShownState s) {
    item->Checked = s.checked;
    item->Enabled = s.enabled;
}

using BoardMenuRules = BoardWindowTest;

TEST_F(BoardMenuRules, EditOffersCommandsByTheSetsShownLoadedAndTheLayersConverted) {
    constexpr ShownState kOn {true, true}, kOff {false, true}, kGreyed {true, false};
    // A real count cannot be negative, so -1 leaves the loaded count alone, while 0 in a row
    // empties the set and keeps its array.
    constexpr int kLoaded = -1;   // the set's count as loaded
    struct Case {
        const char* what;
        ShownState aps, parts;
        bool apsArray, partsArray;
        int apsCount, partsCount;
        bool noConverted;
        // Expected: Compile (and the deletes and the visible check), APS<->Parts,
        // Parts Area Grid, Network Comparing (and View Report), Change Pins,
        // Adjust Size.
        bool compile, link, grid, compare, pins, adjust;
    };
    // The rows separate what each command depends on. Compile and Adjust Size need either set
    // shown, APS<->Parts needs both, Parts Area Grid and Change Pins need the parts. Network
    // Comparing ignores what is shown, so it is offered even in the first row; from "no APS array"
    // down, each row spoils one condition of the all-on row and turns off that command alone.
    const Case cases[] = {
        {"nothing shown", kOff, kOff, true, true, kLoaded, kLoaded, true, false, false, false, true, false, false},
        {"both shown and loaded", kOn, kOn, true, true, kLoaded, kLoaded, true, true, true, true, true, true, true},
        {"APS only", kOn, kOff, true, true, kLoaded, kLoaded, true, true, false, false, true, false, true},
        {"parts only", kOff, kOn, true, true, kLoaded, kLoaded, true, true, false, true, true, true, true},
        {"checked but greyed counts as not shown", kGreyed, kGreyed, true, true, kLoaded, kLoaded, true, false,
         false, false, true, false, false},
        {"no APS array", kOn, kOn, false, true, kLoaded, kLoaded, true, true, true, true, false, true, true},
        {"no parts array", kOn, kOn, true, false, kLoaded, kLoaded, true, true, true, true, false, true, true},
        {"APS count 0", kOn, kOn, true, true, 0, kLoaded, true, true, true, true, false, true, true},
        {"parts count 0", kOn, kOn, true, true, kLoaded, 0, true, true, true, true, false, true, true},
        {"a converted layer", kOn, kOn, true, true, kLoaded, kLoaded, false, true, true, true, false, true, true},
    };
    OpenWindow("RULES", TwoSets());
    // The full check stays hidden and enabled: a hidden item keeps its state.
    window->CheckCompile_FullData->Visible = false;
    window->CheckCompile_FullData->Enabled = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one window, so each row loads or frees both sets anew; a set freed by one
        // row would otherwise be missing in the next.
        if (c.apsArray) ASSERT_EQ(window->LoadApsData(), 1);
        else window->FreeApsData();
        if (c.partsArray) ASSERT_EQ(window->LoadPartsData(), 1);
        else window->FreePartsData();
        // After the loads, which offer the items of the sets they loaded.
        SetShown(Form1->ShowAPSData1, c.aps);
        SetShown(Form1->ShowPartData1, c.parts);
        // The count is overwritten while the array stays, which tells a rule that tests the count
        // from one that tests the pointer.
        if (c.apsCount != kLoaded) window->ApsCount = c.apsCount;
        if (c.partsCount != kLoaded) window->PartsCount = c.partsCount;
        Form1->NoConvertedLayers = c.noConverted ? 1 : 0;

        // The handler is called directly, so the rules run without the menu having to open.
        window->Edit1Click(window->Edit1);

        for (TMenuItem* item : {window->Compile1, window->DeleteDPoint1, window->DeleteCoverPoint1,
                                window->CheckCompile_PartialData})
            EXPECT_EQ(item->Enabled.get(), c.compile) << item->Name.str();
        // Even in the rows that turn Compile and the partial check off, this item must stay
        // enabled, because the rule passes over hidden items.
        EXPECT_TRUE(window->CheckCompile_FullData->Enabled.get());
        EXPECT_FALSE(window->CheckCompile_FullData->Visible.get());
        EXPECT_EQ(window->CompileApsParts1->Enabled.get(), c.link);
        EXPECT_EQ(window->PartsAdvance1->Enabled.get(), c.grid);
        EXPECT_EQ(window->NetCompare1->Enabled.get(), c.compare);
        EXPECT_EQ(window->ViewReport1->Enabled.get(), c.compare);
        EXPECT_EQ(window->ChangePins1->Enabled.get(), c.pins);
        // These two commands are hidden as well as greyed when they do not apply, so both
        // properties follow the same condition.
        EXPECT_EQ(window->ChangePins1->Visible.get(), c.pins);
        EXPECT_EQ(window->AdjustApsPartsSize1->Enabled.get(), c.adjust);
        EXPECT_EQ(window->AdjustApsPartsSize1->Visible.get(), c.adjust);
        // Brings the counts back in step with the arrays, 1 for the single point and 0 for a freed
        // set, before the next row loads or frees them.
        window->ApsCount = window->ApsPoints ? 1 : 0;
        window->PartsCount = window->PartsPoints ? 1 : 0;
    }
}

TEST_F(BoardMenuRules, OpeningFileFollowsTheMainWindowsExternalOpenAndTheLoadedSets) {
    OpenWindow("FILE", TwoSets());
    Form1->Show();
    window->Show();
    Application->ProcessMessages();
    window->OutputFile1->Visible = true;   // to be seen in the opened menu
    struct Case {
        const char* what;
        bool external, aps, parts;
    };
    const Case cases[] = {
        {"nothing loaded, external open hidden", false, false, false},
        {"APS loaded", true, true, false},
        {"parts loaded", false, false, true},
        {"both loaded", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1->InputGerber1->Visible = c.external;
        if (c.aps) window->LoadApsData();
        else window->FreeApsData();
        if (c.parts) window->LoadPartsData();
        else window->FreePartsData();

        // Opening the menu runs its rules first, so the returned captions already show their
        // effect.
        const std::vector<std::string> shown = Script::openMenu(window->File1);

        EXPECT_EQ(window->InputGerber1->Visible.get(), c.external);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Open(External)..."), c.external ? 1 : 0);
        // One loaded set is enough to offer the output item; it is disabled only when both are
        // absent.
        EXPECT_EQ(window->OutputFile1->Enabled.get(), c.aps || c.parts);
    }
}

TEST_F(BoardMenuRules, TestDataOffersEachProgramWhileItsSetsItemIsEnabled) {
    // The board has no points, so the result can come only from the main window's items.
    OpenWindow("TESTDATA", Board{});
    // In each row one item is enabled but unchecked and the other checked but greyed, so a rule
    // that read Checked would give the opposite answer for both programs.
    const struct {
        ShownState aps, parts;
    } cases[] = {{{false, true}, {true, false}}, {{true, false}, {false, true}}};
    for (const auto& c : cases) {
        SetShown(Form1->ShowAPSData1, c.aps);
        SetShown(Form1->ShowPartData1, c.parts);
        window->TestData1Click(window->TestData1);
        // Enabled alone counts: the item need not be checked.
        EXPECT_EQ(window->TestProgram1->Enabled.get(), c.aps.enabled);
        EXPECT_EQ(window->TestProgram2->Enabled.get(), c.parts.enabled);
    }
}

}  // namespace
