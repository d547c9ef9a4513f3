// The import job with converters that only record their calls: the job
// folder, the registry, the caller's texts and modes, the type, and the
// return-path file.
#include "ConverterTestSupport.h"

#include "converter/entry/MainForm.h"
#include "converter/job/ImportJob.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/script/Script.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/types/SysErrors.h"

#include <fstream>

namespace {

using ConverterTest::CallExport;
using ConverterTest::CancelDialog;
using ConverterTest::ChooseFile;
using ConverterTest::ConverterFixture;
using ConverterTest::ExpectFinished;
using ConverterTest::ExportResultTexts;
using ConverterTest::Native;
using ConverterTest::ReadFile;
using ConverterTest::RecordingConverters;
using ConverterTest::Touch;
namespace fs = std::filesystem;

constexpr const char* kTranslation = "SoftWare\\Corvane\\WQZQRN\\Translation";

// Creates the key when it is absent. A failed ASSERT leaves only this helper, so the calling test
// would still run on with the folder not set.
void SetMervelPcbDir(const AnsiString& folder) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(registry.OpenKey("SOFTWARE\\Corvane\\WQZQRN\\Basic", true));
    registry.WriteString("MervelPcbDir", folder);
}

// Removes the whole key and not just the value, which brings back the state in which no folder was
// ever stored.
void ForgetMervelPcbDir() {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    registry.DeleteKey("SOFTWARE\\Corvane\\WQZQRN\\Basic");
}

// exists tells a key that was never written from one that holds zero and empty texts.
struct Remembered {
    int filterIndex = 0;
    std::string path;
    std::string file;
    bool exists = false;
};

Remembered ReadRemembered() {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    Remembered r;
    // Opened read-only so that looking does not create the key. Without the key or its FilterIndex
    // the defaults are returned, with exists false.
    if (!registry.OpenKeyReadOnly(kTranslation) || !registry.ValueExists("FilterIndex")) return r;
    r.exists = true;
    r.filterIndex = registry.ReadInteger("FilterIndex");
    r.path = registry.ReadString("OpenFilePath").str();
    r.file = registry.ReadString("OpenFileName").str();
    return r;
}

// Puts a choice in place as if an earlier run had stored it; nothing checks here that the file
// exists, which lets a test remember one that is gone.
void Remember(int filterIndex, const AnsiString& path, const AnsiString& file) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(registry.OpenKey(kTranslation, true));
    registry.WriteInteger("FilterIndex", filterIndex);
    registry.WriteString("OpenFilePath", path);
    registry.WriteString("OpenFileName", file);
}

TEST_F(ConverterFixture, TheJobFolderLiesOnTheInputsDriveUnlessTheBaseOrDataFolderIsUnderMervelPcb) {
    struct Case {
        const char* base;          // made when given
        const char* mervelPcbDir;  // stored, and made when it ends in "*"
        const char* jobFolder;
    };
    // A stored folder that exists outranks the base folder: one ending in Mervel\Pcb is used
    // itself, in any case of letters, and another sends the job to the input's drive even though
    // the base exists. A stored folder that is gone is passed over, so the base decides, and
    // without a base the input's drive does.
    const Case cases[] = {
        {"C:\\MERVEL\\PCB", nullptr, "C:\\MERVEL\\PCB\\TEST1"},
        {nullptr, nullptr, "D:\\MERVEL\\PCB\\TEST1"},
        {"C:\\MERVEL\\PCB", "C:\\WinQrnX.qzl*", "D:\\MERVEL\\PCB\\TEST1"},
        {nullptr, "E:\\DATA\\Mervel\\Pcb*", "E:\\DATA\\Mervel\\Pcb\\TEST1"},
        {"C:\\MERVEL\\PCB", "E:\\GONE\\MERVEL\\PCB", "C:\\MERVEL\\PCB\\TEST1"},
    };
    Touch("D:\\PCBDATA\\TEST1.OBJ");
    for (const Case& c : cases) {
        // The cases differ only in which folders exist and what is stored, so both drives and the
        // key are cleared each time. The input lies on D: and survives.
        fs::remove_all(Native("C:\\"));
        fs::remove_all(Native("E:\\"));
        ForgetMervelPcbDir();
        if (c.base) fs::create_directories(Native(c.base));
        if (c.mervelPcbDir) {
            AnsiString folder = c.mervelPcbDir;
            // AnsiString counts from 1, so the character at Length() is the last one. The star is
            // only a mark for this test and is cut off before the folder is made and stored.
            if (folder[folder.Length()] == '*') {
                folder.SetLength(folder.Length() - 1);
                fs::create_directories(Native(folder));
            }
            SetMervelPcbDir(folder);
        }
        RecordingConverters converters;
        // The dialog's filter picks the converter, since the caller gives no type: filter 1 leads
        // to LmObj, as the recorded call shows.
        ChooseFile("D:\\PCBDATA\\TEST1.OBJ", 1);
        ExpectFinished("LM_OBJ To Qrn");
        const ExportResultTexts out = CallExport({"", "", "", "", ""});
        EXPECT_EQ(out.result, 1) << c.jobFolder;
        EXPECT_EQ(out.fourth, "D:\\PCBDATA\\TEST1.OBJ");
        EXPECT_EQ(out.fifth, c.jobFolder);
        // The object file is written into the folder handed back.
        EXPECT_EQ(converters.calls, std::vector<std::string>{"LmObj D:\\PCBDATA\\TEST1.OBJ " + std::string(c.jobFolder)});
    }
}

