// Test > Data Statistic: "STATISTIC_QRN.TXT", the nets without a part pin,
// written into the board folder and opened in the text editor.
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/output/OpenShortData.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MainWindow.h"
#include "station/output/TextEditor.h"

#include <vector>

namespace {

constexpr char kStatisticFile[] = "//STATISTIC_QRN.TXT";

}  // namespace

void TForm2::DataStatistic1Click(TObject*) {
    const AnsiString path = Caption.get() + kStatisticFile;
    const std::int32_t lastNet = LayerTable ? LayerTable[0].MaxNet : 0;
    Platform::TextWriter report;
    if (!report.Begin(path)) return ShowFileErrorBox(Handle, path);
    report.Write(OpenShortData::StatisticReport(PartsPoints, PartsCount, lastNet));
    if (!report.Commit()) return ShowFileErrorBox(Handle, path);
    if (FileExists(path)) TheMainWindow()->RunProgram(kTextEditor, std::vector<AnsiString>{path});
}
