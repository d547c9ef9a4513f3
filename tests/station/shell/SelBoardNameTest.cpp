// The board folder picker: the listing, the drive switch, the wildcard
// filter, the free space, and the rename and delete with their refusals.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/DriveComboBox.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"
#include "platform/testing/TestEnvironment.h"
#include "station/shell/Form1.h"
#include "station/shell/SelBoardName.h"
#include "support/HostileFolders.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

using Platform::NativePath;

// Runs the board folder picker as a modal dialog under a script and compares its list, its results
// and the folders on disk. The fixture fills the data folder, and its Run helper builds a new
// picker, registers the script that acts while the dialog is shown, and returns what Execute gave.
// A script has to end the dialog itself, by OK, Cancel, Enter or a double click, before the test
// can look at BoardName and DataFolder. Deletion is tried both through the dialog and directly on
// native paths, with the outcome read from the file system.
void Touch(const std::string& native) {
    fs::create_directories(fs::path(native).parent_path());
    std::ofstream(native) << "x";
}

// Keeps the order of the rows, so a comparison with a literal list also checks the sorting.
std::vector<std::string> Captions(TListView* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->Items->Count; ++i) out.push_back(list->Items->Item[i]->Caption.get().str());
    return out;
}

// The item of the folder of that name on disk, which the picker keeps in
// each item's Data (its caption may not hold the name whole).
TListItem* ItemOnDisk(TListView* list, const std::string& name) {
    for (int i = 0; i < list->Items->Count; ++i) {
        TListItem* item = list->Items->Item[i];
        // An item without Data is passed over before the pointer is read. The string still belongs
        // to the picker; it is only compared here.
        if (item->Data && *static_cast<const std::string*>(item->Data) == name) return item;
    }
    // Null is a normal answer: after a deletion it shows that the row has gone.
    return nullptr;
}

class SelBoardNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        // The names mix upper and lower case to show that the sorting ignores it: apex comes
        // second, while a plain byte order would put it after Zulu.
        for (const char* name : {"Alpha", "BOARD2", "apex", "Zulu"})
            fs::create_directories(NativePath("C:\\WinQrnX.qzl\\") + "/" + name);
        Touch(NativePath("C:\\WinQrnX.qzl") + "/NOTES.TXT");   // files are not listed
    }

    // Shows the picker on the data folder; `inside` sees it shown.
    bool Run(std::function<void(TSelBoardName&)> inside, const AnsiString& dataFolder = "c:\\winqrnx.qzl") {
        // Each call replaces the picker of the call before. It is kept in the fixture because the
        // tests read its result after the dialog has closed.
        picker = std::make_unique<TSelBoardName>(nullptr);
        picker->DataFolder = dataFolder;
        // Registered before Execute, which returns only once the dialog is closed. The cast relies
        // on the form shown being the picker created above.
        Script::expectModal("SelBoardName", [inside](TForm& f) { inside(static_cast<TSelBoardName&>(f)); });
        // True when a board was chosen, false after Cancel.
        return picker->Execute();
    }

    std::unique_ptr<TSelBoardName> picker;
};