TEST_F(ConverterFixture, TheRegistryRemembersTheChoiceForTheNextDialog) {
    Touch("D:\\PCBDATA\\TEST1.OBJ");
    Touch("D:\\PCBDATA\\B.356");
    // First start: the dialog's own defaults.
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog& d) {
        EXPECT_EQ(d.FilterIndex, 1);
        EXPECT_EQ(d.FileName, "");
        EXPECT_EQ(d.Title, "Read File");
        d.FileName = "D:\\PCBDATA\\B.356";
        d.FilterIndex = 5;
        return true;
    });
    RecordingConverters converters;
    // The conversion fails on purpose. The choice must be in the registry all the same, so it
    // cannot depend on a successful job.
    converters.result = 0;
    EXPECT_EQ(CallExport({"", "", "", "", ""}).result, -1) << "the converter failed";
    Remembered r = ReadRemembered();
    EXPECT_TRUE(r.exists);
    EXPECT_EQ(r.filterIndex, 5);
    EXPECT_EQ(r.path, "");
    EXPECT_EQ(r.file, "D:\\PCBDATA\\B.356");

    // The next dialog starts from them; a remembered file that is gone is not offered.
    Remember(5, "D:\\PCBDATA", "D:\\PCBDATA\\GONE.356");
    Script::expectDialog<TOpenDialog>(Script::kOpenDialog, [](TOpenDialog& d) {
        EXPECT_EQ(d.FilterIndex, 5);
        EXPECT_EQ(d.InitialDir, "D:\\PCBDATA");
        EXPECT_EQ(d.FileName, "");
        return false;
    });
    // A cancelled dialog gives 0, which the caller can tell from the -1 of a failed job.
    EXPECT_EQ(CallExport({"", "", "", "", ""}).result, 0);
    EXPECT_EQ(ReadRemembered().file, "D:\\PCBDATA\\GONE.356") << "a cancelled dialog writes nothing";

    // A preset input takes no dialog and is remembered as chosen.
    EXPECT_EQ(CallExport({"", "D:\\PCBDATA\\TEST1.OBJ", "", "", ""}).result, -1) << "no type key";
    // Read again, because r still holds the values from the first call.
    r = ReadRemembered();
    EXPECT_EQ(r.file, "D:\\PCBDATA\\TEST1.OBJ");
    EXPECT_EQ(r.path, "D:\\PCBDATA");
    // Still the one call from the first dialog: neither the cancelled dialog nor the input without
    // a type reached a converter.
    EXPECT_EQ(converters.calls, std::vector<std::string>{"Ipc356 D:\\PCBDATA\\B.356 D:\\MERVEL\\PCB\\B"});
}

