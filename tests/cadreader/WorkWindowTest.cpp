// The work window as RdCad shows it: its place on the screen and the stored
// settings, the first layout, the captions, the part-name dialog, the
// splitters and the smallest size, and leaving with or without unsaved data.
// RdCad is called here as built into the test, so that a script can set the
// window's state (unsaved data) before it acts.
#include "cadreader/entry/CallState.h"
#include "cadreader/work/FontSet.h"
#include "cadreader/work/WorkForm.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Input.h"
#include "platform/script/Mouse.h"
#include "platform/script/Script.h"
#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Paths.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/files/SysFiles.h"
#include "tests/cadreader/CadReaderTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

using CadReaderTest::ExpectStartDialogChooses;
using CadReaderTest::MakeBoard;
using CadReaderTest::ReadValue;
using CadReaderTest::WriteValue;
using CadReaderTest::kSettingsKey;
using CadReaderTest::kStationMode;

namespace {

// Fixture for tests that go through RdCad itself. SetUp fixes the screen size, since the expected
// positions below are worked out for 1024 by 768, and prepares the board whose parts point file
// each call opens.
struct WorkWindow : ::testing::Test {
    AnsiString parts;

    void SetUp() override {
        Screen->SetSizeForTests(1024, 768);
        parts = MakeBoard();
    }
    void TearDown() override { Screen->SetSizeForTests(0, 0); }

    // RdCad with the window open for the script (the start dialog picks the
    // parts point file); the script must leave it.
    int Call(std::function<void(TfrmWork&)> script, const char* mode = kStationMode) {
        // Both scripts are queued before RdCad is called, because RdCad returns only after the
        // window has been left. The start dialog comes first, then the modal window. The result of
        // RdCad is handed back, so a test can check it along with what its script saw.
        ExpectStartDialogChooses(parts);
        Script::expectModal("frmWork", [script](TForm& form) { script(static_cast<TfrmWork&>(form)); });
        return RdCad(parts.c_str(), 0, 0, 0, 0, mode);
    }
};

TRect Bounds(const TControl* control) { return control->BoundsRect(); }

// A folder in the place of "$TmpEdt$.tmp": Save cannot write its text.
void BlockSaveText() { ASSERT_TRUE(ForceDirectories(QzRdCad::TmpEdtPath() + "\\KEEP")); }

// The counterpart of BlockSaveText: the message a save shows when its text file cannot be opened.
// Queue it after the question that leads to the save, as the boxes are answered in the order in
// which they appear.
void ExpectSaveTextRefused() {
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_EQ(box.text, "File Open Failure\n\n" + QzRdCad::TmpEdtPath());
        EXPECT_EQ(box.caption, "Open File");
    });
}

// Removes the stored settings with their key, so that a call starts from the defaults. Needed
// between calls within one test as well, because closing the window writes its geometry back.
void ForgetSettings() {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    registry.DeleteKey(kSettingsKey);
}

// The window is made to fit and then pushed back on the screen. A width of 5000 is cut to 1024 and
// a left of -5 becomes 0. With a height of 300 a top of 700 would end at 1000, so the top becomes
// 768 - 300 = 468. Values that are not stored fall back to the default place one by one, and a
// window that fits is left as stored.
TEST_F(WorkWindow, StoredGeometryIsKeptOnTheScreen) {
    const struct {
        // Only the values named here are written; the others stay missing from the registry.
        std::vector<std::pair<const char*, int>> stored;
        TRect expected;
    } cases[] = {
        {{}, TRect(51, 38, 51 + 922, 38 + 664)},
        {{{"FormLeft", -5}, {"FormWidth", 5000}}, TRect(0, 38, 1024, 38 + 664)},
        {{{"FormTop", 700}, {"FormHeight", 300}}, TRect(51, 468, 51 + 922, 768)},
        {{{"FormLeft", 10}, {"FormTop", 20}, {"FormWidth", 600}, {"FormHeight", 400}}, TRect(10, 20, 610, 420)},
    };
    for (const auto& c : cases) {
        // Without this the geometry saved by the previous case would fill in for the values this
        // case leaves out.
        ForgetSettings();
        for (const auto& [name, value] : c.stored) WriteValue(kSettingsKey, name, value);
        EXPECT_EQ(Call([&](TfrmWork& work) {
                      EXPECT_EQ(Bounds(&work), c.expected);
                      work.btnExit->Click();
                  }),
                  0);
    }
}

