// The key-in locate engine on a small board: the points a query names in
// each mode, and what the board window and the main window show for them
// (marks, window titles, status panels, message boxes, the Show Net items,
// the view and the cursor).
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/CursorPos.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/StringGrid.h"
#include "platform/graphics/Bitmap.h"
#include "platform/script/Script.h"
#include "platform/system/types/SysErrors.h"
#include "station/repair/KeyInForm.h"
#include "station/repair/KeyInQuery.h"
#include "station/common/KeyInSettings.h"
#include "station/shell/Form1.h"
#include "station/shell/ParaForm.h"
#include "station/view/MarkKind.h"
#include "station/view/ViewTransform.h"
#include "tests/station/support/BoardWindowFixture.h"
#include "tests/station/support/PointRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using BoardFixture::ApsPoint;
using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::Flash;
using BoardFixture::Layer;
using BoardFixture::PartPin;
using BoardFixture::POINT_DATA;
using BoardFixture::PointRecord;
using BoardFixture::WriteNativeFile;
using BoardFixture::XY;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::PointSideBoth;
using BoardRecords::PointSideBottom;
using KeyInModes::ApsNet;
using KeyInModes::Dedicated;
using KeyInModes::DownUpD;
using KeyInModes::PanelDistance;
using KeyInModes::PartsId;
using KeyInModes::Read;
using KeyInModes::RealDistance;
using KeyInModes::Universal;

constexpr TColor kSentinel = clBlue;

// Test points whose keyed-in pair lies apart from their drawing position
// start from this one.
const POINT_DATA kApsAway = ApsPoint({.x = 900, .y = 900});
// Part pins start from this one and are named as they stand.
const POINT_DATA kPin = PartPin({.x = 450, .y = 500});

// Board 0..1000 with a pad under every located point of nets 5, 9 and 7.
Board KeyInBoard() {
    Layer top{"TOP", LayerTypeSignalTop, {}};
    top.records.push_back(Flash({.x = 0, .y = 0, .halfX = 5, .net = 1}));
    top.records.push_back(Flash({.x = 1000, .y = 1000, .halfX = 5, .net = 2}));
    top.records.push_back(Flash({.x = 100, .y = 200, .halfX = 30, .net = 5}));
    top.records.push_back(Flash({.x = 500, .y = 600, .halfX = 30, .net = 5}));
    top.records.push_back(Flash({.x = 300, .y = 400, .halfX = 30, .net = 9}));
    top.records.push_back(Flash({.x = 700, .y = 300, .halfX = 30, .net = 7}));

    std::vector<POINT_DATA> aps = {
        ApsPoint({.x = 100, .y = 200, .chnb = 12, .net = 5}),                             // 0
        ApsPoint({.x = 300, .y = 400, .chnb = 34, .net = 9}),                             // 1
        ApsPoint({.x = 500, .y = 600, .chnb = 56, .net = 5, .side = PointSideBottom}),    // 2
        ApsPoint({.x = 700, .y = 700, .chnb = 78, .net = 7, .side = PointSideBoth}),      // 3: never found
        ApsPoint({.x = 800, .y = 100, .chnb = 90, .net = 0, .side = PointSideBottom}),    // 4: no net
        ApsPoint({.x = 700, .y = 300, .chnb = 91, .net = 7}),                             // 5
        PointRecord(kApsAway, {.fixture = XY{2000.05f, 2000}, .chnb = 101, .net = 11}),
        PointRecord(kApsAway, {.fixture = XY{300, 400}, .chnb = 102, .net = 12, .side = PointSideBottom}),
        PointRecord(kApsAway, {.fixture = XY{500.1f, 500}, .chnb = 103, .net = 13}),
        PointRecord(kApsAway, {.fixture = XY{3000, 3000}, .chnb = 104, .net = 14, .side = PointSideBottom}),
        PointRecord(kApsAway, {.fixture = XY{3000.05f, 3000}, .chnb = 105, .net = 15, .side = PointSideBottom}),
        PointRecord(kApsAway, {.fixture = XY{4000, 4000}, .chnb = 106, .net = 16, .side = PointSideBottom}),
        PointRecord(kApsAway, {.fixture = XY{4000, 4000}, .chnb = 107, .net = 17}),
        PointRecord(kApsAway, {.fixture = XY{0.8f, 1.6f}, .chnb = 108, .net = 18}),
        // where a panel message would read as X 0, Y 2
        PointRecord(kApsAway, {.fixture = XY{0, 2}, .chnb = 109, .net = 19, .side = PointSideBottom}),
    };
    std::strcpy(aps[0].Contents, " R-PACK ");

    std::vector<POINT_DATA> parts = {
        PointRecord(kPin, {.id = "K1.1", .net = 5}),
        PointRecord(kPin, {.id = "U1.2", .net = 21}),
        PointRecord(kPin, {.id = "U1.1", .net = 22}),
        PointRecord(kPin, {.id = "U1.A1", .y = 560, .net = 23}),
        PointRecord(kPin, {.id = "U2.2", .net = 24}),
        PointRecord(kPin, {.id = "U2.A1", .net = 25}),
        PointRecord(kPin, {.id = "U3.2", .net = 26}),
        PointRecord(kPin, {.id = "U3.3", .net = 27}),
        PointRecord(kPin, {.id = "U4.3", .net = 5}),
        PointRecord(kPin, {.id = "-", .net = 5}),
        PointRecord(kPin, {.id = "U5.7", .net = 5}),
        PointRecord(kPin, {.id = "C4.1", .net = 5}),
        PointRecord(kPin, {.id = "J3.1", .net = 41}),
        PointRecord(kPin, {.id = "Z9.1", .net = 42, .side = PointSideBoth}),
    };
    // Eleven pins on net 7: the first heads the text, nine are listed.
    for (int i = 1; i <= 11; ++i) parts.push_back(PointRecord(kPin, {.id = "P" + std::to_string(i) + ".1", .net = 7}));

    Board board{{top}};
    board.aps = aps;
    board.parts = parts;
    return board;
}

