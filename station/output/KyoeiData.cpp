// KYOEI: the tester's master directory "KYOEI\DIRMAST" beside the chosen
// file, with its index "MASTRIDX.APC" (which names the chosen file) and the
// one master "MSTR0001.APC" holding the nets of the list, in net groups.
#include "platform/system/text/Format.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/output/DedicatedOutputFile.h"
#include "station/output/DedicatedWriters.h"
#include "station/output/SiblingNames.h"
#include "station/common/MainWindow.h"

#include <string>

namespace {

constexpr char kTesterFolder[] = "KYOEI";
constexpr char kMasterFolder[] = "DIRMAST";
constexpr char kIndexName[] = "MASTRIDX.APC";
constexpr char kMasterName[] = "MSTR0001.APC";

// The index lists 255 masters; only the first is written.
constexpr int kFirstUnusedMaster = 2;
constexpr int kLastMaster = 254;

// The master's fixed test conditions.
constexpr int kContinuityOhms = 100;
constexpr int kContinuityVolts = 12;
constexpr int kIsolationMegohms = 10;
constexpr int kIsolationVolts = 100;

// A new line after every fifth comma of a net.
constexpr int kCommasPerLine = 5;

std::string IndexText(const AnsiString& chosenName) {
    std::string text = Platform::Format("*%61s\n", " ").str();
    text += Platform::Format("1 0001%-26s%18s%12s\n", chosenName, "", "JMSTR0001APC").str();
    for (int master = kFirstUnusedMaster; master <= kLastMaster; ++master)
        text += Platform::Format("0 %49sMSTR%04dAPC\n", " ", master).str();
    text += Platform::Format("E %49sEEEEEEEEEEE\n", "").str();
    return text;
}

std::string MasterText(const TForm2::TEST_POINT_DATA* points, int count) {
    std::string nets;
    int netCount = 0;
    int commas = 0;
    for (int i = 0; i < count; ++i) {
        const TForm2::TEST_POINT_DATA& point = points[i];
        if (i == 0 || point.Net != points[i - 1].Net) {
            if (i > 0) nets += "*\n";
            ++netCount;
            commas = 0;
        } else {
            nets += ",";
            if (++commas % kCommasPerLine == 0) nets += "\n";
        }
        nets += Platform::Format("%04d", point.Chnb).str();
    }
    nets += "*\nEND\n";

    std::string text = Platform::Format("T=01,N=%04d,P=%-04d\n", netCount, count).str();
    text += Platform::Format("CR=%4dohm,CV=%3dV,IR=%3dMohm,IV=%3dV\n", kContinuityOhms, kContinuityVolts,
                             kIsolationMegohms, kIsolationVolts)
                .str();
    return text + nets;
}

}  // namespace

void WriteKyoeiApc(TForm2* board, int count) {
    const AnsiString chosen = board->TestOutputFile;
    const AnsiString beside = ExtractFilePath(chosen);
    const AnsiString separator = SeparatorEnding(beside);
    const AnsiString folder = beside + kTesterFolder + separator + kMasterFolder;
    const AnsiString indexPath = folder + separator + kIndexName;
    const AnsiString masterPath = folder + separator + kMasterName;
    board->TestOutputFile = indexPath;
    board->TestOutputFile2 = masterPath;

    TheMainWindow()->MakeFolders(folder);
    if (!PutDedicatedText(board, indexPath, IndexText(ExtractFileName(chosen))) ||
        !PutDedicatedText(board, masterPath, MasterText(board->TestPoints, count)))
        return;
    ShowDedicatedFilesSaved(board, {indexPath, masterPath});
}