// Two calls in a row: the first changes the window and leaves, the second has to find the same
// state. The font properties are each set to something other than their usual value, so one that
// is not stored shows up as a difference.
TEST_F(WorkWindow, SettingsWrittenAtCloseApplyAtTheNextCall) {
    EXPECT_EQ(Call([](TfrmWork& work) {
                  work.SetBounds(100, 60, 700, 500);
                  // Lets the window handle its change of size before the font is changed and the
                  // window is left.
                  Application->ProcessMessages();
                  TFont* font = work.StrGrid->Font;
                  font->Name = "Courier New";
                  font->Size = 14;
                  font->Color = clNavy;
                  font->Style = TFontStyles{fsBold, fsStrikeOut};
                  font->Pitch = fpFixed;
                  font->Charset = SHIFTJIS_CHARSET;
                  work.StrGrid->Color = clYellow;
                  work.RichEdit2->Font->Size = 12;
                  work.btnExit->Click();
              }),
              0);
    // Read between the two calls, so a failure tells whether the writing or the reading went
    // wrong.
    EXPECT_EQ(ReadValue(kSettingsKey, "FormLeft"), 100);
    EXPECT_EQ(ReadValue(kSettingsKey, "FormWidth"), 700);
    EXPECT_EQ(Call([](TfrmWork& work) {
                  // Left 100 and width 700 end at 800, top 60 and height 500 at 560.
                  EXPECT_EQ(Bounds(&work), TRect(100, 60, 800, 560));
                  const TFont* font = work.StrGrid->Font;
                  EXPECT_EQ(font->Name, "Courier New");
                  EXPECT_EQ(font->Size.get(), 14);
                  EXPECT_EQ(font->Color, clNavy);
                  EXPECT_TRUE(font->Style == (TFontStyles{fsBold, fsStrikeOut}));
                  EXPECT_EQ(font->Pitch, fpFixed);
                  EXPECT_EQ(font->Charset, SHIFTJIS_CHARSET);
                  EXPECT_EQ(work.StrGrid->Color.get(), clYellow);
                  EXPECT_EQ(work.RichEdit2->Font->Size.get(), 12);
                  // The pane that was not touched keeps its size, so the three fonts are stored
                  // apart from each other.
                  EXPECT_EQ(work.RichEdit1->Font->Size.get(), 10);
                  work.btnExit->Click();
              }),
              0);
}