void Place(TPaintBox* box, int width, int height) {
    box->Align = alNone;
    box->SetBounds(0, 0, width, height);
    box->Visible = true;
}

void Fill(TCanvas& canvas, int width, int height, TColor colour) {
    canvas.Brush->Style = bsSolid;
    canvas.Brush->Color = colour;
    canvas.FillRect(Rect(0, 0, width, height));
}

class KeyInLocate : public BoardWindowTest {
protected:
    // The board at its home view on a 200 x 200 paint box, not drawn; the
    // main window's small views placed and shown; the board window's Show
    // Net items, which the engine finds by name, at their start states.
    void Open(Board board = KeyInBoard()) {
        if (!ParaForm) Application->CreateForm(ParaForm);
        if (!KeyInForm) Application->CreateForm(KeyInForm);
        OpenWindow("KEYIN", board);
        WriteNativeFile(folder.native + "/FrameName.Net", "PinsFrameData\r\nSide,Net,PartsID\r\n1,40,J3\r\n");
        window->PaintBox1->Align = alNone;
        window->PaintBox1->SetBounds(0, 0, 200, 200);
        window->Color = clBlack;
        window->FirstLayerColor = clRed;
        for (TColor& c : window->LayerColor) c = clRed;
        window->DeferRedraw = true;
        LoadBoardView(window, true);
        window->DeferRedraw = false;
        window->LoadFrameNames();
        homeScale = window->ViewScale;
        ClearZoomMarksAll();
        Place(Form1->PaintBox1, 80, 60);
        Place(Form1->PaintBox2, 80, 60);
        Place(Form1->ViewPaintBox1, 100, 100);
        for (const char* name : {"CloseShowNet1", "ViewNet1", "ViewNet2", "MergeNet1"}) {
            auto* item = new TMenuItem(window);
            item->Name = name;
        }
        SetShowNetItemsAtStart();
        PaintSentinel();
    }
    void ClearZoomMarksAll() {
        for (int& net : window->MarkedNets) net = -1;
    }
    // The Show Net items as the board window starts: hidden and disabled.
    void SetShowNetItemsAtStart() {
        Item("CloseShowNet1")->Visible = false;
        Item("MergeNet1")->Visible = false;
        Item("ViewNet1")->Enabled = false;
        Item("ViewNet2")->Enabled = false;
    }
    TMenuItem* Item(const char* name) const { return dynamic_cast<TMenuItem*>(window->FindComponent(name)); }
    // Every surface a query may draw on, in one colour no drawing uses.
    void PaintSentinel() {
        Fill(*window->BackBuffer->Canvas, 200, 200, kSentinel);
        Fill(*window->PaintBox1->Canvas, 200, 200, kSentinel);
        for (TPaintBox* box : {Form1->PaintBox1, Form1->PaintBox2, Form1->ViewPaintBox1})
            Fill(*box->Canvas, box->Width, box->Height, kSentinel);
    }
    bool Rendered() const { return window->BackBuffer->Canvas->Pixels[2][2] != kSentinel; }
    static bool Painted(const TPaintBox& box) {
        for (int y = 0; y < box.Height; ++y)
            for (int x = 0; x < box.Width; ++x)
                if (box.SurfacePixel(x, y) != kSentinel) return true;
        return false;
    }
    // Inside a pad, below and to the left of its centre, away from the
    // leader lines that start at the centre and run to the right.
    TColor PadPixel(float x, float y) const {
        int sx, sy;
        BoardToScreen(window, &sx, &sy, x, y);
        return window->PaintBox1->SurfacePixel(sx - 2, sy + 2);
    }
    static AnsiString Panel(int index) { return Form1->StatusBar1->Panels[index]->Text; }
    static int PanelWidth(int index) { return Form1->StatusBar1->Panels[index]->Width; }
    static void ExpectError(const AnsiString& text) { ExpectBox(text, "Error Message"); }
    KeyInResult Find(const char* query, int mode) const { return FindKeyInPoints(*window, query, mode); }