TEST_F(ConverterFixture, AModeKeywordWithAnExistingListReadsItsLayerNames) {
    // Blanks, a tab and mixed line ends surround the names, and all of them must be gone from the
    // list that is read.
    Touch("C:\\BOARD\\LAYERIN2.INI", " TOP \r\nINNER1\n\tBOTTOM\r\n");
    std::string big;
    // 20000 names are more than the list takes. It stops at 16384, and as the numbering starts at
    // 0 the last one kept is L16383.
    for (int i = 0; i < 20000; ++i) big += "L" + std::to_string(i) + "\n";
    Touch("C:\\BOARD\\BIG.INI", big);
    struct Case {
        const char* list;
        const char* keyword;
        bool select, reload;
        int count;
        const char* second;   // the texts after the job
        const char* third;
    };
    // The keyword counts only in its exact spelling and with a list that exists. Then both texts
    // are cleared, so that the list is not taken for the input. Otherwise they stay, the keyword
    // in capitals, and neither mode is set.
    const Case cases[] = {
        {"C:\\BOARD\\LAYERIN2.INI", "User_Select", true, false, 3, "", ""},
        {"C:\\BOARD\\LAYERIN2.INI", "User_Reload", false, true, 3, "", ""},
        {"C:\\BOARD\\LAYERIN2.INI", "user_select", false, false, 0, "C:\\BOARD\\LAYERIN2.INI", "USER_SELECT"},
        {"C:\\BOARD\\MISSING.INI", "User_Select", false, false, 0, "C:\\BOARD\\MISSING.INI", "USER_SELECT"},
        {"C:\\BOARD\\BIG.INI", "User_Select", true, false, 16384, "", ""},
    };
    for (const Case& c : cases) {
        // A list that is no mode list is an existing file: the input, then.
        if (c.count == 0 && c.list == std::string("C:\\BOARD\\LAYERIN2.INI")) {
            // No dialog is scripted here: the list file itself has become the input, and the job
            // fails because no text names a type.
            EXPECT_EQ(CallExport({"", c.list, c.keyword, "", ""}).result, -1) << c.keyword;
        } else {
            // With no existing input file left among the texts the job asks for one, so the dialog
            // has to be answered. Cancelling ends the call with 0 after the modes and the list
            // have been set.
            CancelDialog();
            EXPECT_EQ(CallExport({"", c.list, c.keyword, "", ""}).result, 0) << c.list << " " << c.keyword;
        }
        EXPECT_EQ(SelectMode, c.select) << c.list << " " << c.keyword;
        EXPECT_EQ(ReloadMode, c.reload) << c.list << " " << c.keyword;
        EXPECT_EQ(LayerSelectCount(), c.count) << c.list << " " << c.keyword;
        EXPECT_EQ(ArgText2, c.second) << c.list << " " << c.keyword;
        EXPECT_EQ(ArgText3, c.third) << c.list << " " << c.keyword;
    }
    // The list is read afresh for the comparison, since after the loop it holds the names of the
    // big file.
    CancelDialog();
    CallExport({"", "C:\\BOARD\\LAYERIN2.INI", "User_Select", "", ""});
    EXPECT_EQ(LayerSelectList, (std::vector<AnsiString>{"TOP", "INNER1", "BOTTOM"}));
    CancelDialog();
    CallExport({"", "C:\\BOARD\\BIG.INI", "User_Select", "", ""});
    EXPECT_EQ(LayerSelectList.back(), "L16383");
}

TEST_F(ConverterFixture, TheTypeIsTheFirstTextThatIsAKeyInAnyCaseAndBlanks) {
    Touch("C:\\DATA\\A.IPC");
    struct Case {
        const char* first;
        int result;
    };
    // Case and surrounding blanks do not matter, but the rest must match whole: "IGI2" begins with
    // a key and is still refused.
    for (const Case& c : {Case{"igi", 1}, Case{" IGI ", 1}, Case{"IGI", 1}, Case{"IGI2", -1}}) {
        RecordingConverters converters;
        // The finishing box is expected only for a type that is known; the refused one must end
        // without it.
        if (c.result == 1) ExpectFinished("Igi To Qrn");
        const ExportResultTexts out = CallExport({c.first, "C:\\DATA\\A.IPC", "", "C:\\MERVEL\\PCB\\A", ""});
        EXPECT_EQ(out.result, c.result) << c.first;
        EXPECT_EQ(converters.calls.size(), c.result == 1 ? 1u : 0u) << c.first;
    }
    // The caller's fifth text was empty in these calls, and the file still appears under its
    // default name in the work folder.
    EXPECT_TRUE(fs::exists(work / "ReturnPath.Txt"));
}