// Writes the record byte by byte instead of through FontSet, so the test fixes the stored layout:
// a change to the struct that moved a field would no longer read settings stored earlier.
TEST_F(WorkWindow, AStoredFontRecordIsReadByItsOffsetsAndTheSizeDecides) {
    std::uint8_t record[20] = {};
    // Four 32-bit values in bytes 0 to 15: height, size, background colour, font colour. Height
    // and size disagree on purpose: -27 pixels at 96 to the inch are about 20 points, so a font of
    // 12 shows which of the two was used.
    const std::int32_t words[] = {-27, 12, clAqua, clRed};   // height 20 points, size 12
    std::memcpy(record, words, sizeof words);
    // Single bytes follow the four words: pitch at 16, style bits at 17, character set at 18. Byte
    // 19 stays 0 and fills the record up to 20.
    record[16] = 2;                 // fixed pitch
    record[17] = 0x01 | 0x04;       // bold, underline
    record[18] = SHIFTJIS_CHARSET;
    {
        // The inner block ends the use of this registry object before RdCad reads and writes the
        // same key.
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(registry.OpenKey(kSettingsKey, true));
        registry.WriteBinaryData("GridFontSet", record, sizeof record);
        registry.WriteString("GridFontName", "MS Gothic");
        // These 16 bytes also carry size 12, but the length is not that of a record. RichEdit1
        // must therefore still have size 10 below.
        registry.WriteBinaryData("Red1FontSet", record, 16);   // not a record: left alone
    }
    EXPECT_EQ(Call([](TfrmWork& work) {
                  const TFont* font = work.StrGrid->Font;
                  EXPECT_EQ(font->Size.get(), 12);
                  EXPECT_EQ(work.StrGrid->Color.get(), clAqua);
                  EXPECT_EQ(font->Color, clRed);
                  EXPECT_EQ(font->Pitch, fpFixed);
                  EXPECT_TRUE(font->Style == (TFontStyles{fsBold, fsUnderline}));
                  EXPECT_EQ(font->Charset, SHIFTJIS_CHARSET);
                  EXPECT_EQ(font->Name, "MS Gothic");
                  EXPECT_EQ(work.RichEdit1->Font->Size.get(), 10);
                  work.btnExit->Click();
              }),
              0);
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(registry.OpenKeyReadOnly(kSettingsKey));
    FontSet written{};
    // The length is asserted first: a shorter record would leave part of the struct at zero and
    // make the comparisons below misleading.
    ASSERT_EQ(registry.ReadBinaryData("GridFontSet", &written, sizeof written), 20);
    // Closing writes a height that agrees with the size: 12 * 96 / 72 = 16, negative as in the
    // record above. The contradictory -27 is gone.
    EXPECT_EQ(written.Height, -16);   // 12 points at 96 pixels an inch
    EXPECT_EQ(written.Size, 12);
    // From offset 8 to the end, 12 bytes: both colours, pitch, style, character set and the last
    // byte must come back unchanged.
    EXPECT_EQ(std::memcmp(&written.BackColor, record + 8, 12), 0);
}

// Looks at the layout twice: from inside the start dialog, when no file has been chosen yet, and
// again in the modal window after the choice.
TEST_F(WorkWindow, TheFirstLayoutSharesTheWidthAndCentresTheButtons) {
    // The start dialog sees the first layout; the parts point file chosen
    // there then leaves the panes 246 pixels.
    auto expectLayout = [](TfrmWork& work, int gridWidth) {
        // The grid is followed from below by the status bar of 25 pixels and a gap of 2.
        EXPECT_EQ(Bounds(work.StrGrid), TRect(0, 0, gridWidth, work.ClientHeight - 25 - 2));
        // The splitter is 5 pixels wide and begins at the grid's right edge. The text pane starts
        // one pixel before the splitter ends, the button panel right after it.
        EXPECT_EQ(Bounds(work.PanelMove), TRect(gridWidth, 0, gridWidth + 5, work.StrGrid->Height));
        const int paneHeight = work.StrGrid->Height - work.PanelCtrl->Height;
        EXPECT_EQ(Bounds(work.RichEdit1), TRect(gridWidth + 4, 0, 913, paneHeight));
        EXPECT_EQ(Bounds(work.PanelCtrl), TRect(gridWidth + 5, paneHeight, 913, paneHeight + work.PanelCtrl->Height));
        // With a grid of 676 pixels the panel is 913 - 676 - 5 = 232 wide; the buttons get half of
        // what their own panel leaves of that.
        EXPECT_EQ(work.PanelBtn->Left.get(), (913 - gridWidth - 5 - work.PanelBtn->Width) / 2);
        EXPECT_EQ(work.PanelTP->Top.get(), paneHeight + 2);
        EXPECT_EQ(work.labPathCap->Width.get(), 913 - gridWidth - 5 - 80);
    };
    Script::expectDialog<TOpenDialog>(
        Script::kOpenDialog,
        [&](TOpenDialog& d) {
            // Width 922: the grid takes 0.7 of it less the frame.
            EXPECT_EQ(frmWork->StrGrid->Width.get(), 637);
            EXPECT_EQ(frmWork->PanelMove->Left.get(), 637);
            EXPECT_EQ(frmWork->RichEdit1->Left.get(), 641);
            // Nothing is loaded yet, so there is nothing to convert, save or unsort. Of these
            // three only Save is enabled once the file has been chosen.
            EXPECT_FALSE(frmWork->btnTran->Enabled || frmWork->btnSave->Enabled || frmWork->pop1UnSort->Enabled);
            d.FileName = parts;
            return true;
        },
        "OpenFile1");
    Script::expectModal("frmWork", [&](TForm& form) {
        auto& work = static_cast<TfrmWork&>(form);
        // 922 - 246 = 676, against 637 before the choice: the grid grows at the cost of the panes.
        expectLayout(work, 922 - 246);
        EXPECT_FALSE(work.RichEdit2->Visible);
        EXPECT_FALSE(work.PanelHMove->Visible);
        EXPECT_FALSE(work.PanelLab->Visible);
        EXPECT_TRUE(work.RichEdit1->ReadOnly);
        EXPECT_FALSE(work.RichEdit1->WordWrap);
        EXPECT_TRUE(work.btnReadPart->Enabled && work.btnExit->Enabled && work.btnSave->Enabled);
        EXPECT_FALSE(work.btnTran->Enabled || work.pop1UnSort->Enabled);
        EXPECT_TRUE(work.popTestNoUpCase->Checked && !work.popTestUpCase->Checked);
        // The controls have to be usable again after the start dialog.
        EXPECT_TRUE(work.Enabled && work.StrGrid->Enabled && work.PanelCtrl->Enabled);
        work.btnExit->Click();
    });
    // Calls RdCad directly, since Call would queue a start dialog script of its own next to the
    // one above.
    EXPECT_EQ(RdCad(parts.c_str(), 0, 0, 0, 0, kStationMode), 0);
}