    float homeScale = 0;
};

TEST_F(KeyInLocate, EachModeFindsThePointsItsQueryNames) {
    Open();
    const struct {
        int mode;
        const char* query;
        const char* status;
    } cases[] = {
        // Channels: the last "+" splits; an empty half copies the other.
        {Dedicated, "12+34", "12 (Net::5)+34 (Net::9)+Short"},
        {Dedicated, "12", "12 (Net::5)+12 (Net::5)+Open"},
        {Dedicated, "12+", "12 (Net::5)+12 (Net::5)+Open"},
        {Dedicated, "+56", "@56 (Net::5)+@56 (Net::5)+Open"},
        {Dedicated, "1+2+34", "1+2 (Net::5)+34 (Net::9)+Short"},   // "1+2" reads as 12
        {Dedicated, "78", "78 (Net::-1)+78 (Net::-1)+"},       // side 2 is never found
        {Dedicated, "-", "- (Net::-1)+- (Net::-1)+"},           // no channel names no point
        {Dedicated, "#12", "#12 (Net::5)+#12 (Net::5)+Open"},
        // Nets: the label names the channel found.
        {ApsNet, "9+7", "34 (Net::9)+91 (Net::7)+Short"},
        // Coordinates: the second pair, within 0.1 (below), on the point's side first.
        {Universal, "100+200*300/400", "X100Y200 (Net::5)+@X300Y400 (Net::12)+Short"},
        {Universal, "2000+2000", "X2000Y2000 (Net::11)+X2000Y2000 (Net::11)+Open"},
        {Universal, "500+500", "X500Y500 (Net::-1)+X500Y500 (Net::-1)+"},
        {Universal, "3000+3000", "@X3000Y3000 (Net::15)+@X3000Y3000 (Net::15)+Open"},
        {Universal, "3000/3000", "@X3000Y3000 (Net::14)+@X3000Y3000 (Net::14)+Open"},
        {Universal, "4000+4000", "X4000Y4000 (Net::17)+X4000Y4000 (Net::17)+Open"},
        {Universal, "/1.6", "@X0Y1.6 (Net::-1)+@X0Y1.6 (Net::-1)+"},
        // Real distance: within 0.8, that included.
        {RealDistance, "0+0.8", "X0Y0.8 (Net::18)+X0Y0.8 (Net::18)+Open"},
        // DownU/UpD: pairs on side 0, channels on side 1; "/" names no channel.
        {DownUpD, "100+200*56", "X100Y200 (Net::5)+@56 (Net::5)+Open"},
        {DownUpD, "12", "@12 (Net::-1)+@12 (Net::-1)+"},
        {DownUpD, "300/400", "@300/400 (Net::-1)+@300/400 (Net::-1)+"},
        // Part names: exact, then query.1 / query-1, then .A1 / -A1, then the part.
        {PartsId, "U1", "U1 (Net::22)+U1 (Net::22)+Open"},
        {PartsId, "U2", "U2 (Net::25)+U2 (Net::25)+Open"},
        {PartsId, "U3", "U3 (Net::26)+U3 (Net::26)+Open"},
        {PartsId, "u1.2", "U1.2 (Net::21)+U1.2 (Net::21)+Open"},
        {PartsId, "U1.9", "U1.9 (Net::-1)+U1.9 (Net::-1)+"},
        {PartsId, "U1.2+U3.3", "U1.2 (Net::21)+U3.3 (Net::27)+Short"},
        {PartsId, "Z9", "Z9 (Net::-1)+Z9 (Net::-1)+"},
        // A part frame gives its net and side.
        {PartsId, "J3", "@J3 (Net::40)+@J3 (Net::40)+Open"},
        // A panel message names no point, whatever its numbers read as.
        {RealDistance, "Panel: 2", "Panel: 2 (Net::-1)+Panel: 2 (Net::-1)+"},
    };
    for (const auto& c : cases) {
        const KeyInResult result = Find(c.query, c.mode);
        EXPECT_EQ(result.outcome, KeyInResult::Outcome::Searched) << c.query;
        EXPECT_EQ(result.status, c.status) << "mode " << c.mode << ' ' << c.query;
    }

    // Window 1 shows the point that lies higher on the board.
    EXPECT_TRUE(Find("12+34", Dedicated).swapped);
    EXPECT_FALSE(Find("34+12", Dedicated).swapped);
    // Millimetres in the real-distance mode: 2.54 mm is 100 mils.
    Form1->DisplayUnit = 1;
    EXPECT_EQ(Find("50.8+50.8", RealDistance).status, "X50.8Y50.8 (Net::11)+X50.8Y50.8 (Net::11)+Open");
    // Without "+" the whole query names both points, with "+" only the halves.
    EXPECT_EQ(Find("+", Dedicated).outcome, KeyInResult::Outcome::Nothing);
    EXPECT_EQ(Find("*", Universal).outcome, KeyInResult::Outcome::Nothing);
    EXPECT_EQ(Find("", Dedicated).outcome, KeyInResult::Outcome::Nothing);
    const KeyInResult marker = Find("###3", Dedicated);
    EXPECT_EQ(marker.outcome, KeyInResult::Outcome::BoardMarker);
    EXPECT_EQ(marker.message, "Change Board : 3");
}

