// The "Select Layer" dialog: the stored layers merged with the board folder's
// other layer folders, the drops of unusable layers, the order by drag, the
// conversion of old layer files and the colour files.
#include "support/BoardFixture.h"
#include "tests/station/support/BoardWindowFixture.h"

#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Shapes.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "records/LayerFileIO.h"
#include "station/document/SelLayerFile.h"
#include "station/shell/Form1.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardFolder;
using BoardFixture::Flash;
using BoardFixture::HostileLayerNames;
using BoardFixture::IMAGE_OBJ_DATA;
using BoardFixture::LAYER_HEAD_DATA;
using BoardFixture::Layer;
using BoardFixture::LayerFileBytes;
using BoardFixture::LayerHeaderFor;
using BoardFixture::NewBoardFolder;
using BoardFixture::WriteBoard;
using BoardFixture::WriteNativeFile;
using BoardRecords::ImageKindFlash;
using BoardRecords::ImageKindLine;
using BoardRecords::LayerFileVersion;
using BoardRecords::LayerTypeSignalBottom;
using BoardRecords::LayerTypeSignalInner;
using BoardRecords::LayerTypeSignalTop;
using BoardRecords::LayerTypeSilkTop;
namespace fs = std::filesystem;

// Drives the layer selection dialog on a temporary board folder and checks what it lists, what it
// returns and what it writes. Each dialog test queues a scripted answer, lets Execute show the
// form, then reads the results from the dialog object that the fixture keeps. Between the dialog
// tests, hand-built old layer files go straight through Qrn_Data_Checking_Updating, and colour
// texts through ColorFiles. The swatch tests read the shared SelLayerSwatches array, so they look
// at it while the dialog is shown.
std::vector<std::string> Names(const TStringList* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->Count; ++i) out.push_back((*list)[i].str());
    return out;
}

// Gives the check states in display order, so the result can be compared index by index with the
// item texts.
std::vector<bool> Checks(TCheckListBox* box) {
    std::vector<bool> out;
    for (int i = 0; i < box->Items->Count; ++i) out.push_back(box->Checked[i]);
    return out;
}

// The single flash makes `net` the highest net of the layer, which is what the MaxNetNumber check
// builds on.
Layer TypedLayer(const std::string& name, std::int32_t type, std::int32_t net) {
    return Layer{name, type, {Flash({.x = 10, .y = 10, .net = net})}};
}

// Holds a fresh board folder for each test and the dialog of the latest Run, whose result fields
// stay readable after the form has closed.
class SelLayerFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        folder = NewBoardFolder("BOARD");
    }

    // Runs the dialog on the board folder with a stored list; `inside` sees
    // the shown dialog and closes it.
    bool Run(std::vector<std::string> stored, std::function<void(TSelLayerFile&)> inside, bool fullMode = true,
             bool allLayers = false) {
        // Each Run replaces the dialog, so no check, order or colour can carry over from an
        // earlier one in the same test.
        dialog = std::make_unique<TSelLayerFile>(Form1);
        dialog->BoardFolder = folder.windows;
        dialog->FullMode = fullMode;
        dialog->AllLayersMode = allLayers;
        for (const auto& name : stored) dialog->LayerList->Add(name.c_str());
        // The answer has to be queued before Execute, because the call returns only after the
        // dialog has closed.
        Script::expectModal("SelLayerFile", [inside](TForm& f) { inside(static_cast<TSelLayerFile&>(f)); });
        // The result is true after OK and false after Cancel.
        return dialog->Execute();
    }

    BoardFolder folder;
    std::unique_ptr<TSelLayerFile> dialog;
};

