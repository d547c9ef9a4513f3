// Generate Parts Frame: the loaded part pins grouped into parts, one frame
// record per part in the board's "PartsFrameW.QRN" and on the frame layers.
#include "station/import/PartsFrames.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "platform/forms/ProgressBar.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "records/FrameLayers.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MainWindow.h"
#include "station/document/Form2.h"
#include "station/import/PartsFrameGroups.h"

#include <new>
#include <span>
#include <vector>

namespace {

using BoardRecords::PartsFrameFileName;
using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;
using BoardRecords::PointFileVersion;

constexpr int kMessageCaptionRow = 13;   // "Message..."
constexpr char kWarningCaption[] = "Waring";
constexpr UINT kWarningIcon = MB_ICONSTOP | MB_TOPMOST;
// A shorter folder name gives an empty path, on which GeneratePartsFrame stops before it asks or
// writes.
constexpr int kShortestBoardFolder = 2;

// Null without a main window, and possibly with one, so callers test the result before they touch
// the bar.
TProgressBar* ShownProgressBar() { return TheMainWindow() ? TheMainWindow()->ShownProgressBar() : nullptr; }

// The main window's progress bar for the length of one pass over the pins.
struct PinProgress {
    explicit PinProgress(int pins) {
        if (MainWindowSeam* mainWindow = TheMainWindow()) mainWindow->ShowProgress(true, pins);
    }
    ~PinProgress() {
        if (MainWindowSeam* mainWindow = TheMainWindow()) mainWindow->ShowProgress(false, 0);
    }
    // A copy would run the destructor a second time and end the progress display while the pass is
    // still going.
    PinProgress(const PinProgress&) = delete;
    PinProgress& operator=(const PinProgress&) = delete;
};

// Starts from the parts header so that its other fields carry over. The version, data offset and
// count are replaced because they describe the new file, whose records follow directly after the
// header.
POINT_FILE_HEADER FrameHeader(const POINT_FILE_HEADER& partsHeader, int frames) {
    POINT_FILE_HEADER header = partsHeader;
    header.Version = PointFileVersion;
    header.DataOffset = static_cast<std::int32_t>(sizeof(POINT_FILE_HEADER));
    header.Count = frames;
    return header;
}

}  // namespace

AnsiString PartsFramePath(const TForm2& board) {
    if (board.BoardFolder.Length() < kShortestBoardFolder) return "";
    return IncludeTrailingBackslash(board.BoardFolder) + PartsFrameFileName;
}

bool ConfirmPartsFrameOverwrite(const AnsiString& path) {
    // The path is data of the text, never a format.
    const AnsiString question = "\nFile " + path + "\n\nAlready Existed\n\nOverwrite it ?";
    // Any result but IDYES counts as a refusal, including the 0 of a box that could not be shown.
    return MessageBox(nullptr, question.c_str(), kWarningCaption, MB_YESNO | kWarningIcon) == IDYES;
}

void ShowFrameMemoryError() { MessageBox(nullptr, "Memory Allocation Error !!", kWarningCaption, kWarningIcon); }

bool WritePartsFrameImage(TForm2* board, const POINT_FILE_HEADER& header, const POINT_DATA* records,
                          const AnsiString& boardFolder) {
    // Having nothing to draw counts as success, so false is left to mean that a layer file failed.
    // A single record falls under this too: no layers are drawn and true comes back.
    if (!board || !records || header.Count < 2 || header.Version != PointFileVersion) return true;
    if (boardFolder.IsEmpty() || !DirectoryExists(boardFolder)) return true;
    FrameLayers::FrameLayerOptions options;
    options.Labels = FrameLayers::LabelRule::PinAfterDot;
    if (TProgressBar* bar = ShownProgressBar()) {
        // The bar may still carry the range of the pass over the pins, so it is set anew to count
        // records from zero.
        bar->Max = header.Count;
        bar->Position = 0;
        options.RecordDrawn = [bar] { bar->Position = bar->Position + 1; };
    }
    const FrameLayers::FrameLayerResult result = FrameLayers::WriteFrameLayers(&header, records, boardFolder, options);
    // The highest net is raised as soon as one layer was written, even if the other failed, and it
    // is never lowered here.
    if (!result.WrittenFiles.empty()) board->MaxNetNumber = std::max(board->MaxNetNumber, result.HighestNet);
    for (const AnsiString& file : result.FailedFiles) ShowFileErrorBox(board->Handle, file);
    return result.Ok();
}