// The cases lie on both sides of the first comma (123 and 1,000) and end at the largest 64-bit
// value, whose 20 digits leave a leading group of two.
TEST(FormatThousands, CommasEveryThreeDigitsFromTheRight) {
    const struct { std::uint64_t value; const char* text; } cases[] = {
        {0, "0"}, {123, "123"}, {1000, "1,000"}, {1234567, "1,234,567"}, {5000000, "5,000,000"},
        {18446744073709551615ull, "18,446,744,073,709,551,615"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatThousands(c.value), c.text);
}

TEST_F(SelBoardNameTest, ListsTheSubFoldersSortedAndHandsBackTheChosenOne) {
    EXPECT_TRUE(Run([](TSelBoardName& p) {
        EXPECT_EQ(Captions(p.ListView1), (std::vector<std::string>{"Alpha", "apex", "BOARD2", "Zulu"}));
        // The folder was handed over in small letters; the label shows it in capitals.
        EXPECT_EQ(p.Label1->Caption.get(), "C:\\WINQRNX.QZL");
        EXPECT_TRUE(p.OKBtn->Enabled.get());
        EXPECT_FALSE(p.UpDir1 == nullptr);
        EXPECT_TRUE(p.Delete1->Enabled.get());
        const std::string space = p.DiskSpaceLabel->Caption.get().str();
        // A text longer than the bare ending must have something in front of it, which is the
        // number. The ending is 14 characters long, counting its two leading spaces, hence the 14
        // below.
        EXPECT_GT(space.size(), std::string("  K Bytes Free").size());
        EXPECT_EQ(space.substr(space.size() - 14), "  K Bytes Free");
        // Rows count from 0, so this is BOARD2. Selecting the row and calling the click handler
        // puts its caption into the name field; the double click then accepts that name and ends
        // the dialog.
        p.ListView1->Selected = p.ListView1->Items->Item[2];
        p.ListView1Click(p.ListView1);
        EXPECT_EQ(p.FileEdit1->Text.get(), "BOARD2");
        p.ListView1DblClick(p.ListView1);
    }));
    EXPECT_EQ(picker->BoardName, "BOARD2");
    EXPECT_EQ(picker->DataFolder, "C:\\WINQRNX.QZL");
}

// A keyboard user types the name as the picker opens, and Enter is OK.
TEST_F(SelBoardNameTest, TheNameTakesTheKeysAsThePickerOpens) {
    EXPECT_TRUE(Run([](TSelBoardName& p) {
        TWinControl* focused = p.ActiveControl;
        ASSERT_EQ(focused, p.FileEdit1);
        Script::typeText(focused, "Zulu");
        Script::pressKey(focused, VK_RETURN);
    }));
    EXPECT_EQ(picker->BoardName, "Zulu");
}

TEST_F(SelBoardNameTest, AWildcardFiltersTheListAndClearsTheName) {
    EXPECT_FALSE(Run([](TSelBoardName& p) {
        // OK with a wildcard filters the list and leaves the dialog open, which is why Cancel is
        // still needed at the end. The pattern ignores case: A* also finds apex.
        p.FileEdit1->Text = "A*";
        p.OKBtn->Click();
        EXPECT_EQ(Captions(p.ListView1), (std::vector<std::string>{"Alpha", "apex"}));
        EXPECT_EQ(p.FileEdit1->Text.get(), "");
        EXPECT_NE(p.Tag, 1);
        p.CancelBtn->Click();
    }));
}

TEST_F(SelBoardNameTest, ATypedNameThatLeavesTheDataFolderIsRefused) {
    // The folder really exists beside the data folder, so the refusals cannot come from a missing
    // target.
    fs::create_directories(NativePath("C:\\OTHER"));
    for (const char* typed : {"..\\OTHER", "../OTHER", "A\\B", "..", "C:\\OTHER", "..\\*"}) {
        EXPECT_FALSE(Run([typed](TSelBoardName& p) {
            // Registered before the click, because the box comes up during OK. It repeats the
            // typed text unchanged on its second line.
            Script::expectMessageBox(IDOK, [typed](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, AnsiString("File Open Error.\n") + typed);
                EXPECT_EQ(box.caption, "Error Message");
            });
            p.FileEdit1->Text = typed;
            p.OKBtn->Click();
            // All four folders are still listed, so "..\\*" was refused as a path and not taken as
            // a filter.
            EXPECT_EQ(Captions(p.ListView1).size(), 4u) << typed;
            p.CancelBtn->Click();
        })) << typed;
    }
}

// Dots inside a name leave no folder: such a board is opened like any other.
TEST_F(SelBoardNameTest, ANameWithDotsInsideIsABoardOfTheDataFolder) {
    // Only a whole \"..\" between separators leads out of a folder; the same two dots within a
    // longer name do not.
    fs::create_directories(NativePath("C:\\WINQRNX.QZL\\PCB..V2"));
    EXPECT_TRUE(Run([](TSelBoardName& p) {
        p.FileEdit1->Text = "PCB..V2";
        p.OKBtn->Click();
    }));
    EXPECT_EQ(picker->BoardName, "PCB..V2");
}

