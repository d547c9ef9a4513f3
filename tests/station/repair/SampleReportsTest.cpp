// The sample tester reports shipped in samples/reports load through the Key
// In window's own readers and each fault line locates its two points on the
// DEMO sample board, as a technician trying them would see it.
#include "messages/MessageTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StatusBar.h"
#include "station/common/KeyInModes.h"
#include "station/common/StatusPanels.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/SampleBoard.h"
#include "wq_test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kReports = fs::path(WQ_SAMPLES_DIR) / "reports";

// A line of the key-in list and what locating it shows in the status bar;
// a board line ("###...") locates nothing.
struct ListLine {
    std::string text;
    std::string located;
};

struct SampleReport {
    const char* file;
    int type;   // the Load dialog's file type
    int mode;   // the key-in mode its lines are read in
    std::vector<ListLine> list;
};

// Nets of the DEMO board: 1 GND, 2 VCC, 3 IN1, 4 A1, 5 OUT1, 18 PA4, 20 PA5,
// 21 Y6, 22 PA6. Its bottom probes ("@" when located) are channels 1 to 32,
// its top ones 33 to 40.
const SampleReport kSamples[] = {
    {"DEMO_LM.TXT", KeyInFileTypes::LmReport, KeyInModes::Universal,
     {{"###DEMO01", ""},
      {"1510+800*800/500", "X1510Y800 (Net::20)+@X800Y500 (Net::1)+Short"},
      {"###DEMO02", ""},
      {"1590+800*800/1100", "X1590Y800 (Net::2)+@X800Y1100 (Net::4)+Short"}}},
    {"DEMO.DFT", KeyInFileTypes::SinkReport, KeyInModes::Dedicated,
     {{"###1", ""},
      {"11+25", "@11 (Net::4)+@25 (Net::4)+Open"},
      {"3+4", "@3 (Net::3)+@4 (Net::5)+Short"},
      {"###2", ""},
      {"1+24", "@1 (Net::2)+@24 (Net::2)+Open"},
      {"21+22", "@21 (Net::20)+@22 (Net::21)+Short"}}},
    {"DEMO.FGF", KeyInFileTypes::AtgReport, KeyInModes::Universal,
     {{"###1", ""},
      {"800/1100*580/1100", "@X800Y1100 (Net::4)+@X580Y1100 (Net::4)+Open"},
      {"150/1100*150/1000", "@X150Y1100 (Net::3)+@X150Y1000 (Net::5)+Short"},
      {"###2", ""},
      {"1660+600*1100/600", "X1660Y600 (Net::18)+@X1100Y600 (Net::18)+Open"}}},
    {"DEMO.ASC", KeyInFileTypes::CircuitLineReport, KeyInModes::Universal,
     {{"###PCB DEMO 1", ""},
      {"800.0/1100.0*580.0/1100.0", "@X800.0Y1100.0 (Net::4)+@X580.0Y1100.0 (Net::4)+Open"},
      {"150.0/1100.0*150.0/1000.0", "@X150.0Y1100.0 (Net::3)+@X150.0Y1000.0 (Net::5)+Short"},
      {"###PCB DEMO 2", ""},
      {"1510.0+800.0*1100.0/800.0", "X1510.0Y800.0 (Net::20)+@X1100.0Y800.0 (Net::20)+Open"}}},
    {"DEMO.ERP", KeyInFileTypes::OsReport, KeyInModes::Universal,
     {{"###DEMO00001", ""},
      {"800/1100*580/1100", "@X800Y1100 (Net::4)+@X580Y1100 (Net::4)+Open"},
      {"150/1100*150/1000", "@X150Y1100 (Net::3)+@X150Y1000 (Net::5)+Short"},
      {"###DEMO00002", ""},
      {"1360+1000*1100/1000", "X1360Y1000 (Net::22)+@X1100Y1000 (Net::22)+Open"}}},
};

class SampleReports : public BoardFixture::BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        BindMessageTables();
        CurMessageTable = MessageTableEng;
        Application->CreateForm(KeyInForm);
        OpenWindow("DEMO", SampleBoard::DemoBoard());
        LoadViewInPaintBox(200, 200);
    }
    static AnsiString Status() { return Form1->StatusBar1->Panels[kStatusTextPanel]->Text; }
    static std::vector<std::string> List() {
        std::vector<std::string> lines;
        for (int i = 0; i < KeyInForm->RichEdit1->Lines->Count; ++i)
            lines.push_back((*KeyInForm->RichEdit1->Lines)[i].str());
        return lines;
    }
};

TEST_F(SampleReports, EachShippedReportLoadsAndLocatesItsFaultsOnTheDemoBoard) {
    std::set<std::string> shipped, tried;
    for (const auto& entry : fs::directory_iterator(kReports)) shipped.insert(entry.path().filename().string());
    for (const SampleReport& sample : kSamples) {
        tried.insert(sample.file);
        KeyInForm->LoadErrorFile(sample.type, AnsiString((kReports / sample.file).string()));
        std::vector<std::string> expected;
        for (const ListLine& line : sample.list) expected.push_back(line.text);
        ASSERT_EQ(List(), expected) << sample.file;
        for (const ListLine& line : sample.list) {
            if (line.located.empty()) continue;
            Form1->StatusBar1->Panels[kStatusTextPanel]->Text = "-";
            window->KeyInLocate(AnsiString(line.text), sample.mode);
            EXPECT_EQ(Status(), line.located) << sample.file << ": " << line.text;
        }
    }
    EXPECT_EQ(shipped, tried) << "every report in samples/reports is tried here";
}

}  // namespace