// The components are looked up by name, so the test also notices a renamed one, which code using
// the members alone would not show.
TEST_F(WorkWindow, CaptionsAndStatusPanelsComeFromTheTable) {
    EXPECT_EQ(Call([](TfrmWork& work) {
                  EXPECT_EQ(work.Caption.get(), "Load Parts data - [ C:\\BOARD\\ ] - [ PartsW.QRN ]");
                  const std::pair<const char*, const char*> texts[] = {
                      {"statTxtL", "Title: "}, {"statText", "Percentage: "}, {"btnReadPart", "Load Parts"},
                      {"btnTran", "Data Trans"}, {"btnSave", "Save QRN"}, {"btnExit", "EXIT"},
                      {"btnReadBom", "Load BOM"}, {"btnReplPart", "Change ..."}, {"btnFindStr", "Search ..."},
                      {"btnMarkTP", "Mark TP"}, {"labPath", "Path:"}, {"labUnit", "Unit:"},
                      {"pop1RdBom", "Load BOM Data"}, {"pop1SaveExit", "Save ... Exit"}, {"popR2Cancel", "Exit"},
                      {"pop1UnSort", "UnSort"}, {"popR1Find", "Search String"}, {"pop1DelRow", "Delete Select Row"},
                      {"pop1ReplPart", "Change Parts Name"}, {"pop1Unit", "Unit Switch"},
                      {"popR2Font", "Change Font ..."}, {"pop1Color", "Change Color ..."},
                      {"popR2RdCad", "Load Parts Data"}, {"popR1Tran", "Data Transform"},
                      {"popR2MkStr", "Mark String"}, {"popR1UnMkStr", "UnMark String"},
                      {"popTestUpCase", "UpperCase LowerCase Distinct"},
                      {"popTestNoUpCase", "UpperCase LowerCase Equal"}, {"mm1", "mm"}};
                  for (const auto& [name, text] : texts) {
                      TComponent* component = work.FindComponent(name);
                      ASSERT_NE(component, nullptr) << name;
                      // Menu items are not controls: they have a caption of their own, so the two
                      // kinds are told apart before it is read.
                      auto* item = dynamic_cast<TMenuItem*>(component);
                      const AnsiString shown =
                          item ? item->Caption.get() : dynamic_cast<TControl*>(component)->Caption.get();
                      EXPECT_EQ(shown, text) << name;
                  }
                  EXPECT_EQ(work.StatusBar1->Height.get(), 25);
                  // The labels' captions before what the chosen parts point file shows.
                  const char* panels[] = {"Unit: mill", "Type: QRN Data", "File: PartsW.QRN", "Path: C:\\BOARD\\"};
                  const int widths[] = {100, 150, 200};
                  // Asserted before the loop, which indexes the first four panels.
                  ASSERT_GE(work.StatusBar1->Panels->Count.get(), 4);
                  for (int i = 0; i < 4; ++i) {
                      EXPECT_EQ(work.StatusBar1->Panels[i]->Text.get(), panels[i]) << i;
                      // Only the first three panels are held to a fixed width; the fourth, with
                      // the path, is checked for its text alone.
                      if (i < 3) {
                          EXPECT_EQ(work.StatusBar1->Panels[i]->Width.get(), widths[i]) << i;
                      }
                  }
                  work.btnExit->Click();
              }),
              0);
}