TEST_F(SelBoardNameTest, ChoosingAnotherDriveShowsTheSameFolderThere) {
    fs::create_directories(NativePath("D:\\WINQRNX.QZL\\ONDRIVED"));
    EXPECT_FALSE(Run([](TSelBoardName& p) {
        // Setting the drive acts at once: the letter in DataFolder changes, the rest of the path
        // stays, and the list is read again.
        p.DriveComboBox1->Drive = 'd';
        EXPECT_EQ(p.DataFolder, "D:\\WINQRNX.QZL");
        EXPECT_EQ(Captions(p.ListView1), (std::vector<std::string>{"ONDRIVED"}));
        // Only the root of the drive is created, so the drive can be chosen while the data folder
        // is absent from it. The list is then empty and disabled, OK is disabled and the free
        // space label is blank.
        fs::create_directories(NativePath("E:\\"));
        p.DriveComboBox1->Drive = 'e';   // mapped, but without the folder
        EXPECT_EQ(p.DataFolder, "E:\\WINQRNX.QZL");
        EXPECT_TRUE(p.ListView1->Items->Count == 0);
        EXPECT_FALSE(p.ListView1->Enabled.get());
        EXPECT_FALSE(p.OKBtn->Enabled.get());
        EXPECT_EQ(p.DiskSpaceLabel->Caption.get(), "");
        p.CancelBtn->Click();
    }));
}

TEST_F(SelBoardNameTest, FreeSpaceOfAnUnmappedDriveHasNoNumber) {
    // An unmapped drive gives the bare ending without a number, not a 0. Drive C is mapped by the
    // set-up, so its text must hold a digit.
    EXPECT_EQ(TSelBoardName::DiskFreeText('q'), "  K Bytes Free");
    const std::string c = TSelBoardName::DiskFreeText('C').str();
    EXPECT_NE(c.find_first_of("0123456789"), std::string::npos);
}

TEST_F(SelBoardNameTest, RenameTakesAPlainNameAndRefusesOneThatLeavesTheFolder) {
    // `caption` is the name that must be listed after the attempt, and `moved` tells whether the
    // folder on disk changed its name.
    struct Case { const char* typed; const char* caption; bool moved; };
    const Case cases[] = {
        {"Beta", "Beta", true},
        {"..\\Escaped", "Alpha", false},
        {"sub/dir", "Alpha", false},
        {"BOARD2", "Alpha", false},   // exists already
    };
    // The inner folder marks the contents: wherever it turns up afterwards is where Alpha went, so
    // a new empty Beta would not pass.
    fs::create_directories(NativePath("C:\\WinQrnX.qzl\\Alpha") + "/inner");
    for (const auto& c : cases) {
        EXPECT_FALSE(Run([&c](TSelBoardName& p) {
            p.ListView1->Selected = p.ListView1->Items->Item[0];
            ASSERT_EQ(p.ListView1->Selected.get()->Caption.get(), "Alpha");
            // Starts the editing only. RenamePending stays 1 while the name is typed and drops to
            // 0 when the mouse press takes the name or refuses it.
            p.ReName1->Click();
            EXPECT_EQ(p.RenamePending, 1);
            Script::typeText(p.ListView1, c.typed);
            p.ListView1MouseDown(p.ListView1, mbLeft, {}, 1, 1);   // the next press finishes it
            EXPECT_EQ(p.RenamePending, 0);
            std::vector<std::string> captions = Captions(p.ListView1);
            // After a refusal the row must show the old name again and not the text that was
            // typed.
            EXPECT_NE(std::find(captions.begin(), captions.end(), c.caption), captions.end()) << c.typed;
            p.CancelBtn->Click();
        })) << c.typed;
        EXPECT_EQ(fs::exists(NativePath("C:\\WinQrnX.qzl\\Beta") + "/inner"), c.moved) << c.typed;
        EXPECT_EQ(fs::exists(NativePath("C:\\WinQrnX.qzl\\Alpha") + "/inner"), !c.moved) << c.typed;
        EXPECT_FALSE(fs::exists(NativePath("C:\\WinQrnX.qzl") + "/../Escaped"));
        EXPECT_FALSE(fs::exists(NativePath("C:\\WinQrnX.qzl") + "/sub"));
        // Gives the folder its old name back, because every case expects Alpha in row 0.
        if (c.moved) fs::rename(NativePath("C:\\WinQrnX.qzl\\Beta"), NativePath("C:\\WinQrnX.qzl") + "/Alpha");
    }
}

