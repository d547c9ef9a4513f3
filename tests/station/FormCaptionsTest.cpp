// Every caption of the station's windows shows whole, in English and in
// Japanese: the program started as it starts, the demonstration board opened
// through File > Open, and each dialog brought up by its command or tool, so
// that it shows the captions the program gives it.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/testing/ClippedCaptions.h"
#include "station/document/Form2.h"
#include "station/document/SelLayerFile.h"
#include "station/import/SelLoadSideForm.h"
#include "station/import/SelectApsDataUnitForm.h"
#include "station/output/DedicatedOptions.h"
#include "station/output/EditZpc931iniForm.h"
#include "station/output/TPForm.h"
#include "station/output/TesterTypeForm.h"
#include "station/output/UnivTesterParaForm.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/AddTool.h"
#include "station/shell/CustomTool.h"
#include "station/shell/Form1.h"
#include "station/shell/Program.h"
#include "station/shell/SelBoardName.h"
#include "station/shell/SelectNetForm.h"
#include "station/view/MouseTools.h"
#include "station/view/PartsIdTools.h"
#include "station/view/PointHits.h"
#include "station/view/PointForm2.h"
#include "station/view/ViewTransform.h"
#include "station/view/WireHand.h"
#include "tests/station/support/StoredLanguage.h"
#include "wq_test_paths.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using Platform::Testing::ClippedCaptionReport;

// The mode is stored before the forms are created, and the name becomes the ending of the test's
// name.
struct Language {
    const char* name;
    int langMode;
};
constexpr Language kLanguages[] = {{"English", 0}, {"Japanese", 3}};

// The program is given this Windows spelling, while the test's own copying goes through NativePath
// to reach the same folder.
constexpr char kDataFolder[] = "C:\\WinQrnX.qzl";

// The report is empty when no caption is cut off, so comparing it with "" makes a failure print
// the report itself. The check does not stop the test, and the dialogs after it are still
// measured.
void ExpectWhole(TForm& form, const char* when) { EXPECT_EQ(ClippedCaptionReport(form), "") << when; }

// The next modal form of that name is measured, then left by `leave`.
void MeasureNext(const char* name, std::function<void(TForm&)> leave) {
    // The handler runs after this function has returned, when a command opens the form, so it
    // holds copies of its captures. It must be registered before that command is called, and
    // `leave` has to close the form or the modal call would not return.
    Script::expectModal(name, [name, leave](TForm& form) {
        ExpectWhole(form, name);
        leave(form);
    });
}

void MeasureNextAndCancel(const char* name) {
    MeasureNext(name, [](TForm& form) { form.ModalResult = mrCancel; });
}

// Each test runs once per language on newly created forms, so a caption changed by one test does
// not reach the next.
class StationCaptions : public ::testing::TestWithParam<Language> {
protected:
    // The order matters: the screen size and the language are in place before the forms are
    // created and shown. If the language cannot be stored, the fatal check ends the set-up there,
    // and the wrong language is not measured.
    void SetUp() override {
        Screen->SetSizeForTests(1024, 768);
        ASSERT_NO_FATAL_FAILURE(StationTest::StoreLangMode(GetParam().langMode));
        CreateStationForms();
        Form1->Show();
        Application->ProcessMessages();
    }
    // The screen outlives the test, so its size is not left at 1024 by 768 for whatever runs next.
    void TearDown() override { Screen->SetSizeForTests(0, 0); }

    // The demonstration board opened as File > Open opens it, its points
    // shown; the picker and the layer dialog are measured on the way.
    TForm2* OpenDemo() {
        const fs::path target = fs::path(Platform::NativePath(kDataFolder)) / "DEMO";
        // Only the parent is created here, because the recursive copy makes DEMO itself. The copy
        // throws on a file that is already there, so the folder must start out without the board.
        fs::create_directories(target.parent_path());
        fs::copy(WQ_SAMPLES_DIR "/DEMO", target, fs::copy_options::recursive);
        Form1->DataFolder = kDataFolder;
        // Both dialogs come up inside the one OpenFile1Click call below, so their answers are
        // lined up before it, the picker's first and the layer dialog's second.
        MeasureNext("SelBoardName", [](TForm& form) {
            auto& picker = static_cast<TSelBoardName&>(form);
            picker.FileEdit1->Text = "DEMO";
            picker.OKBtn->Click();
        });
        MeasureNext("SelLayerFile", [](TForm& form) { static_cast<TSelLayerFile&>(form).OKBtn->Click(); });
        Form1->OpenFile1Click(nullptr);
        Form1->ShowAPSData1->Checked = true;
        Form1->ShowPartData1->Checked = true;
        // Form2 is null when no board window was opened. The null is passed on, and the tests that
        // use the board assert on it before going further.
        if (Form2) Form2->Fresh2Click(Form2->Fresh2);
        Application->ProcessMessages();
        return Form2;
    }

