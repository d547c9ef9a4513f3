// One row per command: the name given on station_driver's command line and
// the board-window handler it calls, as the command's menu item would.
#include "tests/driver/DriverCommands.h"

#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/files/Paths.h"
#include "platform/system/process/ProgramStandIns.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/output/DedicatedOptions.h"
#include "station/output/ForeverTwoPoint.h"
#include "station/output/TestProgramCommand.h"
#include "station/shell/Form1.h"
#include "station/common/LengthUnits.h"
#include "station/view/ToolModes.h"
#include "station/view/ViewTransform.h"
#include "station/view/WireHand.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A channel that no APS point of the sample board has.
constexpr std::int32_t kMissingChnb = 99999;

// The APS points and the part pins drawn, as Show APS Data and Show Part
// Data leave them.
void ShowPointSets(TForm2& board) {
    Form1->ShowAPSData1->Checked = true;
    Form1->ShowPartData1->Checked = true;
    board.Fresh2Click(board.Fresh2);
}

// The hand palette at the middle of the board window, shown first on a page
// past the last (it closes at once) and then on each page that has
// pictures, as the parts-ID tools will show it; its place and, once it
// closes, the direction and the two edits go to standard error.
void ShowHandPalettes(TForm2& board) {
    const TPoint middle = board.ClientToScreen(TPoint(board.ClientWidth / 2, board.ClientHeight / 2));
    for (const int page : {7, 0, 2, 5, 6}) {
        WireHand->Tag = page;
        WireHand->Left = middle.x;
        WireHand->Top = middle.y;
        WireHand->Edit1->Text = "U1-1";
        WireHand->Edit2->Text = "4.7";
        std::fprintf(stderr, "HandPalette page %d at %d %d\n", page, middle.x, middle.y);
        WireHand->ShowModal();
        std::fprintf(stderr, "HandPalette page %d Tag %d Edit1 %s Edit2 %s\n", page, WireHand->Tag,
                     WireHand->Edit1->Text.get().c_str(), WireHand->Edit2->Text.get().c_str());
    }
}

// The Normal parts-ID tool pressed with the parts points shown, as its
// hidden button would leave them. The screen corners of a box around U1's
// pins go to standard error ("PartsIdBox x1 y1 x2 y2"), so that a smoke test
// can drag around them by real input.
void PressNormalPartsIdTool(TForm2& board) {
    Form1->Tag = ToolMode::NormalPartsId;
    Form1->ShowPartData1->Checked = true;
    board.Fresh2Click(board.Fresh2);
    Application->ProcessMessages();
    constexpr float kLeft = 740, kTop = 1160, kRight = 1160, kBottom = 440;
    int x1, y1, x2, y2;
    BoardToScreen(&board, &x1, &y1, kLeft, kTop);
    BoardToScreen(&board, &x2, &y2, kRight, kBottom);
    const TPoint from = board.PaintBox1->ClientToScreen(TPoint(x1, y1));
    const TPoint to = board.PaintBox1->ClientToScreen(TPoint(x2, y2));
    std::fprintf(stderr, "PartsIdBox %d %d %d %d\n", from.x, from.y, to.x, to.y);
}

void RunForeverTwoPoint(TForm2& b) {
    constexpr char kFolder[] = "C:\\WinQrnX.qzl";
    constexpr char kName[] = "FOREVER";
    UNIV_TEST_HEADER header;
    std::vector<UNIV_TEST_RECORD> records;
    if (WriteUniversalTestProgram(kFolder, kName, b.ApsCount, b.ApsHeader, b.ApsPoints, 0, 0, 0, 0) !=
            UniversalTest::Written ||
        !ReadUniversalTestFile(kFolder, header, records))
        return;
    b.ForeverUseDefFile = true;
    b.ForeverDefFileName = AnsiString(kFolder) + "\\FOREVER.UGO";
    b.UnivOutputPath = AnsiString(kFolder) + "\\FOREVER\\FOREVER.FAT";
    std::vector<AnsiString> lines;
    const auto notice =
        WriteForeverTwoPoint(ForeverTwoPointSettingsOf(b), static_cast<int>(records.size()), records.data(), &lines);
    Platform::TextWriter out;
    if (!out.Begin(b.UnivOutputPath)) return;
    for (const AnsiString& line : lines) out.WriteLine(line.str());
    out.Commit();
    if (notice) ShowForeverTwoPointNotice(*notice);
}