TEST_F(ConverterFixture, ConvertByTypeTakesTypeInputAndOutputFromTheTexts) {
    struct Case {
        const char* texts[4];
        int converterResult;
        const char* warning;   // nullptr: none
        const char* call;      // nullptr: none
        int result;
    };
    // The input is the second text, or the third when the second is empty, as the gcc and UCAM
    // rows show. Without a fourth text IPC-D-356A takes the input's own path as output. IGI, GCC
    // and UCAM share one converter and differ in the number passed, 0, 1 or 2, with an offset of 1
    // for GCC only. Converter results of 0x100 and -1 both count as failure.
    const Case cases[] = {
        {{"Igi", "C:\\IN.IPC", "", "C:\\OUT"}, 1, nullptr, "IpcNtd C:\\IN.IPC C:\\OUT 0 offset 0", 1},
        {{"gcc", "", "C:\\IN.IPC", "C:\\OUT"}, 1, nullptr, "IpcNtd C:\\IN.IPC C:\\OUT 1 offset 1", 1},
        {{"UCAM", "C:\\IN.IPC", "C:\\X", "C:\\OUT"}, 1, nullptr, "IpcNtd C:\\IN.IPC C:\\OUT 2 offset 0", 1},
        {{"ipc_d_356a", "C:\\IN.356", "", ""}, 1, nullptr, "Ipc356 C:\\IN.356 C:\\IN.356", 1},
        {{"FABMASTER_PARTS", "C:\\NETS.ASC", "", "C:\\OUT"}, 1, nullptr, "Fabmaster", 1},
        {{"IGI", "C:\\IN.IPC", "", "C:\\OUT"}, 0x100, nullptr, "IpcNtd C:\\IN.IPC C:\\OUT 0 offset 0", 0},
        {{"IGI", "C:\\IN.IPC", "", "C:\\OUT"}, -1, nullptr, "IpcNtd C:\\IN.IPC C:\\OUT 0 offset 0", 0},
        {{"F04", "C:\\IN", "", "C:\\OUT"}, 1, nullptr, nullptr, 0},
        {{"IGI", "", "", ""}, 1, "Argument Lenss Than Three", nullptr, 0},
        {{"I", "C:\\IN.IPC", "", "C:\\OUT"}, 1, "Input Type Undefined !! ", nullptr, 0},
        {{"IGI", "C:\\IN.IPC", "", "O"}, 1, "Output Path Not Specified !!", nullptr, 0},
        {{"DXF", "C:\\IN", "", "C:\\OUT"}, 1, "Type unknow !! ", nullptr, 0},
    };
    for (const Case& c : cases) {
        RecordingConverters converters;
        converters.result = c.converterResult;
        // ConvertByType reads these shared texts and takes no arguments, so each case must set
        // them all or it would inherit those of the case before.
        ArgText1 = c.texts[0];
        ArgText2 = c.texts[1];
        ArgText3 = c.texts[2];
        ArgText4 = c.texts[3];
        ArgText5 = "C:\\NEVER.TXT";
        // A value that no case expects. The recorded offsets of 0 and 1 show that the conversion
        // sets it anew and does not keep what an earlier job left.
        NetNumberOffset = 9;
        if (c.warning)
            Script::expectMessageBox(IDOK, [&c](const Script::MessageBoxCall& box) {
                EXPECT_EQ(box.text, c.warning);
                EXPECT_EQ(box.caption, "Error");
            });
        EXPECT_EQ(ConvertByType(), c.result) << c.texts[0];
        // A case without a call expects an empty list, so a refused type or path must be caught
        // before any converter runs.
        EXPECT_EQ(converters.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{})
            << c.texts[0];
    }
}