int GeneratePartsFrame(TForm2* board, const POINT_FILE_HEADER& partsHeader, const POINT_DATA* parts, int count,
                       const AnsiString& path, bool* noLayerFailed) {
    // Cleared before the first check, so every early return leaves the caller with false.
    if (noLayerFailed) *noLayerFailed = false;
    if (!board || !parts || count < 2 || partsHeader.Count < 2 || partsHeader.Version != PointFileVersion) return 0;
    const AnsiString output = path.IsEmpty() ? PartsFramePath(*board) : path;
    if (output.IsEmpty()) return 0;
    // Asked before the grouping starts, so a refusal costs no work and leaves the existing file as
    // it is.
    if (FileExists(output) && !ConfirmPartsFrameOverwrite(output)) return 0;

    std::vector<POINT_DATA> frames;
    {
        // Lives to the end of the block: the bar stays up while the layers are drawn, and each
        // return inside the block takes it down.
        const PinProgress progress(count);
        TProgressBar* bar = ShownProgressBar();
        // Both the grouping and the frame records need memory in step with the pins. Running out
        // in either ends in the memory box and 0, before any file is written.
        try {
            const std::span<const POINT_DATA> pins(parts, static_cast<std::size_t>(count));
            const PartsFrames::PartGrouping grouping =
                PartsFrames::GroupPins(pins, [bar](int pin) {
                    if (bar) bar->Position = pin;
                });
            frames = PartsFrames::MakeFrames(pins, grouping);
        } catch (const std::bad_alloc&) {
            ShowFrameMemoryError();
            return 0;
        }
        // No pin named a part, for instance when all are vias or lack a separator. An existing
        // file is kept even though its overwriting was confirmed.
        if (frames.empty()) return 0;
        POINT_FILE_HEADER header = FrameHeader(partsHeader, static_cast<int>(frames.size()));
        // The point file comes before the layers, so a failed save leaves the layers untouched.
        if (!board->SavePointFile(header, header.Count, frames.data(), PointSets::PartFrames, output)) return 0;
        // Layers that cannot be written are named; the frames are in their file.
        const bool layers = WritePartsFrameImage(board, header, frames.data(), board->BoardFolder);
        if (noLayerFailed) *noLayerFailed = layers;
    }
    return static_cast<int>(frames.size());
}

void TForm2::GeneratePartsFrame1Click(TObject*) {
    if (!PartsPoints) {
        Application->MessageBox("Please Load Parts Data ...", MessageText(kMessageCaptionRow).c_str(),
                                MB_ICONINFORMATION);
        return;
    }
    bool noLayerFailed = false;
    // The empty path selects the file in the board folder. Zero covers a refusal as well as a
    // failure, and in both cases the view stays unchanged.
    if (GeneratePartsFrame(this, PartsHeader, PartsPoints, PartsCount, "", &noLayerFailed) == 0) return;
    // Layers that failed were named already; the board keeps what it shows.
    if (noLayerFailed) ShowPartsFrameLayers();
}

void TForm2::ShowPartsFrameLayers() {
    // With no layers on the board, the frame layers are added and the view is set up from the
    // start. Otherwise the work is left to the handler of the layer display command.
    if (LayerCount == 0 && (!LayerList || LayerList->Count == 0)) {
        if (MainWindowSeam* mainWindow = TheMainWindow()) mainWindow->AddPartsFrameLayers();
        SwapSideLayers();
        ApplyLayerColors();
        for (std::uint8_t& flag : LayerFlag) flag = 1;
        OpenGerberImage();
        RedrawView();
        return;
    }
    DisplayLayer1Click(DisplayLayer1);
}