// Writes the board folder's ICT grid file: the reference record naming the
// channel, then one area of 4 x 3 cells around every part pin, in the
// file's coordinates (the board's less the first APS point's place).
void WriteIctGrid(const TForm2& board, std::int32_t referenceChnb) {
    if (board.ApsCount == 0 || board.PartsCount == 0) return;
    const BoardRecords::POINT_DATA& reference = board.ApsPoints[0];
    float minX = board.PartsPoints[0].X, maxX = minX, minY = board.PartsPoints[0].Y, maxY = minY;
    for (int i = 0; i < board.PartsCount; ++i) {
        minX = std::min(minX, board.PartsPoints[i].X);
        maxX = std::max(maxX, board.PartsPoints[i].X);
        minY = std::min(minY, board.PartsPoints[i].Y);
        maxY = std::max(maxY, board.PartsPoints[i].Y);
    }
    BoardRecords::ICT_GRID_DATA records[2] {};
    records[0].ReferenceChnb = referenceChnb;
    BoardRecords::ICT_GRID_DATA& area = records[1];
    area.Columns = 4;
    area.Rows = 3;
    area.X1 = static_cast<std::int32_t>(minX - reference.ImportX) - 1;
    area.Y1 = static_cast<std::int32_t>(minY - reference.ImportY) - 1;
    area.X2 = static_cast<std::int32_t>(maxX - reference.ImportX) + 2;
    area.Y2 = static_cast<std::int32_t>(maxY - reference.ImportY) + 2;
    area.FirstLetter = 'A';
    area.FirstNumber = 1;
    const std::string file = Platform::NativePath(board.BoardFolder + "\\" + BoardRecords::IctGridFileName);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(records), sizeof records);
}

// Edit > Parts Area Grid Compile, hidden in this edition, three times: without
// an ICT grid file, with one whose reference channel no APS point has, and
// with a good one.
void RunPartsAdvances(TForm2& board) {
    ShowPointSets(board);
    std::remove(Platform::NativePath(board.BoardFolder + "\\" + BoardRecords::IctGridFileName).c_str());
    board.PartsAdvance1Click(board.PartsAdvance1);
    WriteIctGrid(board, kMissingChnb);
    board.PartsAdvance1Click(board.PartsAdvance1);
    WriteIctGrid(board, board.ApsPoints[0].Chnb);
    board.PartsAdvance1Click(board.PartsAdvance1);
    std::fprintf(stderr, "PartsAdvance done\n");
}

