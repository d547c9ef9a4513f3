// The import window: its size on the screen, its filters and type keys, the
// base folder it starts with, and the job that runs once, in the first paint.
#include "ConverterTestSupport.h"

#include "converter/entry/MainForm.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/RichEdit.h"
#include "platform/script/Input.h"

namespace {

using ConverterTest::CancelDialog;
using ConverterTest::ConverterFixture;
using ConverterTest::Native;
using ConverterTest::RecordingConverters;
namespace fs = std::filesystem;

TEST_F(ConverterFixture, OnAScreenOf1024By768TheWindowIs820By588At102And76) {
    RecordingConverters converters;
    // Set before ShowModal, which blocks: the first paint starts the job, and the job asks for a
    // file.
    CancelDialog();
    MainForm = new TMainForm(Application);
    MainForm->ShowModal();
    // TRect takes right and bottom, not width and height, hence the sums. Half of 1024 - 820 is
    // 102, so the window is centred across; at 76 it stands a little above the vertical centre,
    // which would be 90.
    EXPECT_EQ(MainForm->BoundsRect(), TRect(102, 76, 102 + 820, 76 + 588));
    EXPECT_EQ(MainForm->PaneTop->Top.get(), 46);
    EXPECT_EQ(MainForm->PaneTop->Width.get(), MainForm->ClientWidth.get()) << "anchored left and right";
    EXPECT_EQ(MainForm->Rich1->BoundsRect(), TRect(0, 72, 812, 72 + 464));
    EXPECT_EQ(MainForm->PaneBott->Color.get(), clLime);
    EXPECT_EQ(Script::screenText(*MainForm), "External  Image Import");
    EXPECT_EQ(MainForm->OpenDialog1->Filter,
              "LM-OBJ Data (*.OBJ)|*.OBJ|GC-CAM Data (*.IPC/*.NTD)|*.IPC;*.NTD|PAR-CAM Data (*.IPC/*.NTD)|*.IPC;*.NTD|"
              "U-CAM Data (*.IPC/*.NTD)|*.IPC;*.NTD|IPC-D-356A Data (*.356),(*.IPC)|*.356;*.IPC|"
              "Fabmaster Parts Data (*.ASC)|*.ASC");
    // The keys stand in the order of the six filter entries, so the two lists must change
    // together.
    EXPECT_EQ(FilterTypeKeys,
              (std::vector<AnsiString>{"LM_OBJ", "GCC", "IGI", "UCAM", "IPC_D_356A", "FABMASTER_PARTS"}));
    EXPECT_EQ(converters.resets, 1) << "showing the window empties the object-file state";
    // The constructor leaves -1 here, so 0 shows that the cancelled job has run.
    EXPECT_EQ(ExportResult, 0);
    FreeAndNil(MainForm);
}

TEST_F(ConverterFixture, TheJobStartsInTheFirstPaintOnly) {
    CancelDialog();
    MainForm = new TMainForm(Application);
    MainForm->ShowModal();
    EXPECT_TRUE(StartedFlag);
    EXPECT_TRUE(PaintedFlag);
    // A later paint (a log line repaints the window) asks for no file.
    MainForm->FormPaint(MainForm);
    MainForm->Show();
    Application->ProcessMessages();
    FreeAndNil(MainForm);
}

TEST_F(ConverterFixture, TheBaseFolderIsOnTheCurrentOrTheNamedDriveWhenItExists) {
    struct Case {
        const char* current;     // current folder, under a drive root or not
        const char* fifth;       // ArgText5
        const char* existing;    // a base folder that exists
        const char* base;
    };
    // A drive named in the fifth argument comes before the drive of the current folder, and a bare
    // file name there names none. If the chosen drive has no base folder, C: is taken even when it
    // has none either, as in the second row. The result ends in a backslash.
    const Case cases[] = {
        {"D:\\WORK", "", "D:\\MERVEL\\PCB", "D:\\MERVEL\\PCB\\"},
        {"D:\\WORK", "", nullptr, "C:\\MERVEL\\PCB\\"},
        {nullptr, "", "C:\\MERVEL\\PCB", "C:\\MERVEL\\PCB\\"},
        {"D:\\WORK", "E:\\OUT\\RET.TXT", "E:\\MERVEL\\PCB", "E:\\MERVEL\\PCB\\"},
        {"D:\\WORK", "RET.TXT", "D:\\MERVEL\\PCB", "D:\\MERVEL\\PCB\\"},
    };
    for (const Case& c : cases) {
        // All three drives are emptied first, so that only the base folder named in the row can be
        // found.
        fs::remove_all(Native("C:\\"));
        for (const char* d : {"D:\\", "E:\\"}) fs::remove_all(Native(d));
        if (c.existing) fs::create_directories(Native(c.existing));
        if (c.current) fs::create_directories(Native(c.current));
        fs::current_path(c.current ? fs::path(Native(c.current)) : work);
        ArgText5 = c.fifth;
        // The base folder is settled in the constructor, so the current folder and ArgText5 must
        // be set before this line, and the window need not be shown.
        TMainForm form(nullptr);
        EXPECT_EQ(BaseFolder, c.base) << (c.current ? c.current : "outside") << " " << c.fifth;
        EXPECT_EQ(ExportResult, -1);
        EXPECT_FALSE(StartedFlag || PaintedFlag || CancelledFlag);
    }
}

}  // namespace
