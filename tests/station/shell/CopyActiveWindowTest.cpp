// File > Copy Active Top Window: the file name the picture gets, the save
// dialog's title, the picture of the active form's client area, and the box
// when the picture cannot be written.
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/script/Script.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/files/Paths.h"
#include "station/shell/Form1.h"
#include "tests/platform/CodePageScope.h"
#include "tests/support/DecodedJpeg.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NativeFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One more than a multiple of four (4 * 200 + 1), so rounding the width up has to add three
// columns, the most it can ever add.
constexpr int kPictureWidth = 801;
constexpr int kPictureHeight = 40;
// Where the client area turns from red to blue.
constexpr int kRedUntil = 400;
// How far a flat area and the black edge may move through the encoding.
constexpr int kFlatTolerance = 6;
// Looser than the flat tolerance because JPEG works in blocks of 8 pixels: the block from column
// 800 to 807 holds the last blue column as well as the black ones, and the jump between them
// ripples into the black.
constexpr int kEdgeTolerance = 24;

// A form whose client area is red on the left and blue on the right.
class TSnapForm : public TForm {
public:
    // The owner frees the form, and the form owns its paint box, so neither is deleted by hand.
    explicit TSnapForm(TComponent* owner) : TForm(owner) {
        Name = "SnapForm";
        Caption = "Snap";
        // The client size is set and not the outer size, so the expected picture does not depend
        // on the width of borders or the height of the title bar.
        ClientWidth = kPictureWidth;
        ClientHeight = kPictureHeight;
        PaintBox1 = new TPaintBox(this);
        PaintBox1->Align = alClient;
        // Capturing this is sound because the paint box belongs to the form and goes with it. A
        // rectangle's right edge is exclusive: column 399 is red and column 400 blue.
        PaintBox1->OnPaint = [this](TObject*) {
            TCanvas* canvas = PaintBox1->Canvas;
            const TRect all = PaintBox1->ClientRect();
            canvas->Brush->Color = clRed;
            canvas->FillRect(Rect(0, 0, kRedUntil, all.Bottom));
            canvas->Brush->Color = clBlue;
            canvas->FillRect(Rect(kRedUntil, 0, all.Right, all.Bottom));
        };
    }
    TPaintBox* PaintBox1 {};
};

class CopyActiveWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Form1 is created but not shown here, which leaves the snap form as the active one that
        // the command copies.
        Application->CreateForm(Form1);
        snap = new TSnapForm(Application);
        snap->Show();
        // Lets the showing and activation take effect before a test asks for the active form.
        Application->ProcessMessages();
        folder = Platform::NativePath("C:\\PIC");
        fs::create_directories(folder);
    }
    // The write permission is given back even when a test stops at a fatal assertion, so a
    // read-only folder is not left behind.
    void TearDown() override { ::chmod(folder.c_str(), 0755); }

    // A set, because a directory is listed in no fixed order. Names compare with their case, which
    // the expected names rely on.
    std::set<std::string> FilesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }
    void EmptyFolder() const {
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    }
    // The next save dialog's title, the dialog then cancelled.
    AnsiString TitleFor(TObject* sender) {
        // Filled in by the dialog's callback, which runs inside the call to SaveFormAsJpeg, while
        // this local still exists.
        AnsiString title;
        Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [&](TSaveDialog& d) {
            title = d.Title;
            return false;
        });
        // The empty name makes the command ask for one, and the callback's false cancels the
        // dialog, so no file is written.
        Form1->SaveFormAsJpeg(sender, "");
        return title;
    }

    // Owned by the application, so TearDown does not delete it.
    TSnapForm* snap = nullptr;
    fs::path folder;
};