    // A click of a mouse tool at a board position, or a drag around it.
    static void ClickAt(TForm2* board, float x, float y, int halfDrag = 0) {
        // No mouse message is sent; the drag corners that the tools read are set directly in
        // screen pixels. With halfDrag 0 both corners fall on the same pixel, which makes a click,
        // and 40 spans a square of 80 pixels around the position.
        int sx, sy;
        BoardToScreen(board, &sx, &sy, x, y);
        board->DragStartX = sx - halfDrag;
        board->DragStartY = sy - halfDrag;
        board->DragEndX = sx + halfDrag;
        board->DragEndY = sy + halfDrag;
    }
};

// Finds a form that the test has no pointer to, such as the start-up header, by walking the
// screen's list. The null for a missing name lets the caller fail with a message of its own.
TForm* FormNamed(const char* name) {
    for (int i = 0; i < Screen->FormCount; ++i)
        if (Screen->Forms[i]->Name == name) return Screen->Forms[i];
    return nullptr;
}

// The main window is measured three times because its contents change: at the start, with a board
// open, and with the key-in notes shown. The header is looked up before the board is opened, while
// it still belongs to the start-up picture.
TEST_P(StationCaptions, TheMainWindowItsHeaderAndTheBoardWindow) {
    ExpectWhole(*Form1, "at start");
    TForm* header = FormNamed("AboutQrnXHeader");
    ASSERT_NE(header, nullptr) << "the about library's header shows over the main window";
    ExpectWhole(*header, "the start-up header");
    TForm2* board = OpenDemo();
    ASSERT_NE(board, nullptr);
    ExpectWhole(*Form1, "with the board open");
    ExpectWhole(*board, "the board window");
    Form1->ShowKeyinNote3->Click();
    Application->ProcessMessages();
    ExpectWhole(*Form1, "with the key-in notes shown");
}

// Each dialog's answer is registered just ahead of the command that opens it. A new command dialog
// needs the same pair of lines in that order.
TEST_P(StationCaptions, TheBoardWindowsCommandDialogs) {
    TForm2* board = OpenDemo();
    ASSERT_NE(board, nullptr);

    MeasureNextAndCancel("UnitAdjForm");
    board->UnitAdj1Click(nullptr);
    MeasureNextAndCancel("ParaForm");
    board->ParaSetup2Click(nullptr);
    MeasureNextAndCancel("KeyInForm");
    board->ShowKeyInDialog("");
    MeasureNext("CheckCompileForm", [](TForm& form) { form.ModalResult = mrOk; });
    board->CheckCompile_FullDataClick(nullptr);
    MeasureNext("CompileForm", [](TForm& form) { form.ModalResult = mrOk; });
    board->Compile1Click(nullptr);
    // One command raises three windows in a row: the tester type left by OK, the parameters left
    // by Cancel, and then a message. Their answers must all be waiting before Universal_ItemClick,
    // which does not return in between.
    MeasureNext("TesterTypeForm", [](TForm& form) { static_cast<TTesterTypeForm&>(form).OKBitBtn->Click(); });
    MeasureNext("UnivTesterParaForm",
                [](TForm& form) { static_cast<TUnivTesterParaForm&>(form).CancelBitBtn->Click(); });
    Script::expectMessageBox(IDOK);   // the command tells its outcome
    board->Universal_ItemClick(nullptr);
    // A tester's range file that is not there yet opens as a new one, which
    // Exit offers to save.
    MeasureNext("EditZpc931iniForm", [](TForm& form) {
        // The question about saving comes up inside the Exit click, so its answer is registered
        // here, right before that click. IDNO leaves the form without saving.
        Script::expectMessageBox(IDNO);
        static_cast<TEditZpc931iniForm&>(form).ExitBtn->Click();
    });
    board->EditZpc931iniClick(nullptr);
    MeasureNextAndCancel("TPForm");
    ShowDedicatedOptions(board);
    MeasureNextAndCancel("MultiBoard");
    board->MultiBoard1Click(nullptr);
    MeasureNextAndCancel("GetDataForm");
    board->SelectShowNetClick(nullptr);
    // Two commands share EditNetForm, so it is measured once under each of them.
    MeasureNextAndCancel("EditNetForm");
    board->CloseNet1Click(nullptr);
    MeasureNextAndCancel("EditNetForm");
    board->SetPowerNet1Click(nullptr);
}

