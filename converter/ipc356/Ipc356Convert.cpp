// The IPC-D-356A converter as the import job runs it: the window's header,
// title and status line, the reader, and the final status line.
#include "converter/ipc356/Ipc356.h"

#include "converter/LayerSlots.h"
#include "converter/TextPieces.h"
#include "converter/entry/Console.h"
#include "converter/entry/ConverterState.h"
#include "converter/job/Converters.h"

#include "platform/system/files/SysFiles.h"

namespace {

constexpr const char* kBoardEdgeFolder = "BoardEdge";

void ShowError(const AnsiString& text) { ShowWarning(text, "Error"); }

// Works in two passes: the scan finds which layers exist and marks their slots, then the slots are
// opened and the records read into them. On -1 some slots may already be open; the caller closes
// them.
int ConvertFile(TextPieceReader& input) {
    Ipc356::LayerScan scan;
    if (!Ipc356::ScanLayers(input, scan)) return -1;
    // Fewer than two conductor records is taken as a file of another format, and no slot is
    // opened.
    if (scan.conductorRecords < 2) {
        ShowError(" Searching ===>> NET  L\n\n Data format not matched!!");
        return -1;
    }
    const int edgeSlot = scan.edgeSlot;
    // Slot 3 is named "L3"; the outline's slot takes the board-edge name instead.
    const auto folderName = [edgeSlot](int slot) {
        return slot == edgeSlot ? AnsiString(kBoardEdgeFolder) : "L" + AnsiString(slot);
    };
    // The scan has read through the input, so the second pass must start again from the top.
    if (!OpenLayerSlots(folderName, true) || !input.Rewind()) return -1;
    Ipc356::ReadRecords(input, scan);
    return 1;
}

}  // namespace

// Takes its paths from the shared InputFilePath and JobFolderPath, which must be set before the
// call.
int ReadIpc356() {
    TextPieceReader input;
    if (!input.Open(InputFilePath)) {
        ShowError(" File <" + InputFilePath + "> open error ");
        return -1;
    }
    // Must come before the scan, whose marks on the slots it would otherwise wipe out.
    ResetLayerSlots();
    const int result = ConvertFile(input);
    input.Close();
    // The files opened are finished even when the reading stopped early.
    if (!CloseLayerSlots() || result < 0) return -1;
    LogLine(" ====>>  IPC-D-356A  ==> QRN Data Read OK !!", kLogNewLine, kLogOrdinary);
    return 1;
}

// Turns the reader's 1 or -1 into the job's 1 or 0.
int ConvertIpc356(const AnsiString& input, const AnsiString& jobFolder) {
    const TFileNameParts parts = SplitFileName(input);
    // Any extension other than .IPC is replaced: "board.txt" makes the reader open "board.356",
    // while the header line still shows the extension as given.
    const AnsiString extension = parts.Ext.UpperCase() == ".IPC" ? ".IPC" : ".356";
    ClearLog();
    SetHeaderValues("(" + parts.Ext.UpperCase() + ")", "8.1A", JobTypeName, "");
    ShowTitle("  QRN Data Generate [ IPC-D-356A ] ");
    SetStatusLine("Search/Order/Generate QRN Data ...", kStatusHighlight);
    InputFilePath = parts.Drive + parts.Folder + parts.Name + extension;
    JobFolderPath = jobFolder;
    LogLine(" Processing <" + parts.Name + ">... ", kLogNewLine, kLogOrdinary);
    LogLine(" Generating QRN - IPC-D-356A file ====>>", kLogNewLine, kLogOrdinary);
    if (ReadIpc356() < 0) return 0;
    LogLine(" >>> All Process finished !! <<<", kLogNewLine, kLogOrdinary);
    SetStatusLine(kConversionFinishedStatus, kStatusWorking);
    return 1;
}