TEST_F(CopyActiveWindow, TheFileNameIsTakenAsChosenOrGivenWithItsJpgExtension) {
    // A name picked in the dialog arrives in upper case ("pic" becomes PIC.JPG), while a name
    // given by the caller keeps its case ("out" becomes out.JPG). An extension that merely
    // contains JPG, such as .jpgx, is kept, and a given name of a single character still brings up
    // the dialog.
    const struct {
        const char* what;
        const char* given;
        const char* chosen;   // null: no dialog; "" cancels it
        const char* written;  // null: nothing
    } cases[] = {
        {"chosen with .jpg", "", "C:\\PIC\\shot.jpg", "SHOT.JPG"},
        {"an extension that holds JPG", "", "C:\\PIC\\x.jpgx", "X.JPGX"},
        {"chosen without an extension", "", "C:\\PIC\\pic", "PIC.JPG"},
        {"given with a folder", "C:\\PIC\\out", nullptr, "out.JPG"},
        {"given with its extension", "C:\\PIC\\Given.jpg", nullptr, "Given.jpg"},
        {"one character given", "A", "C:\\PIC\\one", "ONE.JPG"},
        {"cancelled", "", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyFolder();
        // A dialog is scripted just for the cases that should ask; the two names given in full
        // must be written without one.
        if (c.chosen)
            Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [&](TSaveDialog& d) {
                d.FileName = c.chosen;
                // Returning true confirms the dialog; the empty choice returns false and so
                // cancels it.
                return *c.chosen != '\0';
            });
        Form1->SaveFormAsJpeg(nullptr, c.given);
        // Checked inside the loop, so an expected dialog that did not appear is charged to its own
        // case and does not answer the next one.
        Script::verifyAndReset();
        const std::set<std::string> expected = c.written ? std::set<std::string>{c.written} : std::set<std::string>{};
        EXPECT_EQ(FilesInFolder(), expected);
    }
}

TEST_F(CopyActiveWindow, TheDialogTitleNamesTheCommandAndTheFormsCaptionCut) {
    // The leading single-byte A shifts the double-byte characters to odd positions: 1 + 11 * 2 =
    // 23 bytes. A cut at 20 bytes would fall inside the tenth character, so the title must keep
    // nine of them, 1 + 9 * 2 = 19 bytes.
    const AnsiString japanese = "A" + AnsiString(Platform::FromUtf8("基板の画像を保存する窓", 932));
    ASSERT_EQ(japanese.Length(), 23);
    const AnsiString japaneseCut = "A" + AnsiString(Platform::FromUtf8("基板の画像を保存す", 932));
    // The limit counts bytes: 20 pass whole, while longer captions are cut and marked with four
    // dots. Without a sender the title starts with fixed words followed by two spaces.
    const struct {
        const char* what;
        TObject* sender;
        AnsiString caption;
        int codePage;
        AnsiString title;
    } cases[] = {
        {"the menu item's caption", Form1->CopyActiveWindow1, "Snap", 1252, "Copy Active Top Window [ Snap ]"},
        {"no sender", nullptr, "Snap", 1252, "Copy Window  [ Snap ]"},
        {"20 characters stay whole", nullptr, "ABCDEFGHIJKLMNOPQRST", 1252,
         "Copy Window  [ ABCDEFGHIJKLMNOPQRST ]"},
        {"25 characters are cut", nullptr, "ABCDEFGHIJKLMNOPQRSTUVWXY", 1252,
         "Copy Window  [ ABCDEFGHIJKLMNOPQRST.... ]"},
        {"a double-byte character is never split", nullptr, japanese, 932,
         "Copy Window  [ " + japaneseCut + ".... ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The code page decides which bytes lead a double-byte character, so it has to be in force
        // before the caption is set and cut.
        CodePageScope codePage(c.codePage);
        snap->Caption = c.caption;
        EXPECT_EQ(TitleFor(c.sender), c.title);
    }
}

TEST_F(CopyActiveWindow, TheMenuCommandOffersAJpegDialogOwnedByTheActiveForm) {
    // Taken before the command runs, so a dialog left behind on the form would show as one
    // component more.
    const int ownedBefore = snap->ComponentCount;
    Script::expectDialog<TSaveDialog>(Script::kSaveDialog, [&](TSaveDialog& d) {
        EXPECT_EQ(d.Owner.get(), snap);
        EXPECT_EQ(d.Title, "Copy Active Top Window [ Snap ]");
        EXPECT_EQ(d.Filter, "JPEG File (*.Jpg)|*.Jpg");
        EXPECT_EQ(d.FilterIndex, 1);
        EXPECT_EQ(d.DefaultExt, "JPG");
        // The whole set is compared, so an option too many fails just like a missing one.
        EXPECT_EQ(d.Options, (TOpenOptions{ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofEnableSizing}));
        return false;
    });
    // Clicked as a menu item and not called directly, so the item itself is the sender and its
    // caption gives the title.
    Form1->CopyActiveWindow1->Click();
    // Made for the one use: the form no longer owns it.
    EXPECT_EQ(snap->ComponentCount, ownedBefore);
}

// 801 pixels wide: the picture is 804 wide, its three last columns black.
TEST_F(CopyActiveWindow, ThePictureIsTheClientAreaWidenedToAMultipleOfFourWithBlack) {
    Form1->SaveFormAsJpeg(nullptr, "C:\\PIC\\WIDE.JPG");
    const DecodedJpeg picture = DecodeJpeg(folder / "WIDE.JPG");
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.width, 804);
    EXPECT_EQ(picture.height, kPictureHeight);
    // Colour is stored for every column. At half the resolution the last blue column would share
    // its colour sample with the first black one.
    EXPECT_EQ(picture.chromaStepX, 1);
    for (int x = kPictureWidth; x < picture.width; ++x)
        for (int y = 0; y < picture.height; ++y) {
            // A fatal check ends the test at the first bad pixel instead of reporting up to 120 of
            // them, 3 columns by 40 rows.
            const auto p = picture.At(x, y);
            ASSERT_LE(std::max({p.red, p.green, p.blue}), kEdgeTolerance) << x << "," << y;
        }
    // Sampled in the middle of the red half, at 200,20, far from the change of colour at 400,
    // where the encoding may blur; the blue sample at 600,20 keeps the same distance.
    const auto red = picture.At(kRedUntil / 2, kPictureHeight / 2);
    EXPECT_NEAR(red.red, 255, kFlatTolerance);
    EXPECT_NEAR(red.green, 0, kFlatTolerance);
    EXPECT_NEAR(red.blue, 0, kFlatTolerance);
    const auto blue = picture.At(kRedUntil + 200, kPictureHeight / 2);
    EXPECT_NEAR(blue.red, 0, kFlatTolerance);
    EXPECT_NEAR(blue.blue, 255, kFlatTolerance);
}