TEST_F(KeyInLocate, PartNameFallbacksTakeTheVariantThenA1ThenThePart) {
    const struct {
        std::vector<const char*> pins;
        const char* found;
    } cases[] = {
        {{"U1.2", "U1.1", "U1.A1"}, "U1.1"},
        {{"U1-1", "U1.1", "U1.A1"}, "U1.1"},     // the last variant
        {{"U1.1", "U1-1"}, "U1-1"},
        {{"U1.2", "U1.A1"}, "U1.A1"},
        {{"U1.2", "U1-A1"}, "U1-A1"},
        {{"U1.2", "U1.3"}, "U1.2"},
        {{"U10.2", "U1-3"}, "U1-3"},             // the part before "-" without a "."
        {{"U1", "U1.A1"}, "U1.A1"},              // .A1 wins over the exact name
        {{"U1", "U1.3"}, "U1"},
    };
    for (const auto& c : cases) {
        Board board = KeyInBoard();
        board.parts = std::vector<POINT_DATA>{};
        for (const char* name : c.pins) board.parts->push_back(PointRecord(kPin, {.id = name, .net = 3}));
        Open(board);
        const KeyInResult result = Find("U1", PartsId);
        ASSERT_TRUE(result.points[0].Found()) << c.found;
        EXPECT_STREQ(window->PartsPoints[result.points[0].index].PartsId, c.found);
        delete window;
        window = nullptr;
    }
}