TEST_F(SelBoardNameTest, DeleteAsksFirstAndRemovesTheItemOnlyWhenTheFolderWent) {
    // The file lies two levels down, so the deletion has to work through subfolders.
    Touch(NativePath("C:\\WinQrnX.qzl\\Zulu") + "/A/B/file.txt");
    EXPECT_FALSE(Run([](TSelBoardName& p) {
        p.ListView1->Selected = p.ListView1->Items->Item[3];
        // Answering No must leave all four rows. The question names the full path in capitals,
        // whatever the case on disk.
        Script::expectMessageBox(IDNO, "C:\\WINQRNX.QZL\\ZULU\nAre you sure ???");
        p.Delete1->Click();
        EXPECT_EQ(p.ListView1->Items->Count.get(), 4);
        // The same command again, now answered with Yes; only then may the row and the folder go.
        Script::expectMessageBox(IDYES, [](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.caption, "Delete...");
            EXPECT_EQ(box.offered, (std::vector<int>{IDYES, IDNO}));
        });
        p.Delete1->Click();
        EXPECT_EQ(Captions(p.ListView1), (std::vector<std::string>{"Alpha", "apex", "BOARD2"}));
        p.CancelBtn->Click();
    }));
    EXPECT_FALSE(fs::exists(NativePath("C:\\WinQrnX.qzl") + "/Zulu"));
}

TEST_F(SelBoardNameTest, DeleteRemovesReadOnlyContentsAndNeverFollowsALink) {
    const std::string board = NativePath("C:\\WinQrnX.qzl\\Alpha");
    // Under POSIX rules an entry can be removed only from a folder that is writable, so a mode of
    // 0555 on the folder blocks an ordinary user until the mode is changed. The file's own 0444
    // would not.
    Touch(board + "/ro/file.txt");
    ::chmod((board + "/ro/file.txt").c_str(), 0444);
    ::chmod((board + "/ro").c_str(), 0555);
    // Lies outside the board and is reached only through the links made below. If keep.txt
    // survives, the links were removed as links.
    const std::string outside = Platform::Testing::TestFolder() + "/outside";
    Touch(outside + "/keep.txt");
    fs::create_directory_symlink(outside, board + "/link");
    fs::create_symlink(outside + "/keep.txt", board + "/filelink");
    EXPECT_TRUE(TSelBoardName::DeleteNativeFolder(board));
    EXPECT_FALSE(fs::exists(board));
    EXPECT_TRUE(fs::exists(outside + "/keep.txt"));

    // The picked folder itself a link: the link goes, its target stays.
    const std::string linked = NativePath("C:\\WinQrnX.qzl") + "/Linked";
    fs::create_directory_symlink(outside, linked);
    EXPECT_TRUE(TSelBoardName::DeleteNativeFolder(linked));
    EXPECT_FALSE(fs::is_symlink(linked));
    EXPECT_TRUE(fs::exists(outside + "/keep.txt"));

    // Another program was quicker: a folder no longer there counts as deleted.
    EXPECT_TRUE(TSelBoardName::DeleteNativeFolder(NativePath("C:\\WinQrnX.qzl") + "/NEVER"));
}