TEST_F(SelLayerFileTest, NewFoldersFollowTheStoredLayersSortedByTypeAndUnchecked) {
    // The folder is called Top while the stored name is TOP. The two must match without regard to
    // case, or the list would show a fourth item.
    WriteBoard(folder.native, Board{{TypedLayer("A", LayerTypeSignalBottom, 7), TypedLayer("B", LayerTypeSignalTop, 30),
                                     TypedLayer("Top", LayerTypeSilkTop, 12)}});
    fs::create_directories(folder.native + "/EMPTY");   // no layer file: dropped
    std::vector<std::string> items;
    std::vector<bool> checks;
    ASSERT_TRUE(Run({"TOP"}, [&](TSelLayerFile& d) {
        for (int i = 0; i < d.CheckListBox1->Items->Count; ++i) items.push_back((*d.CheckListBox1->Items)[i].str());
        checks = Checks(d.CheckListBox1);
        EXPECT_EQ(d.Label1->Caption.get(), "Board Name : BOARD");
        EXPECT_EQ(d.Label1->Hint.get(), "Total Layers : 3");
        // Index 2 is layer A, the last of the new folders. Checking it while B stays unchecked
        // shows which results follow the checks.
        d.CheckListBox1->Checked[2] = true;
        d.OKBtn->Click();
    }));
    EXPECT_EQ(items, (std::vector<std::string>{"TOP  ---  SILK_TOP", "B  ---  SIGTOP", "A  ---  SIGBOT"}));
    EXPECT_EQ(checks, (std::vector<bool>{true, false, false}));
    // LayerList keeps just the checked layers, in display order, so B is missing here.
    EXPECT_EQ(Names(dialog->LayerList), (std::vector<std::string>{"TOP", "A"}));
    // Unlike LayerList, TypeList has an entry for every listed layer, checked or not.
    EXPECT_EQ(Names(dialog->TypeList), (std::vector<std::string>{"SILK_TOP", "SIGTOP", "SIGBOT"}));
    EXPECT_EQ(dialog->CheckedCount, 2);
    // The nets are 12, 30 and 7. The 30 belongs to the unchecked B, so the maximum is taken over
    // the listed layers and not over the chosen ones.
    EXPECT_EQ(dialog->MaxNetNumber, 30);
    EXPECT_TRUE(dialog->NoConvertedLayers);
}

TEST_F(SelLayerFileTest, UnusableStoredLayersAreDroppedAndOnlyAVersionMismatchIsShown) {
    Layer wrong = TypedLayer("WRONG", LayerTypeSignalTop, 1);
    // The header starts out right for the layer and then gets another version, so the version is
    // the one thing that rules this file out.
    LAYER_HEAD_DATA header = LayerHeaderFor(wrong);
    header.Version = 19980101;
    WriteBoard(folder.native, Board{{TypedLayer("GOOD", LayerTypeSignalTop, 3)}});
    // WRONG is written by hand because its header must differ from the one that belongs to its
    // layer.
    WriteNativeFile(folder.native + "/WRONG/QRNW.QZL", LayerFileBytes(header, wrong.records));
    fs::create_directories(folder.native + "/NOFILE");
    std::vector<std::string> stored = HostileLayerNames();
    // Puts a folder without a layer file in the middle of the list, so entries after a dropped one
    // must still be looked at. The position needs at least two hostile names in front of it.
    stored.insert(stored.begin() + 2, "NOFILE");
    stored.push_back("GOOD");
    stored.push_back("WRONG");
    Script::expectMessageBox(IDOK, [&](const Script::MessageBoxCall& box) {
        // The box shows the full path of the refused file in upper case, whatever the case of the
        // board folder.
        EXPECT_EQ(box.text, (folder.windows + "\\WRONG\\QRNW.QZL").UpperCase());
        EXPECT_EQ(box.caption, "Version Error...");
    });
    std::vector<std::string> items;
    ASSERT_TRUE(Run(stored, [&](TSelLayerFile& d) {
        for (int i = 0; i < d.CheckListBox1->Items->Count; ++i) items.push_back((*d.CheckListBox1->Items)[i].str());
        // One item is left from the whole stored list, and it is still checked because it was
        // stored.
        EXPECT_EQ(Checks(d.CheckListBox1), (std::vector<bool>{true}));
        d.OKBtn->Click();
    }));
    EXPECT_EQ(items, (std::vector<std::string>{"GOOD  ---  SIGTOP"}));
    EXPECT_EQ(Names(dialog->LayerList), (std::vector<std::string>{"GOOD"}));
}

