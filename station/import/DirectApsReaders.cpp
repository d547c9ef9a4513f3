// The readers of other testers' point files that write the board's APS
// working point file themselves: the files read as the points are turned
// into records and written, and the file replaced whole only when there are
// points.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/common/PointSets.h"
#include "station/document/Form2.h"
#include "station/import/ApsReaders.h"
#include "station/import/DirectApsFormats.h"
#include "station/import/ImportedPoints.h"
#include "station/import/SelectApsDataUnitForm.h"
#include "station/import/TextApsFiles.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MessageRows.h"

#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

using DirectAps::POINT_DATA;

constexpr int kFileNotExistRow = 707;    // "File Not Exist !"
constexpr int kCannotConvertRow = 840;   // "Can not Convert File!!!"

// What an import that read no point does to the board's changed flag: HIOKI
// marks the data changed, the others leave the flag as it was, since nothing
// in memory or on disk changed.
enum class WhenEmpty { KeepFlag, MarkChanged };

// The working file written as the points are read, its header at the end.
// Without points the old file stays.
class ApsFileOut {
public:
    ApsFileOut(TForm2* form, const AnsiString& output, PointSets dataKind, WhenEmpty whenEmpty = WhenEmpty::KeepFlag)
        : form_(form), dataKind_(dataKind), whenEmpty_(whenEmpty), out_(*form, output) {}
    void Add(const POINT_DATA& point) {
        ++points_;
        header_.Add(point);
        out_.Add(point);
    }
    bool Finish(const DirectAps::HeaderRules& rules) {
        if (points_ == 0 && whenEmpty_ == WhenEmpty::MarkChanged) form_->SetDataChanged(true, dataKind_);
        return out_.Finish(header_.Header(rules));
    }

private:
    TForm2* form_;
    PointSets dataKind_;
    WhenEmpty whenEmpty_;
    std::int64_t points_ = 0;
    ImportedPoints::PointFileOut out_;
    DirectAps::HeaderBuilder header_;
};

bool WriteApsFile(TForm2* form, const AnsiString& output, const std::vector<POINT_DATA>& points,
                  const DirectAps::HeaderRules& rules, PointSets dataKind) {
    ApsFileOut out(form, output, dataKind);
    for (const POINT_DATA& point : points) out.Add(point);
    return out.Finish(rules);
}

// A chosen text file read to its end by `read`; false, after the user was
// told, when it could not be.
template <class Read>
bool ScanChosenFile(TForm2* form, const AnsiString& path, Read&& read) {
    TextAps::Scanner in;
    if (!TextAps::OpenChosenFile(form, path, in)) return false;
    read(in);
    if (!in.Failed()) return true;
    ShowFileErrorBox(TextAps::BoxOwner(form), path);
    return false;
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
                      PointSets dataKind) {
    ApsFileOut out(form, output, dataKind, WhenEmpty::MarkChanged);
    const auto add = [&out](const POINT_DATA& point) { out.Add(point); };
    const AnsiString files[] = {first, second};
    const std::int16_t sides[] = {BoardRecords::PointSideTop, BoardRecords::PointSideBottom};
    for (int i = 0; i < 2; ++i) {
        if (files[i].IsEmpty()) continue;
        if (!ScanChosenFile(form, files[i], [&](TextAps::Scanner& in) { DirectAps::ReadHiokiPoints(in, sides[i], add); }))
            return false;
    }
    return out.Finish({DirectAps::kWideMargin, false, 0});
}

bool ReadQtFatData(TForm2* form, const AnsiString& file, const AnsiString& output, int gridMode) {
    if (!FileExists(file)) return false;
    ApsFileOut out(form, output, PointSets::Aps);
    std::int32_t lastBlock = 0;
    if (!ScanChosenFile(form, file, [&](TextAps::Scanner& in) {
            lastBlock = DirectAps::ReadQtFatPoints(in, gridMode != 0, [&out](const POINT_DATA& p) { out.Add(p); });
        }))
        return false;
    return out.Finish({DirectAps::kWideMargin, true, lastBlock});
}

bool ReadEmmaIpcData(TForm2* form, const AnsiString& file, const AnsiString& output) {
    if (!FileExists(file)) return false;
    ApsFileOut out(form, output, PointSets::Aps);
    if (!ScanChosenFile(form, file, [&out](TextAps::Scanner& in) {
            DirectAps::ReadEmmaPoints(in, [&out](const POINT_DATA& p) { out.Add(p); });
        }))
        return false;
    return out.Finish({0, true, 0});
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
        ShowErrorBox(form, MessageText(MessageRow::MemoryFailure));
        return false;
    }
    if (!nets) {
        ShowErrorBox(form, MessageText(MessageRow::FormatError) + "\n" + MessageText(kCannotConvertRow) + "\n\n" +
                               files.net);
        return false;
    }
    return WriteApsFile(form, output, DirectAps::ReadProbotPoints(hls, sde, *nets, unit), {0, true, 0}, PointSets::Aps);
}
