// The board's layer count file "LayerCnt.ini" between the file and the
// parameter form's four count boxes, and the merge count the layer load takes
// from those boxes.
#include "tests/station/support/BoardWindowFixture.h"

#include "messages/MessageTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/Choices.h"
#include "station/document/LayerMergeSetting.h"
#include "station/shell/ParaForm.h"
#include "tests/support/NativeFile.h"

#include <array>
#include <filesystem>
#include <string>

namespace {

using BoardFixture::Board;
using BoardFixture::BoardWindowTest;
using BoardFixture::ExpectBox;
using BoardFixture::WriteNativeFile;
namespace fs = std::filesystem;

using Counts = std::array<std::string, 4>;

class LayerCountFile : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        // A form that already exists is used as it stands, with the texts in its boxes, so the
        // tests set the boxes they read instead of counting on defaults.
        if (!ParaForm) Application->CreateForm(ParaForm);
    }
    static std::array<TComboBox*, 4> Boxes() {
        return {ParaForm->TopLayerCount, ParaForm->BotLayerCount, ParaForm->TopLayerCbBox2, ParaForm->BotLayerCbBox2};
    }
    static Counts Shown() {
        Counts counts;
        for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = Boxes()[i]->Text.get().str();
        return counts;
    }
    static void Show(const Counts& counts) {
        for (std::size_t i = 0; i < counts.size(); ++i) Boxes()[i]->Text = counts[i].c_str();
    }
    std::string FileNative() const { return folder.native + "/LayerCnt.ini"; }
};

TEST_F(LayerCountFile, LoadTakesTheFirstDigitOfEachLineTheFileHolds) {
    const struct {
        const char* what;
        const char* file;   // null: no file
        Counts counts;
    } cases[] = {
        {"no file", nullptr, {"1", "1", "1", "1"}},
        {"an empty file", "", {"1", "1", "1", "1"}},
        {"one line alone", "3\r\n", {"1", "1", "1", "1"}},
        {"two lines", "2\r\n3\r\n", {"2", "3", "1", "1"}},
        {"three lines", "2\r\n3\r\n4\r\n", {"2", "3", "4", "1"}},
        {"a bad line keeps only its own default", "2\r\n12\r\nx\r\n9\r\n", {"2", "1", "1", "9"}},
        {"a zero", "0\r\n2\r\n0\r\n2\r\n", {"1", "2", "1", "2"}},
        {"empty lines", "\r\n\r\n5\r\n\r\n", {"1", "1", "5", "1"}},
        {"lines ended by LF, a last line without one", "2\n2\n3\n4", {"2", "2", "3", "4"}},
        {"lines beyond the fourth", "2\r\n2\r\n2\r\n2\r\n7\r\n", {"2", "2", "2", "2"}},
    };
    OpenWindow("COUNTS", Board{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // Clears the file of the case before, so that the null case really runs without one.
        fs::remove(FileNative(), ec);
        if (c.file) WriteNativeFile(FileNative(), c.file);
        // No case expects a 7, so a box the load passes over fails the comparison.
        Show({"7", "7", "7", "7"});   // every box is set, also without a file
        window->LoadSaveLayerCount(false);
        EXPECT_EQ(Shown(), c.counts);
    }
}

TEST_F(LayerCountFile, SaveWritesTheFourBoxesWithCrLfAndLoadsThemBack) {
    OpenWindow("SAVECNT", Board{});
    window->BoardFolder = folder.windows + "\\";   // a folder already ended by a backslash
    Show({"2", "1", "1", "1"});
    window->LoadSaveLayerCount(true);
    // A new file takes the upper-case name the board's files are addressed by.
    EXPECT_EQ(ReadNative(folder.native + "/LAYERCNT.INI"), "2\r\n1\r\n1\r\n1\r\n");

    // Other values than the saved ones, so that the load has to bring all four back.
    Show({"3", "3", "3", "3"});
    window->LoadSaveLayerCount(false);
    EXPECT_EQ(Shown(), (Counts{"2", "1", "1", "1"}));
}

TEST_F(LayerCountFile, AFailedSaveIsReportedOnceAndKeepsTheBoxes) {
    OpenWindow("NOSAVE", Board{});
    // The folder does not exist, so the file cannot be created; the save must neither make the
    // folder nor touch the boxes.
    window->BoardFolder = folder.windows + "\\GONE";
    Show({"2", "3", "1", "1"});
    ExpectBox(MessageText(9) + "\n" + (folder.windows + "\\GONE\\LayerCnt.ini").UpperCase(), MessageText(10));
    window->LoadSaveLayerCount(true);
    EXPECT_EQ(Shown(), (Counts{"2", "3", "1", "1"}));
    EXPECT_FALSE(fs::exists(folder.native + "/GONE"));
}

TEST_F(LayerCountFile, TheMergeCountIsTheNumberInItsBox) {
    const struct {
        const char* text;
        int merged;
    } cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"x", 1}, {"", 1}, {"0", 1}, {"-2", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ParaForm->TopLayerCount->Text = c.text;
        // One box holds the tried text and the other "1", then they swap, so reading the wrong box
        // shows at "2" and "3".
        ParaForm->BotLayerCount->Text = "1";
        EXPECT_EQ(MergedLayerSetting(MergedLayerBox::Top), c.merged);
        EXPECT_EQ(MergedLayerSetting(MergedLayerBox::Bottom), 1);
        ParaForm->TopLayerCount->Text = "1";
        ParaForm->BotLayerCount->Text = c.text;
        EXPECT_EQ(MergedLayerSetting(MergedLayerBox::Bottom), c.merged);
        EXPECT_EQ(MergedLayerSetting(MergedLayerBox::Top), 1);
    }
}

}  // namespace