TEST_F(CopyActiveWindow, APictureThatCannotBeWrittenIsReportedAndTheOlderFileStays) {
    const std::string older = "older picture";
    struct Case {
        const char* what;
        bool readOnlyFolder;
    };
    // The full disk is imitated by a limit on file size, which also binds the superuser, so at
    // least this case runs everywhere.
    std::vector<Case> cases = {{"a full disk", false}};
    // A read-only folder stops everyone but the superuser.
    if (::geteuid() != 0) cases.push_back({"a read-only folder", true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(folder.c_str(), 0755);
        // The permission is restored before this because files cannot be removed from a read-only
        // folder.
        EmptyFolder();
        std::ofstream(folder / "OLD.JPG", std::ios::binary) << older;
        // Done after the older file is written, since nothing new can be created in the folder
        // from here on. It can still be listed and read for the checks.
        if (c.readOnlyFolder) ::chmod(folder.c_str(), 0555);
        Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
            EXPECT_EQ(box.caption, "Error Message");
            EXPECT_EQ(box.text, "File Open Error.\nC:\\PIC\\OLD.JPG");
        });
        {
            // A limit of 64 bytes is too small for the picture, while the gigabyte given to the
            // read-only case does not get in its way, so each case fails for its own reason. The
            // block ends the limit before the next pass writes files.
            FileSizeLimit limit(c.readOnlyFolder ? 1 << 30 : 64);
            ASSERT_TRUE(limit.Set());
            Form1->SaveFormAsJpeg(nullptr, "C:\\PIC\\OLD.JPG");
        }
        Script::verifyAndReset();
        EXPECT_EQ(ReadNative(folder / "OLD.JPG"), older);
        // No half-written or temporary file may remain beside the older one.
        EXPECT_EQ(FilesInFolder(), std::set<std::string>{"OLD.JPG"});
    }
}

// Nothing to copy: no form is active, or its client area is empty. Nothing
// is asked, written or reported.
TEST_F(CopyActiveWindow, NoActiveFormOrAnEmptyClientAreaWritesNothingSilently) {
    // The form is still the active one here but has no height, so this call tests the empty client
    // area; hiding it afterwards tests the missing form.
    snap->ClientHeight = 0;
    Application->ProcessMessages();
    Form1->SaveFormAsJpeg(nullptr, "C:\\PIC\\EMPTY.JPG");
    snap->Hide();
    Application->ProcessMessages();
    ASSERT_EQ(Screen->ActiveForm.get(), nullptr);
    // An empty name would normally open the dialog, and none is scripted: the missing form has to
    // be noticed before anything is asked.
    Form1->SaveFormAsJpeg(nullptr, "");
    EXPECT_TRUE(FilesInFolder().empty());
}

}  // namespace