TEST_F(SelLayerFileTest, DraggingMovesTheItemItsCheckAndItsLayer) {
    WriteBoard(folder.native, Board{{TypedLayer("L1", LayerTypeSignalTop, 1), TypedLayer("L2", LayerTypeSignalInner, 2),
                                     TypedLayer("L3", LayerTypeSignalBottom, 3)}});
    // `to` is the index the item has after the move. Dragging 0 to 2 takes L1 out and puts it
    // behind L3, giving L2, L3, L1.
    struct Case { int from, to; std::vector<std::string> order; };
    const Case cases[] = {
        {2, 0, {"L3", "L1", "L2"}},
        {0, 2, {"L2", "L3", "L1"}},
        {1, 1, {"L1", "L2", "L3"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Run({"L1", "L2", "L3"}, [&](TSelLayerFile& d) {
            d.CheckListBox1->Checked[c.from] = false;   // the moved item's state travels with it
            // Both rectangles are read before the press, while the rows are still in their first
            // order.
            const TRect from = d.CheckListBox1->ItemRect(c.from);
            const TRect to = d.CheckListBox1->ItemRect(c.to);
            // The handlers are called directly, press first and release second: the press picks
            // the item and the release point picks its new place.
            d.CheckListBox1MouseDown(d.CheckListBox1, mbLeft, {}, from.Left + 5, from.Top + 2);
            d.CheckListBox1MouseUp(d.CheckListBox1, mbLeft, {}, to.Left + 5, to.Top + 2);
            std::vector<std::string> shown;
            // SubString counts from 1, so this takes the two-letter layer name from the front of
            // the item text.
            for (int i = 0; i < 3; ++i) shown.push_back((*d.CheckListBox1->Items)[i].SubString(1, 2).str());
            EXPECT_EQ(shown, c.order);
            // All three layers are stored and so start checked. The one cleared check must turn up
            // at the new index and nowhere else.
            std::vector<bool> expected(3, true);
            expected[c.to] = false;
            EXPECT_EQ(Checks(d.CheckListBox1), expected) << c.from << " -> " << c.to;
            // The moved layer is checked again before OK, since an unchecked one would be missing
            // from LayerList and the order below could not be compared in full.
            d.CheckListBox1->Checked[c.to] = true;
            d.OKBtn->Click();
        }));
        EXPECT_EQ(Names(dialog->LayerList), c.order) << c.from << " -> " << c.to;
    }
}

TEST_F(SelLayerFileTest, OkWithNothingCheckedKeepsTheDialogOpen) {
    WriteBoard(folder.native, Board{{TypedLayer("L1", LayerTypeSignalTop, 1), TypedLayer("L2", LayerTypeSignalTop, 2)}});
    EXPECT_FALSE(Run({"L1", "L2"}, [](TSelLayerFile& d) {
        // Clears both checks, so OK has nothing to return and must leave the modal result at
        // mrNone.
        d.AllDisable1->Click();
        d.OKBtn->Click();
        EXPECT_NE(d.Tag, 1);
        EXPECT_EQ(d.ModalResult.get(), mrNone);
        // Inverting two cleared checks sets both, which also shows that the dialog still responds
        // after the refused OK.
        d.Invert1->Click();
        EXPECT_EQ(Checks(d.CheckListBox1), (std::vector<bool>{true, true}));
        d.CancelBtn->Click();
    }));
}

TEST_F(SelLayerFileTest, AllLayersModeChecksEveryLayerAndHidesTheColourButtons) {
    WriteBoard(folder.native, Board{{TypedLayer("L1", LayerTypeSignalTop, 1), TypedLayer("L2", LayerTypeSignalTop, 2)}});
    // No layer is stored, so both come from the folder. In the first test such layers start
    // unchecked; here they start checked. The last two arguments turn FullMode off and
    // AllLayersMode on.
    ASSERT_TRUE(Run({}, [](TSelLayerFile& d) {
        EXPECT_EQ(Checks(d.CheckListBox1), (std::vector<bool>{true, true}));
        EXPECT_EQ(d.CheckListBox1->Color.get(), static_cast<TColor>(0x808080));
        EXPECT_FALSE(d.Panel2->Visible.get());
        d.OKBtn->Click();
    }, false, true));
    EXPECT_EQ(Names(dialog->LayerList), (std::vector<std::string>{"L1", "L2"}));
}

// ---------------------------------------------------------------------------
// The old layer image file

#pragma pack(push, 1)
struct OldHeader {
    // The old header takes 48 bytes: four 32-bit integers (16), four floats (16), three 16-bit
    // values (6) and ten further bytes. Packing keeps the fields at exactly these offsets.
    std::int32_t flashes, lines, flashOffset, lineOffset;
    float box[4];
    std::int16_t type, aux;
    // Unsigned, so nets above 32767 fit.
    std::uint16_t maxNet;
    std::uint8_t ignored[10];
};
// Flashes and lines share this 16-byte shape of eight 16-bit words. What a word means depends on
// which of the two blocks the record stands in.
struct OldRecord {
    std::int16_t w[8];
};
#pragma pack(pop)

// Builds the bytes of an old file: header, then flashes, then lines. `extraFlashes` raises only
// the flash count in the header, which gives a file that promises more records than it holds.
std::string OldFile(const std::vector<OldRecord>& flashes, const std::vector<OldRecord>& lines, std::int16_t type = 3,
                    std::int32_t extraFlashes = 0) {
    OldHeader h{};
    h.flashes = static_cast<std::int32_t>(flashes.size()) + extraFlashes;
    h.lines = static_cast<std::int32_t>(lines.size());
    h.flashOffset = 48;
    // Lines follow the flashes directly. Three flashes of 16 bytes put the first line at 48 + 48 =
    // 96.
    h.lineOffset = 48 + 16 * static_cast<std::int32_t>(flashes.size());
    h.box[0] = -5; h.box[1] = -6; h.box[2] = 500; h.box[3] = 600;
    h.type = type;
    h.aux = 15;
    // Lies above the signed 16-bit limit, so a conversion that went through a signed field would
    // show.
    h.maxNet = 40000;
    std::string bytes(reinterpret_cast<const char*>(&h), sizeof h);
    for (const auto& r : flashes) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    for (const auto& r : lines) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    return bytes;
}

// Splits a new layer file into its 64-byte header and its 40-byte records. The bytes must hold at
// least a whole header, as the record count comes from an unsigned subtraction: 304 bytes give
// (304 - 64) / 40 = 6 records.
std::vector<IMAGE_OBJ_DATA> ReadRecords(const std::string& bytes, LAYER_HEAD_DATA& header) {
    std::memcpy(&header, bytes.data(), sizeof header);
    std::vector<IMAGE_OBJ_DATA> records((bytes.size() - 64) / 40);
    std::memcpy(records.data(), bytes.data() + 64, records.size() * 40);
    return records;
}

TEST_F(SelLayerFileTest, AnOldLayerFileIsConvertedAndMarked) {
    // Flash: X, Y, -, flags, net, half X, half Y, shape. Line: X1, Y1, X2, Y2, -, net, shape, width.
    const std::vector<OldRecord> flashes{{{10, 20, 99, 0x0118, 7, 4, 5, 0}}, {{-1, 2, 0, 0, 8, 6, 6, 3}},
                                         {{3, 4, 0, 0, 9, 1, 1, 5}}};
    const std::vector<OldRecord> lines{{{1, 2, 3, 4, 0, 11, 0, 8}}, {{5, 6, 7, 8, 0, 12, 2, 9}},
                                       {{0, 0, 1, 1, 0, 13, 3, 2}}};
    // Only the old file is put into the folder. The call gets the path of the new file, finds the
    // old one beside it and writes the new one from it.
    WriteNativeFile(folder.native + "/OLD/QRN.QZL", OldFile(flashes, lines));
    const AnsiString path = folder.windows + "\\OLD\\QRNW.QZL";
    ASSERT_EQ(TSelLayerFile::Qrn_Data_Checking_Updating(path), 1);

    std::string bytes;
    ASSERT_TRUE(Platform::ReadWholeFile(path, bytes));
    LAYER_HEAD_DATA h{};
    const auto records = ReadRecords(bytes, h);
    EXPECT_EQ(h.Version, LayerFileVersion);
    EXPECT_EQ(h.Polarity, 1);
    // This mark is what later makes the dialog clear NoConvertedLayers.
    EXPECT_EQ(h.Converted, 1);
    EXPECT_EQ(h.LayerType, 3);
    EXPECT_EQ(h.AuxValue, 15);
    EXPECT_EQ(h.MaxNet, 40000);
    EXPECT_EQ(h.FlashCount, 3);
    EXPECT_EQ(h.LineCount, 3);
    EXPECT_EQ(h.FirstOffset, 64);
    // Three flashes and three lines of 40 bytes after the 64-byte header end at 304, the size of
    // the file.
    EXPECT_EQ(h.EndOffset, 64 + 6 * 40);
    EXPECT_EQ(h.MinX, -5);
    EXPECT_EQ(h.MaxY, 600);
    ASSERT_EQ(records.size(), 6u);
    // Flash shapes 0, 3 and 5 become 2, 0 and 5. Line shapes 0, 2 and 3 become 2, 3 and 0. The
    // same old number can therefore map differently in the two blocks.
    const std::int16_t shapes[6] = {2, 0, 5, 2, 3, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(records[i].Shape, shapes[i]) << i;
        // The flashes keep their place in front of the lines, so the first three records are
        // flashes.
        EXPECT_EQ(records[i].Kind, i < 3 ? ImageKindFlash : ImageKindLine) << i;
        EXPECT_EQ(records[i].Polarity, 1);
        EXPECT_EQ(records[i].Rotation, 0);
    }
    EXPECT_EQ(records[0].X, 10);
    // A flash has one position, which the conversion repeats in the second point.
    EXPECT_EQ(records[0].X2, 10);
    EXPECT_EQ(records[0].Y2, 20);
    EXPECT_EQ(records[0].SizeX, 4);
    EXPECT_EQ(records[0].SizeY, 5);
    // The old flag word 0x0118 is split: the low byte 0x18 goes to Flags and the high byte 0x01 to
    // Reserved15.
    EXPECT_EQ(records[0].Flags, 0x18);
    EXPECT_EQ(records[0].Reserved15, 0x01);
    EXPECT_EQ(records[0].Net, 7);
    EXPECT_EQ(records[3].X2, 3);
    EXPECT_EQ(records[3].Y2, 4);
    // The one width of an old line fills both sizes unchanged.
    EXPECT_EQ(records[3].SizeX, 8);
    EXPECT_EQ(records[3].SizeY, 8);
    EXPECT_EQ(records[3].Flags, 0);
    EXPECT_EQ(records[3].Net, 11);

    // Through the dialog the layer counts as converted.
    ASSERT_TRUE(Run({"OLD"}, [](TSelLayerFile& d) { d.OKBtn->Click(); }));
    EXPECT_FALSE(dialog->NoConvertedLayers);
    // The old type 3 shows up in the dialog as SIGBOT.
    EXPECT_EQ(Names(dialog->TypeList), (std::vector<std::string>{"SIGBOT"}));
}

TEST_F(SelLayerFileTest, AnOldFileWithoutRecordsOrCutShortGivesNoLayerFile) {
    struct Case { const char* what; std::string bytes; };
    // Thirty bytes are fewer than the 48 of the old header, so not even the counts can be relied
    // on.
    const std::string cut = OldFile({}, {}).substr(0, 30);
    const Case cases[] = {{"no records", OldFile({}, {})}, {"header cut short", cut},
                          {"counts beyond the file", OldFile({}, {}, 3, 1000000)}};
    for (const auto& c : cases) {
        // Each case starts without a layer file, since one left by an earlier case would be
        // accepted as it stands and hide the result.
        fs::remove_all(folder.native + "/OLD");
        WriteNativeFile(folder.native + "/OLD/QRN.QZL", c.bytes);
        EXPECT_EQ(TSelLayerFile::Qrn_Data_Checking_Updating(folder.windows + "\\OLD\\QRNW.QZL"), -1) << c.what;
        EXPECT_FALSE(fs::exists(folder.native + "/OLD/QRNW.QZL")) << c.what;
    }
    // A folder that does not exist gives the same -1 as an old file that cannot be converted.
    EXPECT_EQ(TSelLayerFile::Qrn_Data_Checking_Updating(folder.windows + "\\NONE\\QRNW.QZL"), -1);
    // Counts beyond the file: only the records present are converted.
    WriteNativeFile(folder.native + "/PART/QRN.QZL", OldFile({{{1, 1, 0, 0, 1, 2, 2, 1}}}, {}, 3, 5000));
    EXPECT_EQ(TSelLayerFile::Qrn_Data_Checking_Updating(folder.windows + "\\PART\\QRNW.QZL"), 1);
    // The header claims 5001 flashes but one is present, so the new file is 64 + 40 = 104 bytes
    // long.
    EXPECT_EQ(fs::file_size(folder.native + "/PART/QRNW.QZL"), 64u + 40u);
}

TEST_F(SelLayerFileTest, AnExistingLayerFileIsLeftAsItIs) {
    WriteBoard(folder.native, Board{{TypedLayer("NEW", LayerTypeSignalTop, 1)}});
    WriteNativeFile(folder.native + "/NEW/QRN.QZL", OldFile({{{1, 1, 0, 0, 1, 2, 2, 1}}}, {}));
    const auto before = fs::file_size(folder.native + "/NEW/QRNW.QZL");
    // The result is 1 here too, so a caller cannot tell from it whether a conversion took place.
    EXPECT_EQ(TSelLayerFile::Qrn_Data_Checking_Updating(folder.windows + "\\NEW\\QRNW.QZL"), 1);
    EXPECT_EQ(fs::file_size(folder.native + "/NEW/QRNW.QZL"), before);
}

// ---------------------------------------------------------------------------
// Colours

std::vector<TColor> SwatchColors() {
    std::vector<TColor> out;
    // A missing swatch is reported as -1, which keeps the indexes in step with the colour numbers.
    for (TShape* s : SelLayerSwatches) out.push_back(s ? s->Brush->Color : static_cast<TColor>(-1));
    return out;
}

TEST_F(SelLayerFileTest, ColourFileTextIsTheTitleAndSeventeenDecimalLines) {
    TColor colors[TSelLayerFile::ColorCount];
    for (int i = 0; i < TSelLayerFile::ColorCount; ++i) colors[i] = TSelLayerFile::DefaultColors[i];
    // The last of the seventeen entries gets a colour of its own, 1193046 in decimal, so the end
    // of the text can be recognised.
    colors[16] = 0x123456;
    const std::string text = ColorFiles::Text(colors).str();
    EXPECT_EQ(text.substr(0, 24), "Corvane QRN Color File\r\n");
    EXPECT_NE(text.find("\r\n16776960\r\n16711680\r\n32768\r\n"), std::string::npos) << text;   // layers 1-3: 0xFFFF00, 0xFF0000, 0x008000
    EXPECT_EQ(text.substr(text.size() - 9), "1193046\r\n");

    // `first` and `last` are the expected entries 0 and 16 after reading. A 7 means that the entry
    // was left alone.
    struct Case { const char* what; std::string text; bool ok; TColor first, last; };
    // Only a wrong title makes Read fail. A short file sets the entries it has, and a line that is
    // no integer leaves its entry as it was.
    const Case cases[] = {
        {"whole", text, true, 0xFFFF00, 0x123456},
        {"another title", "Corvane QRN Colour File\r\n1\r\n", false, 7, 7},
        {"short", "Corvane QRN Color File\r\n5\r\n", true, 5, 7},
        {"no integer", "Corvane QRN Color File\r\nblue\r\n", true, 7, 7},
        {"LF only", "Corvane QRN Color File\n9\n", true, 9, 7},
    };
    for (const auto& c : cases) {
        TColor read[TSelLayerFile::ColorCount];
        // The filler differs from the colours in the texts, so an entry that Read did not touch
        // can be told apart.
        for (TColor& color : read) color = 7;
        EXPECT_EQ(ColorFiles::Read(AnsiString(c.text), read), c.ok) << c.what;
        EXPECT_EQ(read[0], c.first) << c.what;
        EXPECT_EQ(read[16], c.last) << c.what;
    }
}

TEST_F(SelLayerFileTest, ColoursAreSavedLoadedAndResetThroughTheSwatches) {
    WriteBoard(folder.native, Board{{TypedLayer("L1", LayerTypeSignalTop, 1)}});
    const AnsiString file = "C:\\MINE.NCL";
    ASSERT_TRUE(Run({"L1"}, [&](TSelLayerFile& d) {
        EXPECT_EQ(SwatchColors()[0], TSelLayerFile::DefaultColors[0]);
        // Sets the swatch itself, without the colour dialog, because saving takes its colours from
        // the swatches.
        SelLayerSwatches[0]->Brush->Color = 0x010203;
        // The file dialog's answer is queued before the button is clicked; returning true stands
        // for accepting the dialog.
        Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [&](TSaveDialog& s) {
            EXPECT_EQ(s.Title, "Save Color File");
            s.FileName = file;
            return true;
        });
        d.SpeedButton2->Click();
        d.SpeedButton3->Click();   // the defaults again
        EXPECT_EQ(SwatchColors()[0], TSelLayerFile::DefaultColors[0]);
        Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [&](TOpenDialog& o) {
            EXPECT_EQ(o.Title, "Open Color File");
            o.FileName = file;
            return true;
        });
        d.SpeedButton1->Click();
        // The swatch was back at its default just before, so this colour can only have come from
        // the saved file.
        EXPECT_EQ(SwatchColors()[0], static_cast<TColor>(0x010203));
        d.OKBtn->Click();
    }));
    // OK carries the swatch colours over into Colors. Entry 1 was never changed and keeps its
    // default.
    EXPECT_EQ(dialog->Colors[0], static_cast<TColor>(0x010203));
    EXPECT_EQ(dialog->Colors[1], TSelLayerFile::DefaultColors[1]);

    // A file with another first line changes nothing.
    ASSERT_TRUE(Platform::WriteFileAtomically("C:\\BAD.NCL", "Something else\r\n1\r\n"));
    ASSERT_TRUE(Run({"L1"}, [&](TSelLayerFile& d) {
        Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [&](TOpenDialog& o) {
            o.FileName = "C:\\BAD.NCL";
            return true;
        });
        Script::expectMessageBox(IDOK, "Format Error ...");
        // Taken before the load, so the comparison covers all swatches and not just the first.
        const auto before = SwatchColors();
        d.SpeedButton1->Click();
        EXPECT_EQ(SwatchColors(), before);
        d.OKBtn->Click();
    }));
}

TEST_F(SelLayerFileTest, ASwatchClickPicksItsColourOnlyInFullMode) {
    WriteBoard(folder.native, Board{{TypedLayer("L1", LayerTypeSignalTop, 1)}});
    ASSERT_TRUE(Run({"L1"}, [](TSelLayerFile& d) {
        Script::expectDialog<TColorDialog>(Script::kColorDialog, [](TColorDialog& c) {
            // The colour dialog must open on the swatch's present colour.
            EXPECT_EQ(c.Color, TSelLayerFile::DefaultColors[3]);
            c.Color = 0x00AA00;
            return true;
        });
        d.Shape1MouseUp(SelLayerSwatches[3], mbLeft, {}, 1, 1);
        d.OKBtn->Click();
    }));
    EXPECT_EQ(dialog->Colors[3], static_cast<TColor>(0x00AA00));
    // The same click with FullMode off must pass without asking for a colour.
    ASSERT_TRUE(Run({"L1"}, [](TSelLayerFile& d) {
        d.Shape1MouseUp(SelLayerSwatches[3], mbLeft, {}, 1, 1);   // no colour dialog
        d.OKBtn->Click();
    }, false, true));
}

}  // namespace