const DriverCommand kCommands[] = {
    {"GoHome", [](TForm2& b) { b.GoHome1Click(b.GoHome1); }},
    {"Print", [](TForm2& b) { b.Print1Click(b.Print1); }},
    {"DedicatedOptions",
     [](TForm2& b) {
         if (TTPForm* options = ShowDedicatedOptions(&b)) {
             TakeDedicatedChoices(&b, *options);
             TakeDedicatedOutputChoices(&b, *options);
             delete options;
         }
     }},
    {"Universal", [](TForm2& b) { b.Universal_ItemClick(nullptr); }},
    // Test Program (BBT) > Dedicate; the output file it ends with goes to
    // standard error.
    {"Dedicate",
     [](TForm2& b) {
         b.Dedicate_ItemClick(b.Dedicate_Item);
         std::fprintf(stderr, "TestOutputFile %s\n", b.TestOutputFile.c_str());
     }},
    // The Ask Point button down with the APS points, the lines and mm shown,
    // as the function bar, F5, F4 and Ctrl+U would set them.
    {"AskPoint",
     [](TForm2& b) {
         Form1->AskPoint1->Down = true;
         Form1->Tag = Form1->AskPoint1->Tag;
         Form1->ShowAPSData1->Checked = true;
         Form1->LineSwitch1->Checked = true;
         Form1->DisplayUnit = LengthUnit::Mm;
         b.Fresh2Click(b.Fresh2);
     }},
    {"InputAps", [](TForm2& b) { b.InputData(PointSets::Aps); }},
    // File > Output, hidden in this edition.
    {"OutputFile", [](TForm2& b) { b.OutputFile1Click(b.OutputFile1); }},
    // The function bar shown, as its Option item will show it, with the APS
    // and parts points. The screen centres of its shift and Add/Delete
    // buttons go to standard error ("WireInsert1 x y"), so that a smoke test
    // can press them by real input.
    {"FunctionBar",
     [](TForm2& b) {
         Form1->Notebook2->Visible = true;
         Form1->Notebook2->Enabled = true;
         Form1->ShowAPSData1->Checked = true;
         Form1->ShowPartData1->Checked = true;
         b.Fresh2Click(b.Fresh2);
         Application->ProcessMessages();
         for (TSpeedButton* button : {Form1->WireCopy1, Form1->WireInsert1, Form1->SpeedWire1, Form1->ClearWire1,
                                      Form1->ShiftMap, Form1->AnyZoomMap, Form1->WireMap1}) {
             const TPoint centre = button->ClientToScreen(TPoint(button->Width / 2, button->Height / 2));
             std::fprintf(stderr, "%s %d %d\n", button->Name.c_str(), centre.x, centre.y);
         }
     }},
    {"ShowPointSets", ShowPointSets},
    {"Compile",
     [](TForm2& b) {
         ShowPointSets(b);
         b.Compile1Click(nullptr);
     }},
    {"CompileApsParts",
     [](TForm2& b) {
         ShowPointSets(b);
         b.CompileApsParts1Click(nullptr);
     }},
    // The parts input: the CAD and BOM reader library's work window.
    {"InputParts", [](TForm2& b) { b.InputData(PointSets::Parts); }},
    // The parts-ID tools' palette of numbering directions on its pages in turn.
    {"HandPalette", ShowHandPalettes},
    // The Normal parts-ID tool, as its hidden button would press it.
    {"NormalPartsId", PressNormalPartsIdTool},
    // Edit > Network Comparing, with the points shown to see the located pairs.
    {"NetCompare",
     [](TForm2& b) {
         ShowPointSets(b);
         b.NetCompare1Click(b.NetCompare1);
     }},
    // Edit > Unit Adjust, with the points shown to see them rescaled.
    {"UnitAdjust",
     [](TForm2& b) {
         ShowPointSets(b);
         b.UnitAdj1Click(b.UnitAdj1);
     }},
    // Test Data > Edit ZPC931.INI, a menu this edition hides.
    {"EditZpc931ini", [](TForm2& b) { b.EditZpc931iniClick(b.EditZpc931ini); }},
    // Test > Generate Test Data, then Test > Data Statistic: the Test menu this edition never shows.
    {"OpenShortData",
     [](TForm2& b) {
         b.GenerateTestData1Click(b.GenerateTestData1);
         b.DataStatistic1Click(b.DataStatistic1);
     }},
    // Edit > Set Power Net, hidden in this edition.
    {"SetPowerNet", [](TForm2& b) { b.SetPowerNet1Click(b.SetPowerNet1); }},
    {"BoardCopy", [](TForm2& b) { b.MultiBoard1Click(b.MultiBoard1); }},
    // Edit > Delete Cover Point, hidden in this edition, on both point sets.
    {"DeleteCoverPoint",
     [](TForm2& b) {
         ShowPointSets(b);
         b.DeleteCoverPoint1Click(b.DeleteCoverPoint1);
     }},
    // The Forever two-point table of the board's universal test records, with
    // the definition file C:\WinQrnX.qzl\FOREVER.UGO, appended to
    // C:\WinQrnX.qzl\FOREVER\FOREVER.FAT.
    {"ForeverTwoPoint", RunForeverTwoPoint},
    // Test Data > Test Porgram...(ICT), a menu this edition hides. The
    // tester's converter runs as the program "vorta2test" found in PATH,
    // which a smoke test supplies to record the call.
    {"TestProgram2",
     [](TForm2& b) {
         Platform::RegisterProgramStandIn(TestProgramConverter, "vorta2test");
         b.TestProgram2Click(b.TestProgram2);
     }},
    // File > Output Gerber Image, hidden in this edition, twice: the second
    // run finds the first run's files and asks before replacing them.
    {"GenerateQz720DataTwice",
     [](TForm2& b) {
         for (int run = 0; run < 2; ++run) b.GenerateQz720DataClick(b.GenerateQz720Data);
     }},
    {"PartsAdvance", RunPartsAdvances},
    // Edit > Generate Parts Data; the pins it leaves go to standard error.
    {"GeneratePartsData",
     [](TForm2& b) {
         b.GeneratePartsData1Click(b.GeneratePartsData1);
         std::fprintf(stderr, "GeneratePartsData done: %d pins\n", b.PartsCount);
     }},
    // Edit > Generate Parts Frame (hidden in this edition), with the pins shown.
    {"GeneratePartsFrame",
     [](TForm2& b) {
         ShowPointSets(b);
         b.GeneratePartsFrame1Click(b.GeneratePartsFrame1);
         std::fprintf(stderr, "GeneratePartsFrame done\n");
     }},
    // The Input button's Load Parts Frame (hidden in this edition).
    {"LoadPartsFrame",
     [](TForm2& b) {
         Form1->LoadPartsFrame1Click(nullptr);
         std::fprintf(stderr, "LoadPartsFrame done: %d pins\n", b.PartsCount);
     }},
};

}  // namespace

std::span<const DriverCommand> DriverCommands() { return kCommands; }
