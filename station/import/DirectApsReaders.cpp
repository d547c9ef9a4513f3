// The readers of other testers' point files that write the board's APS
// working point file themselves: the files read whole, the points turned
// into records, and the file replaced whole only when there are points.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/SysFiles.h"
#include "platform/system/TextFiles.h"
#include "station/document/Form2.h"
#include "station/import/ApsReaders.h"
#include "station/import/DirectApsFormats.h"
#include "station/import/ImportedPoints.h"
#include "station/import/SelectApsDataUnitForm.h"
#include "station/import/TextApsFiles.h"
#include "station/shell/MessageRows.h"

#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

using DirectAps::POINT_DATA;

constexpr int kApsData = 0;
constexpr int kFileNotExistRow = 707;    // "File Not Exist !"
constexpr int kCannotConvertRow = 840;   // "Can not Convert File!!!"
constexpr int kMemoryFailureRow = 457;   // "Memory Failure ..."

// Without points the old file stays and the board's APS data count as changed.
bool WriteApsFile(TForm2* form, const AnsiString& output, const std::vector<POINT_DATA>& points,
                  const DirectAps::HeaderRules& rules, int dataKind) {
    if (points.empty()) form->SetDataChanged(true, dataKind);
    return ImportedPoints::WritePointFile(*form, output, DirectAps::HeaderFor(points, rules), points);
}

bool ReadExistingFile(const AnsiString& path, std::string& bytes) {
    return FileExists(path) && Platform::ReadWholeFile(path, bytes);
}

void ShowErrorBox(TForm2* form, const AnsiString& text) {
    MessageBox(TextAps::BoxOwner(form), text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(),
               MB_OK | MB_ICONERROR);
}

// The three files of a PROBOT point list: the ".HLS" spelling asks for
// ".NET" and ".SDE", any other for the lower-case names.
struct ProbotFiles {
    AnsiString hls, net, sde;
};
ProbotFiles ProbotFilesOf(const AnsiString& chosen) {
    const AnsiString base = ExtractFilePath(chosen) + ChangeFileExt(ExtractFileName(chosen), "");
    if (ExtractFileExt(chosen) == ".HLS") return {base + ".HLS", base + ".NET", base + ".SDE"};
    return {base + ".hls", base + ".net", base + ".sde"};
}

}  // namespace

bool ReadHiokiSpdData(TForm2* form, const AnsiString& first, const AnsiString& second, const AnsiString& output,
                      int dataKind) {
    std::vector<POINT_DATA> points;
    const AnsiString files[] = {first, second};
    const std::int16_t sides[] = {BoardRecords::PointSideTop, BoardRecords::PointSideBottom};
    for (int i = 0; i < 2; ++i) {
        if (files[i].IsEmpty()) continue;
        std::string bytes;
        if (!TextAps::ReadChosenFile(form, files[i], bytes)) return false;
        DirectAps::AppendHiokiPoints(bytes, sides[i], points);
    }
    return WriteApsFile(form, output, points, {DirectAps::kWideMargin, false, 0}, dataKind);
}

bool ReadQtFatData(TForm2* form, const AnsiString& file, const AnsiString& output, int gridMode) {
    if (!FileExists(file)) return false;
    std::string bytes;
    if (!TextAps::ReadChosenFile(form, file, bytes)) return false;
    const auto read = DirectAps::ReadQtFatPoints(bytes, gridMode != 0);
    return WriteApsFile(form, output, read.points, {DirectAps::kWideMargin, true, read.lastBlock}, kApsData);
}

bool ReadEmmaIpcData(TForm2* form, const AnsiString& file, const AnsiString& output) {
    if (!FileExists(file)) return false;
    std::string bytes;
    if (!TextAps::ReadChosenFile(form, file, bytes)) return false;
    return WriteApsFile(form, output, DirectAps::ReadEmmaPoints(bytes), {0, true, 0}, kApsData);
}

bool ReadProbotHlsData(TForm2* form, const AnsiString& file, const AnsiString& output) {
    const ProbotFiles files = ProbotFilesOf(file);
    AnsiString missing;
    for (const AnsiString* path : {&files.hls, &files.net, &files.sde}) {
        if (!FileExists(*path)) missing += "\n" + *path;
    }
    if (!missing.IsEmpty()) {
        ShowErrorBox(form, MessageText(kFileNotExistRow) + "\n" + missing);
        return false;
    }

    double unit = DirectAps::kImperialUnit;
    if (!AskApsDataUnit(form, files.hls, unit)) return false;

    std::string hls, net, sde;
    for (const auto& [path, bytes] : {std::pair{&files.hls, &hls}, {&files.net, &net}, {&files.sde, &sde}}) {
        if (!ReadExistingFile(*path, *bytes)) {
            ShowErrorBox(form, MessageText(MessageRow::FileOpenError) + "\n\n" + *path);
            return false;
        }
    }
    std::optional<DirectAps::ProbotNets> nets;
    try {
        nets = DirectAps::ReadProbotNets(net);
    } catch (const std::bad_alloc&) {
        ShowErrorBox(form, MessageText(kMemoryFailureRow));
        return false;
    }
    if (!nets) {
        ShowErrorBox(form, MessageText(MessageRow::FormatError) + "\n" + MessageText(kCannotConvertRow) + "\n\n" +
                               files.net);
        return false;
    }
    return WriteApsFile(form, output, DirectAps::ReadProbotPoints(hls, sde, *nets, unit), {0, true, 0}, kApsData);
}