// Runs once for each of two modes. Place, texts and sizes are the same in both; the font of the
// check box alone differs, with 10 points and the Chinese face in one mode and 8 points and
// another face in the other.
TEST_F(WorkWindow, ThePartNameDialogIsBuiltOnShowAndFreedOnClose) {
    for (const char* mode : {kStationMode, "Chinese_non-Debug"}) {
        SCOPED_TRACE(mode);
        const bool chinese = AnsiString(mode) != kStationMode;
        // Set in the close handler and checked after the call: without it the test would also pass
        // if the handler holding the last check never ran.
        bool closed = false;
        EXPECT_EQ(Call(
                      [&](TfrmWork& work) {
                          TForm* dialog = work.frmReplName;
                          ASSERT_NE(dialog, nullptr);
                          EXPECT_EQ(Bounds(dialog), TRect(404, 277, 404 + 215, 277 + 190));
                          // Tries to enlarge the dialog; the width has to stay 215 despite the 400
                          // asked for.
                          dialog->SetBounds(404, 277, 400, 400);
                          EXPECT_EQ(dialog->Width.get(), 215) << "fixed size";
                          EXPECT_EQ(dialog->Caption.get(), "Change Parts name: ");
                          EXPECT_EQ(work.labOldName->Caption.get(), "Old Name: ");
                          EXPECT_EQ(Bounds(work.edtNewName), TRect(80, 46, 196, 68));
                          EXPECT_EQ(work.chkUpperCase->Caption.get(), "Disable UpperCase:");
                          EXPECT_EQ(work.chkUpperCase->Alignment.get(), taLeftJustify);
                          EXPECT_FALSE(work.chkUpperCase->Checked);
                          EXPECT_EQ(work.chkUpperCase->Width.get(), 132);
                          EXPECT_EQ(work.chkUpperCase->Font->Size.get(), chinese ? 10 : 8);
                          // Compares two truth values, so the Chinese face is required in one mode
                          // and forbidden in the other.
                          EXPECT_EQ(work.chkUpperCase->Font->Name == kChineseFace, chinese);
                          EXPECT_EQ(work.edtOldName->Font->Size.get(), 10);
                          EXPECT_EQ(Bounds(work.btnReplExit), TRect(112, 120, 182, 145));
                          EXPECT_EQ(work.btnReplExit->Caption.get(), "Exit");
                          // Closing frees it, before the window itself goes.
                          work.OnClose = [&work, &closed, close = work.OnClose](TObject* s, TCloseAction& a) {
                              close(s, a);
                              EXPECT_EQ(work.frmReplName, nullptr);
                              closed = true;
                          };
                          work.btnExit->Click();
                      },
                      mode),
                  0);
        EXPECT_TRUE(closed);
    }
}

