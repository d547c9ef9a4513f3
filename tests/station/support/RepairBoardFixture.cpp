/*
 * Loads a one-layer board into a fresh window and brings it to the state of an active MDI child,
 * then hands tests copies of its point sets. SetUp has to run first, as it creates the check form;
 * Open then replaces the current window, and ShowSets only sets menu check marks.
 */
#include "tests/station/support/RepairBoardFixture.h"

#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "station/repair/CheckCompileForm.h"
#include "station/shell/Form1.h"

namespace BoardFixture {

namespace {

// A null array counts as an empty set, whatever the count says.
std::vector<POINT_DATA> Copy(const POINT_DATA* points, int count) {
    return points ? std::vector<POINT_DATA>(points, points + count) : std::vector<POINT_DATA>{};
}

}  // namespace

void RepairBoardTest::SetUp() {
    BoardWindowTest::SetUp();
    Application->CreateForm(CheckCompileForm);
}

void RepairBoardTest::Open(const std::vector<IMAGE_OBJ_DATA>& image, const std::vector<POINT_DATA>& aps,
                           const std::vector<POINT_DATA>& parts) {
    delete window;
    OpenWindow("REPAIR", Board{.layers = {Layer{"TOP", BoardRecords::LayerTypeSignalTop, image}},
                               .aps = aps,
                               .parts = parts});
    // Alignment is turned off first, so that the parent's layout does not override the fixed 200 x
    // 160 size.
    window->PaintBox1->Align = alNone;
    window->PaintBox1->SetBounds(0, 0, 200, 160);
    window->SideHome(TForm2::SideHomeMode::Reload, true);
    Form1->Show();
    window->WindowState = wsNormal;
    window->Show();
    Application->ProcessMessages();
    // These assertions end only Open itself; a test that goes on after a failure here works with a
    // window that is not ready.
    ASSERT_EQ(Form1->ActiveMDIChild.get(), window);
    ASSERT_EQ(window->TopImageCount, static_cast<int>(image.size()));
    ASSERT_EQ(window->ApsCount, static_cast<int>(aps.size()));
    ASSERT_EQ(window->PartsCount, static_cast<int>(parts.size()));
}

void RepairBoardTest::ShowSets(bool aps, bool parts) {
    Form1->ShowAPSData1->Checked = aps;
    Form1->ShowPartData1->Checked = parts;
}

// Returns a copy, so a test can keep the points from before a command and compare them with those
// after it.
std::vector<POINT_DATA> RepairBoardTest::ApsNow() const { return Copy(window->ApsPoints, window->ApsCount); }
std::vector<POINT_DATA> RepairBoardTest::PartsNow() const { return Copy(window->PartsPoints, window->PartsCount); }

}  // namespace BoardFixture
