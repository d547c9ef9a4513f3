/*
 * Turns the finished record array into the job folder's files, one step after another, logging
 * each step before it runs. The array is split by shape: pins and test points feed the point
 * layers, frames feed the frame layers and the two frame files, and the last two point files get
 * the whole array and choose for themselves. One header, boxed around the pins and test points,
 * serves both frame writers. A failed step clears Whole but does not stop the later ones. The
 * frames must already have their nets, because the name file and the frame records carry them.
 */
#include "converter/fabmaster/FabmasterOutputs.h"

#include "converter/entry/Console.h"
#include "converter/entry/MainForm.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "records/FieldCopy.h"

#include <string>
#include <vector>

using BoardRecords::ApsFileName;
using BoardRecords::FrameNameFileName;
using BoardRecords::PartsFileName;
using BoardRecords::PartsFrameFileName;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

namespace {

constexpr const char* kOutlineFile = "FORMAT.ASC";
constexpr const char* kFrameNameHeader[] = {"PinsFrameData", "Side,Net,PartsID"};

// Copies the matching records in array order. A shape listed twice would put its records in twice.
std::vector<POINT_DATA> RecordsOfShapes(const FabmasterRecords& records, std::initializer_list<std::int16_t> shapes) {
    std::vector<POINT_DATA> kept;
    for (const POINT_DATA& r : records.All())
        for (const std::int16_t shape : shapes)
            if (r.Shape == shape) kept.push_back(r);
    return kept;
}

// False when the file cannot be begun or committed; the caller shows the message. Part U7 with net
// 56 gives a line ending in "56,U7" after its side.
bool WriteFrameNames(const std::vector<POINT_DATA>& frames, const AnsiString& path) {
    Platform::TextWriter out;
    if (!out.Begin(path)) return false;
    for (const char* line : kFrameNameHeader) out.WriteLine(line);
    for (const POINT_DATA& f : frames)
        out.WriteLine(std::to_string(f.Side) + "," + std::to_string(f.Net) + "," + std::string(FieldText(f.PartsId)));
    return out.Commit();
}

}  // namespace

void LogFabmasterStep(const AnsiString& words, const AnsiString& file) {
    LogLine(words, kLogNewLine, kLogOrdinary);
    // A blank joins the line, and the file follows it.
    LogLine(" ", kLogNewLine, kLogOrdinary);
    LogLine(file, kLogAppend, kLogOrdinary);
}

FabmasterOutputResult WriteFabmasterOutputs(TMainForm& form, FabmasterRecords& records, const AnsiString& setFolder) {
    FabmasterOutputResult result;
    const AnsiString job = form.JobFolder;
    POINT_FILE_HEADER header = FabmasterHeader(records.PointBox, records.Count());

    LogFabmasterStep(" Generate Parts Point To Image File :=  ", "( PartsPoint.Top ) And ( PartsPoint.Bot )");
    const std::vector<POINT_DATA> points = RecordsOfShapes(records, {kPinShape, kTestPointShape});
    // Without pins or test points the layer step is skipped and Whole stays true.
    if (!points.empty() && !form.WritePartsPointLayers(static_cast<int>(points.size()), points.data(), job))
        result.Whole = false;

    LogFabmasterStep(" Generate Parts Frame To Image File :=  ", "( PartsFrame.Top ) And ( PartsFrame.Bot )");
    const std::vector<POINT_DATA> frames = RecordsOfShapes(records, {kFrameShape});
    // The header was built with the count of all records; both frame writers need the count of
    // frames alone, say 12 out of 200.
    header.Count = static_cast<std::int32_t>(frames.size());
    if (!form.WriteFrameLayers(&header, frames.data(), TMainForm::kPartFrameLayers, job)) result.Whole = false;
    const AnsiString folder = IncludeTrailingBackslash(job);
    if (!form.WriteFramePointFile(header, header.Count, folder + PartsFrameFileName, frames.data()))
        result.Whole = false;
    if (!frames.empty() && !WriteFrameNames(frames, folder + FrameNameFileName)) {
        Application->MessageBox(("File Open Error.\n" + folder + FrameNameFileName).c_str(), "Error Message",
                                MB_ICONSTOP);
        result.Whole = false;
    }

    // The outline is optional: a set without this file loses the board edge but is still whole.
    const AnsiString outline = setFolder + kOutlineFile;
    if (FileExists(outline)) {
        LogFabmasterStep(" Generate Outline Data of source file := ", outline);
        if (!form.WriteBoardEdge(outline, job)) result.Whole = false;
    }

    for (const bool aps : {true, false}) {
        LogFabmasterStep(aps ? " Generate Aps File :=  " : " Generate Parts File :=  ",
                         job + "\\" + (aps ? ApsFileName : PartsFileName));
        // The count alone cannot tell failure from a file with nothing to hold, since both give 0,
        // so the writer answers through this flag. A pin or test point with channel 3 goes into
        // both files and adds 2 to PointsWritten; one with channel -1 goes into the parts file
        // only and adds 1.
        bool whole = true;
        result.PointsWritten += form.WritePointFile(records.Count(), records.Data(), aps, job, &whole);
        if (!whole) result.Whole = false;
    }
    return result;
}