TEST_P(StationCaptions, TheMouseToolsDialogs) {
    TForm2* board = OpenDemo();
    ASSERT_NE(board, nullptr);
    // The tools are aimed at points of the side in view, so the loop below takes the first test
    // point whose side matches. Without such a point the test stops before the pointer is used.
    const std::int16_t side = ViewedPointSide(board->Side);
    const TForm2::POINT_DATA* point = nullptr;
    for (int i = 0; i < board->ApsCount && !point; ++i)
        if (board->ApsPoints[i].Side == side) point = &board->ApsPoints[i];
    ASSERT_NE(point, nullptr);

    ClickAt(board, point->X, point->Y);
    MeasureNextAndCancel("PointForm2");
    AskPoint(board, KeyInForm->Label1->Tag, false);
    MeasureNextAndCancel("XYForm");
    ShiftApsByOffset(board, board->ApsCount, board->ApsPoints, PointSets::Aps);

    // Point Info on the copper beside the points, the points hidden.
    Form1->ShowAPSData1->Checked = false;
    // Both kinds of points are switched off for this step and back on after it, because the add
    // and delete steps that follow aim at points again.
    Form1->ShowPartData1->Checked = false;
    MeasureNext("PointForm", [](TForm& form) { form.ModalResult = mrOk; });
    ShowGerberPointInfo(board, false, false);
    Form1->ShowAPSData1->Checked = true;
    Form1->ShowPartData1->Checked = true;

    // Add/Delete: a click on a part pin's pad adds a test point there; a
    // region asks what to delete.
    for (int i = 0; i < board->PartsCount; ++i) {
        const TForm2::POINT_DATA& pin = board->PartsPoints[i];
        if (pin.Side != side) continue;
        // A pin that shares its exact position with a test point is passed over, since the click
        // is meant to add a point where none exists. The first free pin on the viewed side is
        // enough, and the loop ends there.
        bool tested = false;
        for (int j = 0; j < board->ApsCount; ++j)
            tested |= board->ApsPoints[j].X == pin.X && board->ApsPoints[j].Y == pin.Y;
        if (tested) continue;
        ClickAt(board, pin.X, pin.Y);
        break;
    }
    MeasureNextAndCancel("AddApsPartForm");
    AddDeletePoints(board);
    // The same command now gets a region of 80 by 80 pixels around a known test point instead of a
    // click, which leads to DeleteDataForm rather than AddApsPartForm.
    ClickAt(board, point->X, point->Y, 40);
    MeasureNextAndCancel("DeleteDataForm");
    AddDeletePoints(board);

    // The form is opened anew for each page number below PageCount, so a page added to that count
    // is measured without a change here.
    for (int page = 0; page < TWireHand::PageCount; ++page) {
        MeasureNextAndCancel("WireHand");
        AskNumberingDirection(board, page);
    }
}

TEST_P(StationCaptions, TheShellAboutAndImportDialogs) {
    MeasureNext("CustomTool", [](TForm& form) {
        auto& tools = static_cast<TCustomTool&>(form);
        // AddTool opens while CustomTool is still modal, so its answer is registered inside the
        // outer handler. The click returns once the inner form has been cancelled, and only then
        // is the outer one left.
        MeasureNextAndCancel("AddTool");
        tools.Add1->Click();
        form.ModalResult = mrCancel;
    });
    Form1->Customize1Click(nullptr);
    MeasureNext("DAboutQZForm", [](TForm& form) { form.ModalResult = mrOk; });
    Form1->AboutQZ7101Click(nullptr);
    // The chooser is measured as it stands after creation, without a modal run.
    ExpectWhole(*SelectNetForm, "the net chooser");
    MeasureNextAndCancel("SelLoadSideForm");
    // Shown directly, because the form needs no import to be measured.
    SelLoadSideForm->ShowModal();
    TForm2* board = OpenDemo();
    ASSERT_NE(board, nullptr);
    MeasureNextAndCancel("SelectApsDataUnitForm");
    // The dialog is cancelled and only its captions matter, so the unit is not looked at
    // afterwards.
    double unit = 0;
    AskApsDataUnit(board, "C:\\WinQrnX.qzl\\DEMO\\BOARD.HLS", unit);
}

// The name generator ends the test names in English or Japanese instead of 0 or 1, which shows the
// failing language at once. The names must stay letters, digits or underscores for GoogleTest to
// accept them.
INSTANTIATE_TEST_SUITE_P(, StationCaptions, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