// The limits are tried by going far beyond them in both directions. The expected positions depend
// on the size of 900 by 600 set below, so that size has to be in place before the first drag.
TEST_F(WorkWindow, TheWindowAndItsSplittersSnapBackToTheirLimits) {
    EXPECT_EQ(Call([](TfrmWork& work) {
                  work.Width = 200;
                  work.Height = 100;
                  // The smallest size is looked at after the pending messages have been handled:
                  // 200 by 100 has become 320 by 240.
                  Application->ProcessMessages();
                  EXPECT_EQ(work.Width.get(), 320);
                  EXPECT_EQ(work.Height.get(), 240);
                  work.Width = 900;
                  work.Height = 600;
                  Application->ProcessMessages();

                  // Presses at 2, 2 within the splitter and moves by dx and dy, in the splitter's
                  // own coordinates. The distances may lead far outside the window, which is what
                  // drives the splitter to its limits.
                  auto drag = [](TControl* splitter, int dx, int dy) {
                      Script::mouseDown(splitter, mbLeft, 2, 2);
                      Script::mouseMove(splitter, 2 + dx, 2 + dy, TShiftState{ssLeft});
                      Script::mouseUp(splitter, mbLeft, 2 + dx, 2 + dy);
                  };
                  const int before = work.StrGrid->Width;
                  drag(work.PanelMove, -100, 0);
                  EXPECT_EQ(work.StrGrid->Width.get(), before - 100) << "the grid's edge follows";
                  EXPECT_EQ(work.PanelMove->Left.get(), work.StrGrid->Width.get());
                  // The pane keeps its one pixel under the splitter while it moves: it starts 4
                  // after the grid's edge, not 5.
                  EXPECT_EQ(work.RichEdit1->Left.get(), before - 100 + 4);
                  drag(work.PanelMove, -2000, 0);
                  EXPECT_EQ(work.PanelMove->Left.get(), 24);
                  drag(work.PanelMove, 5000, 0);
                  // At a width of 900 the splitter stops at 808, which leaves 92 pixels to its
                  // right; on the left it stops at 24.
                  EXPECT_EQ(work.PanelMove->Left.get(), 900 - 92);

                  work.RichEdit2->Visible = true;   // a second pane, as for a ZUKEN pair
                  drag(work.PanelHMove, 0, -2000);
                  EXPECT_EQ(work.PanelHMove->Top.get(), 18);
                  EXPECT_EQ(work.RichEdit1->Height.get(), 18);
                  drag(work.PanelHMove, 0, 5000);
                  // The panes end where the button panel begins, and the splitter between them
                  // stops 24 pixels above that line.
                  const int lowest = work.StrGrid->Height - work.PanelCtrl->Height - 24;
                  EXPECT_EQ(work.PanelHMove->Top.get(), lowest);
                  EXPECT_EQ(work.RichEdit2->Top.get(), lowest + 4);
                  // The lower pane starts 4 below the splitter's top and is 19 high, so it ends at
                  // 23 of the 24 pixels left.
                  EXPECT_EQ(work.RichEdit2->Height.get(), 24 - 5);
                  work.btnExit->Click();
              }),
              0);
}

