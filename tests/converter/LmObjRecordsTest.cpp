// LM-OBJ records: layer, D-code, pad and line records read into the tables,
// the text functions they share, and the log of the layer names.
#include "ConverterTestSupport.h"

#include "converter/LmObjRecords.h"
#include "converter/entry/Console.h"
#include "converter/entry/MainForm.h"

#include "platform/forms/Application.h"
#include "platform/forms/RichEdit.h"
#include "platform/script/Input.h"
#include "records/FieldCopy.h"

#include <string>
#include <vector>

namespace {

using ConverterTest::CancelDialog;
using ConverterTest::ConverterFixture;
using Script::ScreenLine;

// The tables as the conversion allocates them, and a window for the log.
class LmObjRecordsTest : public ConverterFixture {
protected:
    // The window is made before any record is parsed because the log lines are read from its
    // Rich1. The reset comes before the allocation, as it empties the tables that the allocation
    // sets up.
    void SetUp() override {
        ConverterFixture::SetUp();
        MainForm = new TMainForm(nullptr);
        ResetLmObjState();
        AllocateLmObjTables();
    }
    void TearDown() override {
        ResetLmObjState();
        FreeAndNil(MainForm);
        ConverterFixture::TearDown();
    }
    // Reads through MainForm, so it may be called only while the window exists.
    static std::vector<ScreenLine> LogLines() { return Script::screenRuns(*MainForm->Rich1); }
};

// A plain copy of one table entry. The defaulted comparison covers every field, so a test row has
// to state the whole entry, and the operator below prints it when a row fails.
struct LayerEntry {
    std::string name;
    int number, type, polarity, firstKey, secondKey, copper;
    bool operator==(const LayerEntry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const LayerEntry& e) {
    return os << '"' << e.name << "\" #" << e.number << " type " << e.type << " pol " << e.polarity << " keys "
              << e.firstKey << "/" << e.secondKey << " copper " << e.copper;
}

// The index is not checked: a negative layer would turn into a huge one. For records with a layer
// out of range, the rows therefore look at entry 0 instead.
LayerEntry EntryOf(int layer) {
    const OBJ_LAYER_DATA& e = LayerDefTable[static_cast<std::size_t>(layer)];
    return {std::string(FieldText(e.Name)), e.LayerNumber, e.LayerType, e.Polarity, e.FirstKey, e.SecondKey, e.CopperFlag};
}

// What an entry holds right after AllocateLmObjTables. Finding it unchanged after a record shows
// that a refused record wrote nothing, not even the layer number.
const LayerEntry kEmptyEntry{"", -1, 0, 0, -1, -1, -1};

// The floats are compared exactly, so expected values must be written as the conversion computes
// them, as the 20 * 0.003937008f below does.
struct Primitive {
    float x, y, sx, sy;
    int dcode, kind, polarity, sequence;
    bool operator==(const Primitive&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Primitive& p) {
    return os << "{" << p.x << "," << p.y << " " << p.sx << "x" << p.sy << " D" << p.dcode << " kind " << p.kind
              << " pol " << p.polarity << " seq " << p.sequence << "}";
}

std::vector<Primitive> Primitives() {
    std::vector<Primitive> out;
    for (const QZL_DCODE_DATA& p : DcodePrimitiveList)
        out.push_back({p.X, p.Y, p.SizeX, p.SizeY, p.Dcode, p.Kind, p.Polarity, p.Sequence});
    return out;
}

// The counter runs one ahead of the shapes read: an undefined D-code has 0, one shape gives 2, two
// give 3. A polygon counts as one shape however many vertices it adds.
struct Index {
    int dcode, counter, first;
    bool operator==(const Index&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Index& i) {
    return os << "{" << i.dcode << ", " << i.counter << ", " << i.first << "}";
}

Index IndexOf(int d) {
    const OBJ_DCODE_INDEX& e = DcodeIndexTable[static_cast<std::size_t>(d)];
    return {e.Dcode, e.Counter, e.FirstPosition};
}

struct Item {
    int layer, kind, dcode, x1, y1, x2, y2, net;
    bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Item& i) {
    return os << "L" << i.layer << " kind " << i.kind << " D" << i.dcode << " (" << i.x1 << "," << i.y1 << ")-(" << i.x2
              << "," << i.y2 << ") net " << i.net;
}

// Goes through the lists by layer number, so file order shows only among the items of one layer.
std::vector<Item> Items() {
    std::vector<Item> out;
    for (std::size_t layer = 0; layer < LayerItemLists.size(); ++layer)
        for (const QZL_TMPOBJ_DATA& i : LayerItemLists[layer])
            out.push_back({static_cast<int>(layer), i.Kind, i.Dcode, i.X1, i.Y1, i.X2, i.Y2, i.Net});
    return out;
}

// One character too many for a layer name, while the 31 characters below (4 + 27) are the longest
// accepted.
const std::string k32Characters(32, 'C');
const std::string k31Characters = "1CPT" + std::string(27, 'X');

TEST_F(LmObjRecordsTest, LayerRecordsLeaveTheirDefinitions) {
    struct Case {
        std::vector<std::string> records;
        int result;        // of the last record
        int layer;         // the entry looked at
        LayerEntry entry;
    };
    // The digits before the letters give the first key and those after them the second: "3CPI2"
    // gives 3 and 2, "CPT7" gives 0 and 7, "4SPT" gives 4 and -1. In these rows CPT and CET are
    // type 2, CNB and CXB type 3, the others type 4; CNB and CET have polarity -1, and SPT alone
    // has no copper flag. Layer numbers run from 0 to 16383.
    const Case cases[] = {
        {{"7 1 \"1CPT\""}, 1, 1, {"1CPT", 1, 2, 1, 1, -1, 1}},
        {{"7 2 \"2CNB\""}, 2, 2, {"2CNB", 2, 3, -1, 2, -1, 1}},
        {{"7 3 \"3CPI2\""}, 3, 3, {"3CPI2", 3, 4, 1, 3, 2, 1}},
        {{"7 4 \"4SPT\""}, 4, 4, {"4SPT", 4, 4, 1, 4, -1, -1}},
        {{"7 5 layer 0 \"5CET\""}, 5, 5, {"5CET", 5, 2, -1, 5, -1, 1}},
        {{"7 6 \"6CXB\" more text \"x\""}, 6, 6, {"6CXB", 6, 3, 1, 6, -1, 1}},
        {{"7 16383 \"12C\""}, 16383, 16383, {"12C", 16383, 4, 1, 12, -1, 1}},
        {{"7 9 \"CPT7\""}, 9, 9, {"CPT7", 9, 2, 1, 0, 7, 1}},
        {{"7 10 \"" + k31Characters + "\""}, 10, 10, {k31Characters, 10, 2, 1, 1, -1, 1}},
        {{"7 1 \"1CPT\"", "7 1 \"1CNB\""}, 1, 1, {"1CNB", 1, 3, -1, 1, -1, 1}},
        // Not accepted: the entry stays as it was.
        {{"7 7 \"7CPT"}, -1, 7, kEmptyEntry},
        {{"7 7 7CPT"}, -1, 7, kEmptyEntry},
        {{"7 8"}, -1, 8, kEmptyEntry},
        {{"7 8 "}, -1, 8, kEmptyEntry},
        {{"7 16384 \"1CPT\""}, -1, 0, kEmptyEntry},
        {{"7 -1 \"1CPT\""}, -1, 0, kEmptyEntry},
        {{"71 \"1CPT\""}, -1, 1, kEmptyEntry},
        {{"6 1 \"1CPT\""}, -1, 1, kEmptyEntry},
        {{"7 1 \"1CPT\"", "7 1 \"..\\X\""}, -1, 1, {"1CPT", 1, 2, 1, 1, -1, 1}},
    };
    for (const Case& c : cases) {
        // New tables for each row, or the entry of an earlier row would still stand where an empty
        // one is expected.
        AllocateLmObjTables();
        int result = 0;
        // Only the last result is kept. The rows with two records show that a later definition
        // replaces the entry, while a refused one leaves the earlier entry in place.
        for (const std::string& r : c.records) result = ParseLayerRecord(r);
        EXPECT_EQ(result, c.result) << c.records.back();
        EXPECT_EQ(EntryOf(c.layer), c.entry) << c.records.back();
    }
}

TEST_F(LmObjRecordsTest, NamesThatCannotBeFolderNamesAreRefusedWithALogLine) {
    // Separators, a colon, wildcards and the other characters a Windows folder name cannot hold, a
    // lone dot, and a name of 32 characters.
    for (const std::string& name : std::vector<std::string>{"..\\X", "A\\B", "A/B", "C:", "A<B", "A>B", "A|B", "A?B", "A*B", ".", k32Characters}) {
        AllocateLmObjTables();
        // LogLines returns the whole log, so it is emptied for each name; exactly one line may
        // then be there.
        ClearLog();
        const std::string record = "7 3 \"" + name + "\"";
        EXPECT_EQ(ParseLayerRecord(record), -1) << name;
        EXPECT_EQ(EntryOf(3), kEmptyEntry) << name;
        // The log repeats the whole record, not just the name, so that the user can find the line
        // in the object file.
        EXPECT_EQ(LogLines(), (std::vector<ScreenLine>{{{" <<< [LM_OBJ] Layer name refused >>> " + record, clYellow}}})) << name;
    }
}

TEST_F(LmObjRecordsTest, DcodeRecordsAppendTheirPrimitives) {
    struct Case {
        std::vector<std::string> records;
        std::vector<Primitive> primitives;
        int dcode;       // its index entry
        Index index;
    };
    // The index entry of a D-code that no record has defined yet.
    const Index none{-1, 0, -1};
    // Sizes and positions are scaled by 0.003937008, so 25400 becomes 100. In the first row the
    // stroke from 0,0 to 0,5080 with width 1270 becomes a primitive centred at 0,10, 5 wide and 20
    // high. Circles are kind 2, strokes 5, polygon vertices 11. A small letter gives polarity -1.
    // Each shape takes the next sequence number of its D-code, and the vertices of one polygon
    // share theirs. The quoted list must follow exactly four numbers; with three or five the
    // record is ignored.
    const Case cases[] = {
        {{"6 12 0 0 \"C0,0,25400,25400 l0,0,0,5080,1270\""},
         {{0, 0, 100, 100, 12, 2, 1, 1}, {0, 10, 5, 20, 12, 5, -1, 2}},
         12,
         {12, 3, 0}},
        {{"6 5 0 0 \"P0,0,25400,0,25400,25400\""},
         {{0, 0, 10, 10, 5, 11, 1, 1}, {100, 0, 10, 10, 5, 11, 1, 1}, {100, 100, 10, 10, 5, 11, 1, 1}},
         5,
         {5, 2, 0}},
        {{"6 5 0 0 \"pI,0,0,25400,0\""}, {{0, 0, 10, 10, 5, 11, -1, 1}, {100, 0, 10, 10, 5, 11, -1, 1}}, 5, {5, 2, 0}},
        {{"6 5 0 0 \"PI0,0,25400,0\""}, {{0, 0, 10, 10, 5, 11, 1, 1}, {100, 0, 10, 10, 5, 11, 1, 1}}, 5, {5, 2, 0}},
        // A slanted stroke is its horizontal extent by its width.
        {{"6 1 0 0 \"L0,0,25400,12700,2540\""}, {{50, 25, 100, 10, 1, 5, 1, 1}}, 1, {1, 2, 0}},
        // Without a fourth comma the width reads the text the end's Y read.
        {{"6 1 0 0 \"L0,0,0,5080\""}, {{0, 10, 20, 20, 1, 5, 1, 1}}, 1, {1, 2, 0}},
        // A size of 0 takes the other; both 0 become 20 file units.
        {{"6 1 0 0 \"C0,0,0,2540 C0,0,2540,0 C0,0,0,0\""},
         {{0, 0, 10, 10, 1, 2, 1, 1}, {0, 0, 10, 10, 1, 2, 1, 2}, {0, 0, 20 * 0.003937008f, 20 * 0.003937008f, 1, 2, 1, 3}},
         1,
         {1, 4, 0}},
        // Numbers take a sign.
        {{"6 1 0 0 \"C-2540,+2540,+25400,25400\""}, {{-10, 10, 100, 100, 1, 2, 1, 1}}, 1, {1, 2, 0}},
        // The quote put after a token stands for the text after a fourth comma.
        {{"6 1 0 0 \"l0,0,0,5080,\""}, {{0, 10, 20, 20, 1, 5, -1, 1}}, 1, {1, 2, 0}},
        {{"6 1 0 0 \"l0,0,0,5080,"}, {}, 1, none},
        // A polygon that runs to the end of the record has no quote and is not read.
        {{"6 1 0 0 \"P0,0,25400,0"}, {}, 1, none},
        // A polygon keeps the vertices before a missing comma, and still counts.
        {{"6 1 0 0 \"P0,0,25400 C0,0,2540,2540\""}, {{0, 0, 10, 10, 1, 11, 1, 1}, {0, 0, 10, 10, 1, 2, 1, 2}}, 1, {1, 3, 0}},
        // Other letters and short tokens are ignored; the list goes on.
        {{"6 1 0 0 \"X1,2 C5 C0,0,2540,2540\""}, {{0, 0, 10, 10, 1, 2, 1, 1}}, 1, {1, 2, 0}},
        // A second definition appends but keeps the first position.
        {{"6 1 0 0 \"C0,0,2540,2540\"", "6 2 0 0 \"C0,0,5080,5080\"", "6 1 0 0 \"C0,0,25400,25400\""},
         {{0, 0, 10, 10, 1, 2, 1, 1}, {0, 0, 20, 20, 2, 2, 1, 1}, {0, 0, 100, 100, 1, 2, 1, 2}},
         1,
         {1, 3, 0}},
        // Ignored whole.
        {{"6 -1 0 0 \"C0,0,25400,25400\""}, {}, 0, none},
        {{"6 40000 0 0 \"C0,0,25400,25400\""}, {}, 0, none},
        {{"6 12 0 0 0 \"C0,0,25400,25400\""}, {}, 12, none},
        {{"6 12 0 \"C0,0,25400,25400\""}, {}, 12, none},
        {{"6 12 0 \"C0,0,25400,25400 C0,0,2540,2540\""}, {}, 12, none},
        {{"6 12 0 0 C0,0,25400,25400"}, {}, 12, none},
        {{"6 12"}, {}, 12, none},
    };
    for (const Case& c : cases) {
        // Positions and sequence numbers run on across records, so each row needs new tables to
        // start at position 0 and sequence 1.
        AllocateLmObjTables();
        for (const std::string& r : c.records) ParseDcodeRecord(r);
        EXPECT_EQ(Primitives(), c.primitives) << c.records.back();
        EXPECT_EQ(DcodePrimitiveCount(), static_cast<int>(c.primitives.size())) << c.records.back();
        EXPECT_EQ(IndexOf(c.dcode), c.index) << c.records.back();
    }
}

// An accepted record returns its D-code, a refused one -1.
TEST_F(LmObjRecordsTest, DcodeRecordResults) {
    EXPECT_EQ(ParseDcodeRecord("6 12 0 0 \"C0,0,25400,25400\""), 12);
    EXPECT_EQ(ParseDcodeRecord("6 40000 0 0 \"C0,0,25400,25400\""), -1);
    EXPECT_EQ(ParseDcodeRecord("6 12 0 \"C0,0,25400,25400\""), -1);
    EXPECT_EQ(ParseDcodeRecord("6 12 0 0 0"), -1) << "no quote";
}

// D-codes run from 0 to 39999. The tokens keep the closing quote because the functions look for
// it: the same polygon token without it is refused.
TEST_F(LmObjRecordsTest, PrimitivesAreRefusedOutsideTheirRangeOrWithoutTables) {
    EXPECT_EQ(AddShapePrimitive("C0,0,2540,2540\"", 39999), 39999);
    EXPECT_EQ(AddShapePrimitive("C0,0,2540,2540\"", 40000), -1);
    EXPECT_EQ(AddShapePrimitive("C0,0,2540,2540\"", -1), -1);
    EXPECT_EQ(AddShapePrimitive("C", 1), -1);
    EXPECT_EQ(AddShapePrimitive("C0,0\"", 1), -1) << "no second comma";
    EXPECT_EQ(AddShapePrimitive("Z0,0,1,1\"", 1), -1);
    // Success is 1 here, not the D-code that AddShapePrimitive returns.
    EXPECT_EQ(AddPolygonPrimitive("P0,0,2540,0\"", 2), 1);
    EXPECT_EQ(AddPolygonPrimitive("P0,0,2540,0", 2), -1) << "no quote";
    EXPECT_EQ(AddPolygonPrimitive("P0\"", 2), -1) << "shorter than 4";
    EXPECT_EQ(AddPolygonPrimitive("C0,0,2540,0\"", 2), -1);
    EXPECT_EQ(AddPolygonPrimitive("P0,0,2540,0\"", 40000), -1);
    // One circle and two polygon vertices; none of the refused calls above left a primitive
    // behind.
    EXPECT_EQ(DcodePrimitiveCount(), 3);
    // With the tables released the parsers must refuse instead of indexing into empty vectors.
    // ParsePadLineRecord returns nothing, so only the empty lists can show that it did.
    ReleaseLmObjTables();
    EXPECT_EQ(AddShapePrimitive("C0,0,2540,2540\"", 1), -1);
    EXPECT_EQ(AddPolygonPrimitive("P0,0,2540,0\"", 1), -1);
    EXPECT_EQ(ParseLayerRecord("7 1 \"1CPT\""), -1);
    ParsePadLineRecord("2 10 100 200 1 5");
    EXPECT_EQ(DcodePrimitiveCount(), 0);
    EXPECT_TRUE(LayerItemLists.empty());
}

TEST_F(LmObjRecordsTest, PadAndLineRecordsJoinTheirLayersList) {
    struct Case {
        std::string record;
        std::vector<Item> items;
    };
    // A pad record is 2, D-code, X, Y, layer, net; a line record is 3, D-code, two points, layer,
    // net. A record that ends before the net is dropped, and numbers after it are ignored.
    // Coordinates stay in file units, unlike those of the D-codes. A number ends at the first
    // character that does not belong to it, so "-200x" reads as -200, and a control character
    // separates fields as a blank does. The literal with \x01 is split because the 1 after it
    // would otherwise join the escape.
    const Case cases[] = {
        {"2 10 100 200 1 5", {{1, 2, 10, 100, 200, 0, 0, 5}}},
        {"2 10 100 200 1 5 77", {{1, 2, 10, 100, 200, 0, 0, 5}}},
        {"2 10 100 200 1", {}},
        // A trailing blank reads one more number, 0.
        {"2 10 100 200 1 ", {{1, 2, 10, 100, 200, 0, 0, 0}}},
        {"2  10  +100 -200x 1 5", {{1, 2, 10, 100, -200, 0, 0, 5}}},
        {"2\t10 100 200\x01" "1 5", {{1, 2, 10, 100, 200, 0, 0, 5}}},
        {"3 7 0 0 1000 0 2 9", {{2, 3, 7, 0, 0, 1000, 0, 9}}},
        {"3 7 0 0 1000 0 2", {}},
        {"3 7 0 0 1000 0 2 9 1 1 1", {{2, 3, 7, 0, 0, 1000, 0, 9}}},
        {"2 10 100 200 16383 5", {{16383, 2, 10, 100, 200, 0, 0, 5}}},
        {"2 10 100 200 16384 5", {}},
        {"2 10 100 200 -1 5", {}},
        {"3 7 0 0 1000 0 16384 9", {}},
        {"22 10 100 200 1 5", {}},
        {"4 10 100 200 1 5", {}},
        {"2 1", {}},
    };
    for (const Case& c : cases) {
        AllocateLmObjTables();
        ParsePadLineRecord(c.record);
        EXPECT_EQ(Items(), c.items) << c.record;
    }
    // Records longer than 255 characters are read up to there.
    AllocateLmObjTables();
    // The text up to the layer is 14 characters and the blanks bring it to 255, so the 5 is the
    // 256th and is cut off. What remains ends in a blank, and the net reads as 0.
    ParsePadLineRecord("2 10 100 200 1" + std::string(241, ' ') + "5");
    EXPECT_EQ(Items(), (std::vector<Item>{{1, 2, 10, 100, 200, 0, 0, 0}}));
    // In file order.
    AllocateLmObjTables();
    // Pads and lines of a layer share one list, so a line between two pads keeps its place.
    for (const char* r : {"2 1 0 0 4 1", "3 2 0 0 1 1 4 2", "2 3 0 0 4 3"}) ParsePadLineRecord(r);
    EXPECT_EQ(Items(), (std::vector<Item>{{4, 2, 1, 0, 0, 0, 0, 1}, {4, 3, 2, 0, 0, 1, 1, 2}, {4, 2, 3, 0, 0, 0, 0, 3}}));
}

TEST_F(LmObjRecordsTest, TheLogNamesEachDefinedLayerAtItsFirstItemTenToALine) {
    ClearLog();
    // Its pad comes first: layer 20 is never named.
    ParsePadLineRecord("2 1 0 0 20 1");
    ParseLayerRecord("7 20 \"20CPT\"");
    ParsePadLineRecord("2 1 0 0 20 1");
    // No definition, or a name of blanks: nothing to name.
    ParsePadLineRecord("2 1 0 0 30 1");
    ParseLayerRecord("7 31 \"  \"");
    ParsePadLineRecord("2 1 0 0 31 1");
    EXPECT_TRUE(LogLines().empty());

    // Layers 0 to 10 are eleven names: ten fill the first line, which ends in a comma, and the
    // eleventh starts the next.
    std::string names;
    for (int layer = 0; layer <= 10; ++layer) {
        const std::string name = std::to_string(layer) + "CPT";
        // The blank before the name belongs to the stored name; the log is expected to show it
        // without.
        ParseLayerRecord("7 " + std::to_string(layer) + " \" " + name + "\"");
        ParsePadLineRecord("2 1 0 0 " + std::to_string(layer) + " 1");
        // A second item on the same layer must not name it again.
        ParsePadLineRecord("3 1 0 0 1 1 " + std::to_string(layer) + " 1");
        if (layer < 10) names += (layer ? ", " : "") + name;
    }
    EXPECT_EQ(LogLines(), (std::vector<ScreenLine>{{{"< Checking Lyaer >... ", clWhite}},
                                             {{names + ",", clAqua}},
                                             {{"10CPT", clAqua}}}));
    EXPECT_EQ(LoggedLayerNameCount, 11);

    // A new window starts the count again.
    ResetLmObjState();
    EXPECT_EQ(LoggedLayerNameCount, 0);
    EXPECT_TRUE(LayerDefTable.empty());
    EXPECT_TRUE(DcodeIndexTable.empty());
    EXPECT_TRUE(LayerItemLists.empty());
}

TEST_F(ConverterFixture, ShowingTheImportWindowEmptiesTheTablesAndTheCountOfNames) {
    AllocateLmObjTables();
    ParseLayerRecord("7 1 \"1CPT\"");
    ParseDcodeRecord("6 1 0 0 \"C0,0,2540,2540\"");
    ParsePadLineRecord("2 1 0 0 1 1");
    // Shows that there is a count to clear; without it the 0 at the end would prove nothing.
    ASSERT_EQ(LoggedLayerNameCount, 1);
    // ShowModal does not return until the window closes, and the job asks for a file in the first
    // paint, so the answer has to be waiting beforehand.
    CancelDialog();
    MainForm = new TMainForm(Application);
    MainForm->ShowModal();
    FreeAndNil(MainForm);
    EXPECT_TRUE(LayerDefTable.empty());
    EXPECT_TRUE(DcodeIndexTable.empty());
    EXPECT_EQ(DcodePrimitiveCount(), 0);
    EXPECT_TRUE(LayerItemLists.empty());
    EXPECT_EQ(LoggedLayerNameCount, 0);
}

// Both functions move the view they are given past what they read. SkipBlanks passes blanks and
// tabs but stops at a line end, and returns false there or when nothing is left. DropFirstField
// removes the text up to the next blank and the blanks behind it; on text that begins with blanks
// it removes only those, and it never passes a line end.
TEST_F(LmObjRecordsTest, SkipBlanksAndDropFirstField) {
    struct Case {
        std::string text;
        bool skipLeft;
        std::string afterSkip;
        bool dropLeft;
        std::string afterDrop;
    };
    const Case cases[] = {
        {"  \tab cd", true, "ab cd", true, "ab cd"},
        {"ab \t cd ef", true, "ab \t cd ef", true, "cd ef"},
        {"ab", true, "ab", false, ""},
        {"ab   ", true, "ab   ", false, ""},
        {"ab\r\ncd", true, "ab\r\ncd", true, "\r\ncd"},
        {"   ", false, "", false, ""},
        {"", false, "", false, ""},
        {"\r ab", false, "\r ab", false, "\r ab"},
        {"\n", false, "\n", false, "\n"},
    };
    for (const Case& c : cases) {
        std::string_view skip = c.text;
        EXPECT_EQ(SkipBlanks(skip), c.skipLeft) << c.text;
        EXPECT_EQ(skip, c.afterSkip) << c.text;
        // A second view from the start of the text, so that DropFirstField meets the leading
        // blanks SkipBlanks has just passed.
        std::string_view drop = c.text;
        EXPECT_EQ(DropFirstField(drop), c.dropLeft) << c.text;
        EXPECT_EQ(drop, c.afterDrop) << c.text;
    }
}

}  // namespace
