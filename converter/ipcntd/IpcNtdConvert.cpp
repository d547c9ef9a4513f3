// The IGI, GC-CAM and U-CAM converter as the import job runs it: the
// window's header, title and status line, the two inputs, the pads, the net
// pass of the input's kind, and the final status line.
#include "converter/ipcntd/IpcNtd.h"

#include "converter/LayerSlots.h"
#include "converter/TextPieces.h"
#include "converter/entry/Console.h"
#include "converter/entry/ConverterState.h"
#include "converter/job/Converters.h"
#include "converter/job/TypeKeys.h"

#include "platform/system/files/SysFiles.h"

AnsiString SecondInputFilePath;
bool UcamMode = false;

namespace {

TextPieceReader ntdInput;

void ShowOpenError(const AnsiString& path) { ShowWarning(" File <" + path + "> open error ", "Error"); }

}  // namespace

TextPieceReader& IpcNtd::NtdInput() { return ntdInput; }

int ReadIpcNtd() {
    TextPieceReader ipc;
    if (!ipc.Open(InputFilePath)) {
        ShowOpenError(InputFilePath);
        return -1;
    }
    if (!ntdInput.Open(SecondInputFilePath)) {
        ShowOpenError(SecondInputFilePath);
        return -1;
    }
    ResetLayerSlots();
    IpcNtd::ScanLayers(ntdInput);
    // The earlier job's layer folders go only once both inputs are read and
    // their layers known.
    const auto folderName = [](int slot) { return "L" + AnsiString(slot); };
    if (!OpenLayerSlots(folderName, true)) {
        ntdInput.Close();
        return -1;
    }
    IpcNtd::ReadPads(ipc);
    return 0;
}

int ConvertIpcNtd(const AnsiString& input, const AnsiString& jobFolder, int variant) {
    ClearLog();
    SetHeaderValues("(.IPC .NTD)", "8.1A", JobTypeName, "");
    ShowTitle("  QRN Data Generate [ IGI / GC-CAM ] ");
    SetStatusLine("Search/Order/Generate QRN Data ...", kStatusHighlight);
    const TFileNameParts parts = SplitFileName(input);
    const AnsiString base = parts.Drive + parts.Folder + parts.Name;
    InputFilePath = base + ".IPC";
    SecondInputFilePath = base + ".NTD";
    JobFolderPath = jobFolder;
    LogLine(" Processing <" + parts.Name + ">... ", kLogNewLine, kLogOrdinary);
    LogLine(" Generating QRN - IPC file ====>>", kLogNewLine, kLogOrdinary);
    UcamMode = variant == kIpcNtdUCam;
    if (ReadIpcNtd() < 0) return 0;
    LogLine(" Generating QRN - NTD file ====>>", kLogNewLine, kLogOrdinary);
    const bool tagged = variant == kIpcNtdGcCam && NtdHasTaggedNets();
    if ((tagged ? ReadNtdTaggedNets() : ReadNtdNets()) < 0) return 0;
    LogLine(" >>> All Process finished !! <<<", kLogNewLine, kLogOrdinary);
    SetStatusLine(kConversionFinishedStatus, kStatusWorking);
    return 1;
}