// A layout that keeps the splitter as a share of the width must return the same pixel when only
// the height changes. Cut off instead of rounded, 28.999 would become 28, and the grid would lose
// a pixel each time the height changed.
TEST_F(WorkWindow, AChangeOfHeightLeavesTheSplitterWhereItIsEvenDuringADrag) {
    EXPECT_EQ(Call([](TfrmWork& work) {
                  work.Width = 900;
                  work.Height = 600;
                  Application->ProcessMessages();
                  int height = 600;
                  // Each call adds one pixel, so the height really changes and a new layout is
                  // made; the width stays 900.
                  auto grow = [&work, &height] {
                      work.Height = ++height;
                      Application->ProcessMessages();
                  };
                  // Grid widths whose share of the width, taken back, falls a
                  // hair short of a whole pixel.
                  for (int edge : {29, 116, 447, 500}) {
                      Script::mouseDown(work.PanelMove, mbLeft, 2, 2);
                      // The distance is worked out from the splitter's present place, so each
                      // round reaches its edge wherever the last one ended. The four edges lie
                      // between the limits of 24 and 808, so none of them is altered by snapping.
                      Script::mouseMove(work.PanelMove, 2 + edge - work.PanelMove->Left, 2, TShiftState{ssLeft});
                      Script::mouseUp(work.PanelMove, mbLeft, 2, 2);
                      // Asserted before the height changes: a drag that missed its edge would
                      // otherwise look like a fault of the new layout.
                      ASSERT_EQ(work.StrGrid->Width.get(), edge);
                      grow();
                      EXPECT_EQ(work.PanelMove->Left.get(), edge) << "a grid " << edge << " wide";
                      EXPECT_EQ(work.StrGrid->Width.get(), edge) << "a grid " << edge << " wide";
                  }
                  // The window changes its size while the button is down.
                  const int before = work.StrGrid->Width;
                  Script::mouseDown(work.PanelMove, mbLeft, 2, 2);
                  Script::mouseMove(work.PanelMove, 2 - 100, 2, TShiftState{ssLeft});
                  // The new layout comes between move and release and has to start from the
                  // dragged edge, 500 - 100 = 400. One that used the edge from before the drag
                  // would throw the splitter back under the pressed button.
                  grow();
                  Script::mouseUp(work.PanelMove, mbLeft, 2, 2);
                  EXPECT_EQ(work.StrGrid->Width.get(), before - 100);
                  EXPECT_EQ(work.PanelMove->Left.get(), before - 100);
                  work.btnExit->Click();
              }),
              0);
}

// Leaving deletes the temporary files of the folder in use, so the files that are gone tell which
// folder that was. The tool folder holds only NOTES.DAT and a temporary file, neither of which
// counts as a text file, so the current folder must be taken.
TEST_F(WorkWindow, TheTemporaryFilesLiveInTheCurrentFolderUnlessTheToolFolderHoldsTextFiles) {
    const char* const files[] = {"C:\\WORK\\$TmpDat$.tmp", "C:\\WORK\\$TmpEdt$.tmp",
                                 "C:\\VEXRUN\\EXE\\$TmpDat$.tmp", "C:\\VEXRUN\\EXE\\NOTES.DAT"};
    ASSERT_TRUE(ForceDirectories("C:\\WORK") && ForceDirectories("C:\\VEXRUN\\EXE"));
    // The files have to exist beforehand; otherwise their absence after the call would prove
    // nothing.
    for (const char* file : files) ASSERT_TRUE(Platform::WriteFileAtomically(file, "x"));
    // The current folder belongs to the whole process. It is put back right after the call, before
    // the checks, so that later tests do not run in C:\WORK.
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(Platform::NativePath("C:\\WORK"));
    const int result = Call([](TfrmWork& work) { work.btnExit->Click(); });
    std::filesystem::current_path(saved);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(FileExists(files[0]));
    EXPECT_FALSE(FileExists(files[1]));
    EXPECT_TRUE(FileExists(files[2])) << "no text file there: not the work folder";
}