TEST_F(KeyInLocate, TwoChannelsAreMarkedTitledAndNamedInTheStatusBar) {
    Open();
    window->MarkedNets[2] = window->MarkedNets[3] = 7;    // a Show Net pair
    window->KeyInLocate("12+34", Dedicated);

    // Window 1 shows channel 34, which lies higher; the status keeps the query order.
    EXPECT_EQ(Form1->Label1->Caption.get(), "34 (Net::9)");
    EXPECT_EQ(Form1->Label2->Caption.get(), "12 (Net::5)");
    EXPECT_EQ(std::vector<int>(window->MarkedNets, window->MarkedNets + 4), (std::vector<int>{9, 5, -1, -1}));
    EXPECT_EQ(window->MarkKind[0], MarkTopSide);
    EXPECT_EQ(window->MarkKind[1], MarkTopSide);
    EXPECT_EQ(Panel(5), "12 (Net::5)+34 (Net::9)+Short");
    EXPECT_EQ(PanelWidth(5), 250);
    // Window 2's net (5): the channel and contents of its first test point,
    // then the pins on it but the first, without the one named "-.-"; the
    // net in the head is that of the query's last point, channel 34.
    EXPECT_EQ(Panel(6), "$12, Net#9  R-PACK, %U4.3, U5.7, C4.1");
    EXPECT_TRUE(Item("CloseShowNet1")->Visible.get());
    EXPECT_TRUE(Item("ViewNet1")->Enabled.get());
    EXPECT_TRUE(Item("ViewNet2")->Enabled.get());
    EXPECT_TRUE(Item("MergeNet1")->Visible.get());

    // The cursor is on the last point of the query.
    TPoint pointer;
    ASSERT_TRUE(GetCursorPos(&pointer));
    const TPoint client = window->PaintBox1->ScreenToClient(pointer);
    float x, y;
    ScreenToBoard(window, client.x, client.y, &x, &y);
    EXPECT_NEAR(x, 300, window->ViewScale);
    EXPECT_NEAR(y, 400, window->ViewScale);
}

TEST_F(KeyInLocate, ThePointInformationListsNinePinsAndOnlyInItsModes) {
    Open();
    KeyInForm->Label1->Tag = ApsNet;
    window->KeyInLocate("7", ApsNet);
    // The header takes the net's first test point, even one of both sides.
    EXPECT_EQ(Panel(6), "$78, Net#7, %P2.1, P3.1, P4.1, P5.1, P6.1, P7.1, P8.1, P9.1, P10.1 .....");

    // Mode 5 is run as channels, but the text is only for modes 0, 3 and 7.
    KeyInForm->Label1->Tag = Read;
    window->KeyInLocate("T12", Read);
    EXPECT_EQ(Panel(5), "12 (Net::5)+12 (Net::5)+Open");
    EXPECT_EQ(Panel(6), "");
    EXPECT_EQ(PanelWidth(5), 300);
    // Coordinate modes empty it too.
    Form1->StatusBar1->Panels[6]->Text = "render time";
    KeyInForm->Label1->Tag = Universal;
    window->KeyInLocate("100+200", Universal);
    EXPECT_EQ(Panel(6), "");
    EXPECT_EQ(PanelWidth(5), 300);
}