TEST_F(ConverterFixture, TheReturnPathFileHoldsTheJobFolder) {
    struct Case {
        const char* fifth;
        const char* fourth;
        const char* file;   // nullptr: none written
    };
    // Only a fifth text with the .txt ending, in any case, is taken as the file's name. "IGI" and
    // a path without that ending fall back to ReturnPath.Txt in the work folder, and an empty text
    // or an empty job folder writes nothing.
    const Case cases[] = {
        {"c:\\work\\out.txt", "C:\\MERVEL\\PCB\\J1", "C:\\WORK\\OUT.TXT"},
        {"IGI", "C:\\MERVEL\\PCB\\J2", nullptr},
        {"C:\\WORK\\RET", "C:\\MERVEL\\PCB\\J3", nullptr},
        {"", "C:\\MERVEL\\PCB\\J4", nullptr},
        {"C:\\WORK\\EMPTY.TXT", "", nullptr},
    };
    fs::create_directories(Native("C:\\WORK"));
    for (const Case& c : cases) {
        // Without this a default file left by one case would hide that the next one wrote none.
        fs::remove(work / "ReturnPath.Txt");
        ArgText4 = c.fourth;
        ArgText5 = c.fifth;
        WriteReturnPath();
        const bool named = c.file != nullptr;
        const bool written = !AnsiString(c.fourth).IsEmpty() && !AnsiString(c.fifth).IsEmpty();
        if (named) EXPECT_EQ(ReadFile(c.file), std::string(c.fourth) + "\r\n") << c.fifth;
        else if (written) EXPECT_EQ(ReadFile((work / "ReturnPath.Txt").string()), std::string(c.fourth) + "\r\n") << c.fifth;
        else EXPECT_FALSE(fs::exists(work / "ReturnPath.Txt")) << c.fifth;
    }
    // The name was good, but there was no job folder to put in it, so the named file must not
    // appear either.
    EXPECT_FALSE(fs::exists(Native("C:\\WORK\\EMPTY.TXT")));
}

TEST_F(ConverterFixture, AChosenFileThatIsMissingAsksAgain) {
    Touch("C:\\DATA\\A.IPC");
    RecordingConverters converters;
    // The scripted steps run in this order: the missing file, the box, the second dialog and the
    // finish. Had the job given up after the box, the second choice would be left unused.
    ChooseFile("C:\\DATA\\TYPO.IPC", 3);
    Script::expectMessageBox(IDOK, "Data or File Error");
    ChooseFile("C:\\DATA\\A.IPC", 3);
    ExpectFinished("Igi To Qrn");
    const ExportResultTexts out = CallExport({"", "", "", "", ""});
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.fourth, "C:\\DATA\\A.IPC");
}

TEST_F(ConverterFixture, AnInputWhosePathDoesNotFitTheCallersBufferIsRefused) {
    // 3 + 130 + 6 = 139 characters, above the 127 that the box names as the limit. The file does
    // exist, so only its length can be the reason for the refusal.
    const AnsiString deep = "C:\\" + AnsiString::StringOfChar('D', 130) + "\\A.IPC";
    Touch(deep);
    RecordingConverters converters;
    ChooseFile(deep, 3);
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) {
        EXPECT_NE(box.text.Pos("longer than 127 characters"), 0);
    });
    const ExportResultTexts out = CallExport({"", "", "", "", ""});
    EXPECT_EQ(out.result, -1);
    // The caller gets an empty text and not a path cut to fit, which could name some other file.
    EXPECT_EQ(out.fourth, "");
    EXPECT_TRUE(converters.calls.empty());
}

TEST_F(ConverterFixture, AFailureInsideTheJobIsShownAndTheWindowCanBeLeft) {
    Touch("C:\\DATA\\A.IPC");
    // Stands in for a converter that throws instead of returning a result, so the job has to catch
    // the exception itself.
    Converters().ConvertIpcNtd = [](const AnsiString&, const AnsiString&, int) -> int {
        throw EInOutError("Disk full");
    };
    ChooseFile("C:\\DATA\\A.IPC", 3);
    // The box shows the exception's own message with a full stop added.
    Script::expectMessageBox(IDOK, [](const Script::MessageBoxCall& box) { EXPECT_EQ(box.text, "Disk full."); });
    // The job stopped where it was; the window stays until the user closes it.
    Script::expectModal("MainForm", [](TForm& window) {
        // Painting is done again by hand because a repaint must not start the job anew. A second
        // run would throw again and bring up a box that is not scripted.
        static_cast<TMainForm&>(window).FormPaint(&window);   // no second job
        window.Close();
    });
    const ExportResultTexts out = CallExport({"", "", "", "", ""});
    EXPECT_EQ(out.result, -1);
    EXPECT_EQ(out.fourth, "");
    // The cursor must be back to normal even though the job was left through an exception and not
    // by its usual end.
    EXPECT_EQ(Screen->Cursor.get(), crDefault);
}

}  // namespace