// Each hostile name inside the board Hostile, and those the picker lists
// (a name that starts with a dot is hidden) as board folders of their own.
// The caption made a path was another board ("a\\b", "x " trimmed, "??" for
// a name the code page cannot hold, "..\\OTHER" inside a board) or no folder
// at all: Delete takes the folder listed, by its name on disk, and a rename
// refuses a folder that its caption does not name.
TEST_F(SelBoardNameTest, DeleteTakesTheListedFolderWhateverItsName) {
    const std::string data = NativePath("C:\\WinQrnX.qzl");
    const std::vector<std::string> kept = {data + "/OTHER/keep.txt", NativePath("C:\\outside") + "/keep.txt",
                                           data + "/a/b/keep.txt", data + "/x/keep.txt", data + "/?\?/keep.txt"};
    for (const std::string& file : kept) Touch(file);
    std::vector<std::string> doomed = {"Hostile"};
    for (const HostileFolders::Name& hostile : HostileFolders::kNames) {
        Touch(data + "/Hostile/" + hostile.name + "/inner.txt");
        if (hostile.name[0] == '.') continue;
        Touch(data + "/" + hostile.name + "/inner.txt");
        doomed.push_back(hostile.name);
    }
    EXPECT_FALSE(Run([&doomed](TSelBoardName& p) {
        for (const char* misnamed : {"a\\b", "\xE5\x9F\xBA\xE6\x9D\xBF"}) {
            TListItem* item = ItemOnDisk(p.ListView1, misnamed);
            ASSERT_NE(item, nullptr) << misnamed;
            // Copied before the rename, as the caption must be the same afterwards.
            const AnsiString caption = item->Caption;
            p.ListView1->Selected = item;
            p.ReName1->Click();
            Script::typeText(p.ListView1, "Renamed");
            p.ListView1MouseDown(p.ListView1, mbLeft, {}, 1, 1);
            EXPECT_EQ(item->Caption.get(), caption) << misnamed;
        }
        for (const std::string& name : doomed) {
            // Looked up again by its name on disk each time, since the rows change with every
            // deletion.
            TListItem* item = ItemOnDisk(p.ListView1, name);
            ASSERT_NE(item, nullptr) << name;
            p.ListView1->Selected = item;
            Script::expectMessageBox(IDYES, [](const Script::MessageBoxCall&) {});
            p.Delete1->Click();
            EXPECT_EQ(ItemOnDisk(p.ListView1, name), nullptr) << name;
        }
        p.CancelBtn->Click();
    }));
    // symlink_status looks at the entry itself, so a link whose target is gone would still count
    // as present.
    for (const std::string& name : doomed) EXPECT_FALSE(fs::exists(fs::symlink_status(data + "/" + name))) << name;
    for (const std::string& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_FALSE(fs::exists(data + "/Renamed"));
}

TEST_F(SelBoardNameTest, DeleteRefusesDriveRoots) {
    fs::create_directories(NativePath("D:\\"));
    const std::string data = NativePath("C:\\WinQrnX.qzl");
    // Some of these are roots by another spelling: data + "/.." is the root of C, and a further
    // "/.." lies above it. The refusal therefore has to go by the folder meant and not by the text
    // alone.
    for (const std::string& root : {NativePath("C:\\"), NativePath("c:/"), NativePath("D:\\"), std::string("/"),
                                    data + "/..", data + "/../..", NativePath("C:\\") + "/.", std::string()})
        EXPECT_FALSE(TSelBoardName::DeleteNativeFolder(root)) << root;
    EXPECT_TRUE(fs::exists(data + "/Alpha"));
    EXPECT_TRUE(fs::exists(NativePath("D:\\")));
}

TEST_F(SelBoardNameTest, AVeryFullFolderTakesTheSecondAttempt) {
    const std::string board = NativePath("C:\\WinQrnX.qzl\\BOARD2");
    // One attempt removes at most 1022 entries. Of 1500 files the first leaves 478, which the
    // second clears.
    for (int i = 0; i < 1500; ++i) std::ofstream(board + "/f" + std::to_string(i)) << "";
    EXPECT_TRUE(TSelBoardName::DeleteNativeFolder(board));
    EXPECT_FALSE(fs::exists(board));
    const std::string full = NativePath("C:\\WinQrnX.qzl\\Zulu");
    for (int i = 0; i < 2100; ++i) std::ofstream(full + "/f" + std::to_string(i)) << "";
    EXPECT_FALSE(TSelBoardName::DeleteNativeFolder(full));
    // Two attempts remove 2 * 1022 = 2044 of the 2100 files, so 56 stay and the result is false.
    // The empty braces stand for the end iterator.
    EXPECT_EQ(std::distance(fs::directory_iterator(full), {}), 2100 - 2 * 1022);
}

}  // namespace