TEST_F(KeyInLocate, MissingPointsAreReportedAndHandNothingOver) {
    Open();
    window->KeyInFromDialog = 1;
    ExpectError("Data(999) not found...");
    window->KeyInLocate("12+999", Dedicated);
    EXPECT_EQ(Panel(5), "12 (Net::5)+999 (Net::-1)+Short");
    EXPECT_EQ(Form1->Label2->Caption.get(), "999 (Net::-1)");
    EXPECT_EQ(window->MarkedNets[1], -1);
    EXPECT_EQ(window->MarkKind[1], MarkNotFound);
    EXPECT_EQ(Form1->PaintBox2->SurfacePixel(40, 30), clBlack);   // cleared in the board's colour
    EXPECT_EQ(window->KeyInFromDialog, 0);
    EXPECT_FALSE(Form1->ShortCheckBox->Checked.get());
    EXPECT_FALSE(Form1->RepairCheckBox->Checked.get());

    // A one-point query that fails says so once per point.
    ExpectError("Data(U9) not found...");
    ExpectError("Data(U9) not found...");
    window->KeyInLocate("U9", PartsId);
    EXPECT_EQ(Panel(5), "U9 (Net::-1)+U9 (Net::-1)+");

    // Coordinate modes name the whole point.
    ExpectError("Data(5+5) not found...");
    ExpectError("Data(6/6) not found...");
    window->KeyInLocate("5+5*6/6", Universal);
    EXPECT_EQ(Form1->Label1->Caption.get(), "X5Y5 (Net::-1)");
    EXPECT_EQ(Form1->Label2->Caption.get(), "@X6Y6 (Net::-1)");

    // A panel the board does not have: never a point at X 0, Y 2.
    ExpectError("Data(Panel: 2) not found...");
    ExpectError("Data(Panel: 2) not found...");
    window->KeyInLocate("2+100+200", PanelDistance);
    EXPECT_EQ(window->MarkedNets[0], -1);
}

TEST_F(KeyInLocate, APanelQueryIsLocatedOnItsPanel) {
    Board board = KeyInBoard();
    board.aps->push_back(PointRecord(kApsAway, {.fixture = XY{1300, 200}, .chnb = 201, .net = 21}));
    Open(board);
    WriteNativeFile(folder.native + "/Panel_Data.ini",
                    "MIN:0,0; \r\nMAX:1000,500; \r\n1:0,0;O\r\n2:1200,0;O\r\n3:2400,0;X\r\n");

    // Relative to panel 2, and on the whole sheet: both name the same point.
    for (const char* query : {"2+100+200", "2+1300+200"}) {
        window->MarkedNets[0] = window->MarkedNets[1] = -1;
        window->KeyInLocate(query, PanelDistance);
        EXPECT_EQ(Form1->Label1->Caption.get(), "X1300Y200 (Net::21)") << query;
        EXPECT_EQ(Form1->Label2->Caption.get(), "X1300Y200 (Net::21)") << query;
        EXPECT_EQ(Panel(5), "X1300Y200 (Net::21)+X1300Y200 (Net::21)+Open") << query;
        EXPECT_EQ(window->MarkedNets[0], 21) << query;
        EXPECT_EQ(window->MarkedNets[1], 21) << query;
    }

    // A panel the file does not hold is named in the not-found box.
    ExpectError("Data(Panel: 9) not found...");
    ExpectError("Data(Panel: 9) not found...");
    window->KeyInLocate("9+1+1", PanelDistance);
    EXPECT_EQ(window->MarkedNets[0], -1);
    EXPECT_EQ(Panel(5), "Panel: 9 (Net::-1)+Panel: 9 (Net::-1)+");

    // A number that does not convert runs nothing.
    window->KeyInLocate("2+100+200", PanelDistance);
    for (const char* query : {"1-2+3+4", "2+1.2.3+4"})
        EXPECT_THROW(window->KeyInLocate(query, PanelDistance), EConvertError) << query;
    EXPECT_EQ(window->MarkedNets[0], 21);
    EXPECT_EQ(Panel(5), "X1300Y200 (Net::21)+X1300Y200 (Net::21)+Open");
}

TEST_F(KeyInLocate, MarkersMissingSetsAndBadReaderNumbersChangeNothing) {
    Open();
    window->KeyInLocate("12", Dedicated);
    const std::vector<int> marked(window->MarkedNets, window->MarkedNets + 4);
    const AnsiString status = Panel(5);

    Script::expectMessageBox(IDOK, "Change Board : 7");
    window->KeyInLocate("###7", Dedicated);
    window->KeyInLocate("+", Dedicated);
    window->KeyInLocate("B", Read);
    EXPECT_THROW(window->KeyInLocate("B4294967296", Read), EConvertError);
    window->FreePartsData();
    ExpectError("Parts Data not found...");
    window->KeyInLocate("U1", PartsId);
    window->FreeApsData();
    ExpectError("APS Data not found...");
    window->KeyInLocate("12", Dedicated);

    EXPECT_EQ(std::vector<int>(window->MarkedNets, window->MarkedNets + 4), marked);
    EXPECT_EQ(Panel(5), status);
}