// Leaving: the question comes only for unsaved data; Cancel, and Yes with a
// save that cannot write its text, keep the window; No leaves with 0.
struct LeaveCase {
    // Also the last part of the test's name, so it must be unique and made of letters and digits
    // only, as GoogleTest demands.
    const char* name;
    // The value given to DataModified before the first try to leave.
    bool modified;
    std::vector<int> answers;    // one per question asked
    bool titleBar;               // leave through the title bar (the last try)
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// LeaveCase. Without it a failure would print the bytes of the struct.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class Leaving : public WorkWindow, public ::testing::WithParamInterface<LeaveCase> {};

// Each answer but the last keeps the window open, and the last one leaves it. The result is 0 on
// each of these ways out.
TEST_P(Leaving, UnsavedDataIsAskedAbout) {
    const LeaveCase& c = GetParam();
    EXPECT_EQ(Call([&](TfrmWork& work) {
                  for (int answer : c.answers) {
                      Script::expectMessageBox(answer, [](const Script::MessageBoxCall& box) {
                          EXPECT_EQ(box.text, "Data has not save,   Save To QRN (Y/N) ?");
                          EXPECT_EQ(box.caption, "EXIT");
                          EXPECT_EQ(box.offered, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
                      });
                      // A Yes leads to a save, and the blocked text file makes that save fail with
                      // a second box. It is queued right after the question, so for YesThenNo the
                      // order is question, refusal, question.
                      if (answer == IDYES) ExpectSaveTextRefused();
                  }
                  QzRdCad::DataModified = c.modified;
                  BlockSaveText();
                  // Written as i + 1 < size because the list may be empty: size() - 1 would then
                  // wrap round to a huge number. With CancelThenNo the loop runs once, for Cancel,
                  // and No is left for the last try below.
                  for (std::size_t i = 0; i + 1 < c.answers.size(); ++i) {
                      work.btnExit->Click();
                      EXPECT_EQ(work.ModalResult.get(), mrNone) << "the window stays";
                      // Cancel and a failed save must leave the flag set, or the next try would
                      // leave without asking and lose the data.
                      EXPECT_TRUE(QzRdCad::DataModified);
                  }
                  if (c.titleBar) Script::closeWindow(&work);
                  else work.pop1Cancel->Click();
              }),
              0);
    // Choosing No drops the changes, so the flag must be cleared along with them.
    EXPECT_FALSE(QzRdCad::DataModified);
}

// The cases without answers also state that no question appears for unmodified data, neither from
// the menu nor from the title bar.
INSTANTIATE_TEST_SUITE_P(
    Answers, Leaving,
    ::testing::Values(LeaveCase{"Unmodified", false, {}, false}, LeaveCase{"No", true, {IDNO}, false},
                      LeaveCase{"CancelThenNo", true, {IDCANCEL, IDNO}, false},
                      LeaveCase{"YesThenNo", true, {IDYES, IDNO}, false},
                      LeaveCase{"TitleBarUnmodified", false, {}, true},
                      LeaveCase{"TitleBarNo", true, {IDNO}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds the window by hand and shows it without a modal loop, so that the test can go on after a
// refused close and look at the window in between. What is needed for that is done here in order:
// reset the state, set the path, create the form.
TEST_F(WorkWindow, TheTitleBarCloseKeepsTheWindowOnCancelAndYes) {
    QzRdCad::ResetCallState();
    QzRdCad::PartsFilePath = parts;
    auto* work = new TfrmWork(Application);
    // Queued before Show, since the start dialog opens while the window is being shown.
    ExpectStartDialogChooses(parts);
    work->Show();
    Application->ProcessMessages();
    ASSERT_TRUE(work->Visible);
    // Set after the file has been loaded; a load counts as no change, and the close would not ask
    // without the flag.
    QzRdCad::DataModified = true;
    BlockSaveText();
    for (int answer : {IDCANCEL, IDYES}) {
        Script::expectMessageBox(answer);
        if (answer == IDYES) ExpectSaveTextRefused();
        Script::closeWindow(work);
        // Visible stays true when the close is refused; for Yes the reason is the save that fails,
        // not the answer.
        EXPECT_TRUE(work->Visible) << answer;
        EXPECT_TRUE(QzRdCad::DataModified) << answer;
    }
    Script::expectMessageBox(IDNO);
    Script::closeWindow(work);
    // The close hides the window but the object still exists, so it can be asked here and has to
    // be freed below.
    EXPECT_FALSE(work->Visible);
    EXPECT_EQ(QzRdCad::RdCadResult, 0);
    work->Free();
}

}  // namespace