TEST_F(KeyInLocate, ALocatedQueryFromTheKeyInWindowIsHandedToTheNotes) {
    Open();
    Form1->KeyinNotePanel->Enabled = true;
    const struct {
        const char* query;
        bool fromWindow, autoCreate;
        bool open, repair, noted;
    } cases[] = {
        {"12", true, false, true, true, false},
        {"12+34", true, false, false, true, false},
        {"12", true, true, true, true, true},        // a new note as well
        {"12", false, false, false, false, false},   // not typed in the Key In window
    };
    for (const auto& c : cases) {
        // The pairs keep one box checked: Short and Scrap before each query.
        Form1->ShortCheckBox->Checked = true;
        Form1->ScrapCheckBox->Checked = true;
        Form1->ClearKeyInNoteCells();
        Form1->AddButton->Hint = c.query;
        ParaForm->AutoCreateNoteCheckBox->Checked = c.autoCreate;
        window->KeyInFromDialog = c.fromWindow ? 1 : 0;
        if (c.fromWindow) window->KeyInLocate(c.query, Dedicated);
        else window->RunKeyIn(c.query, Dedicated);
        SCOPED_TRACE(c.query);
        EXPECT_EQ(window->KeyInFromDialog, 0);
        EXPECT_EQ(Form1->OpenCheckBox->Checked.get(), c.open);
        EXPECT_EQ(Form1->ShortCheckBox->Checked.get(), !c.open);
        EXPECT_EQ(Form1->RepairCheckBox->Checked.get(), c.repair);
        EXPECT_EQ(Form1->KeyinNoteStringGrid->Cells[1][1], c.noted ? c.query : "");
    }
}

TEST_F(KeyInLocate, TheViewFollowsTheNetBoxAndTheIndex) {
    enum class View { Unchanged, NetsOverPicture, RenderedInPlace, Fitted, Zoomed };
    const struct {
        const char* what;
        bool index, netBox, atHome;
        const char* query;
        View view;
        bool overview;
    } cases[] = {
        {"index, Net: zoomed onto both nets", true, true, true, "12+34", View::Zoomed, true},
        {"index, at home: the nets over the picture", true, false, true, "12+34", View::NetsOverPicture, false},
        {"index, away: fitted and drawn", true, false, false, "12+34", View::Fitted, false},
        {"index, no net above 0: nothing drawn", true, true, true, "90", View::Unchanged, false},
        // View Net cannot frame the nets without the index; it renders the view as it is.
        {"no index, Net: the overview and View Net", false, true, true, "12+34", View::RenderedInPlace, true},
        {"no index, at home: the nets and marks", false, false, true, "12+34", View::NetsOverPicture, false},
        {"no index, away: fitted and drawn", false, false, false, "12+34", View::Fitted, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        if (!c.index) window->FreeNetIndex();
        KeyInForm->CheckBox4->Checked = c.netBox;
        if (!c.atHome) {
            window->ViewScale = homeScale / 2;
            SetViewWindow(window, window->ViewScale, 600, 600);
            FitViewScale(window);
            window->AtHomeView = false;
        }
        const float scaleBefore = window->ViewScale;
        window->KeyInLocate(c.query, Dedicated);

        EXPECT_EQ(Rendered(), c.view == View::RenderedInPlace || c.view == View::Fitted || c.view == View::Zoomed);
        EXPECT_EQ(Painted(*Form1->ViewPaintBox1), c.overview);
        switch (c.view) {
        case View::Unchanged:
            EXPECT_EQ(window->ViewScale, scaleBefore);
            EXPECT_EQ(PadPixel(100, 200), kSentinel);
            EXPECT_FALSE(Item("CloseShowNet1")->Visible.get());
            EXPECT_FALSE(Item("ViewNet2")->Enabled.get());
            break;
        case View::NetsOverPicture:
        case View::RenderedInPlace:
            EXPECT_EQ(window->ViewScale, scaleBefore);
            EXPECT_NE(PadPixel(100, 200), kSentinel);
            EXPECT_NE(PadPixel(300, 400), kSentinel);
            break;
        case View::Fitted:
            EXPECT_TRUE(window->AtHomeView);
            EXPECT_EQ(window->ViewScale, homeScale);
            break;
        case View::Zoomed: {
            EXPECT_LT(window->ViewScale, homeScale);
            for (const TPoint& p : {TPoint(100, 200), TPoint(300, 400)}) {
                int sx, sy;
                BoardToScreen(window, &sx, &sy, static_cast<float>(p.x), static_cast<float>(p.y));
                EXPECT_TRUE(sx > 0 && sx < 200 && sy > 0 && sy < 200) << p.x << ',' << p.y;
            }
            break;
        }
        }
        if (c.view != View::Unchanged) {
            EXPECT_TRUE(Item("CloseShowNet1")->Visible.get());
            EXPECT_TRUE(Item("ViewNet1")->Enabled.get());
            EXPECT_TRUE(Item("MergeNet1")->Visible.get());
        }
        delete window;
        window = nullptr;
    }
}

TEST_F(KeyInLocate, PartsIdZoomFramesThePartsPinsAndNetsAloneKeepTheShowNetPair) {
    Open();
    window->MarkedNets[2] = 7;
    window->MarkedNets[3] = 9;
    KeyInForm->PartsIdCkBox->Checked = true;
    window->KeyInLocate("U1", PartsId);
    EXPECT_EQ(window->MarkedNets[2], 7);   // mode 3 keeps the Show Net pair
    EXPECT_EQ(window->MarkedNets[3], 9);
    // Three times the box of U1's pins (450, 500 .. 450, 560) about its centre.
    EXPECT_FALSE(window->AtHomeView);
    EXPECT_LT(window->ViewWindow[ViewMinY], 500.0f);
    EXPECT_GT(window->ViewWindow[ViewMaxY], 560.0f);
    EXPECT_LT(window->ViewScale, homeScale);
    EXPECT_TRUE(Rendered());
    EXPECT_FALSE(Item("MergeNet1")->Visible.get());   // one net
}

TEST_F(KeyInLocate, TheViewTurnsToTheSideOfTheLocatedPoints) {
    const struct {
        const char* query;
        int side;
        AutoReverse setting;
        bool turned;
    } cases[] = {
        // Both on side 0 (12), both on side 1 (56), one each, one with one not found.
        {"12", -1, AutoReverse::Horizontal, true},
        {"12", 1, AutoReverse::Horizontal, false},
        {"56", 1, AutoReverse::Vertical, true},
        {"56", -1, AutoReverse::Vertical, false},
        {"56", 1, AutoReverse::None, false},
        {"12+56", 1, AutoReverse::Horizontal, false},
        {"12+56", -1, AutoReverse::Horizontal, false},
        {"12+999", -1, AutoReverse::Horizontal, true},
        {"56+999", 1, AutoReverse::Vertical, true},
        {"56+999", -1, AutoReverse::Vertical, false},
        {"90", 1, AutoReverse::Horizontal, false},     // side 1, but net 0: nothing is shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " side " + std::to_string(c.side) + " choice " +
                     std::to_string(static_cast<int>(c.setting)));
        Open();
        window->Side = c.side;
        ParaForm->AutoReverse1->ItemIndex = static_cast<int>(c.setting);
        if (std::strstr(c.query, "999")) ExpectError("Data(999) not found...");
        window->KeyInLocate(c.query, Dedicated);
        EXPECT_EQ(window->Side, c.turned ? -c.side : c.side);
        EXPECT_EQ(window->ViewFlipX, c.turned && c.setting == AutoReverse::Horizontal ? -1 : 1);
        EXPECT_EQ(window->ViewFlipY, c.turned && c.setting == AutoReverse::Vertical ? -1 : 1);
        delete window;
        window = nullptr;
    }

    // Without the index the view turns the same way.
    Open();
    window->FreeNetIndex();
    window->Side = 1;
    ParaForm->AutoReverse1->ItemIndex = static_cast<int>(AutoReverse::Horizontal);
    window->KeyInLocate("56", Dedicated);
    EXPECT_EQ(window->Side, -1);
}

}  // namespace
