// The Fabmaster parts conversion: NETS.ASC gives the nets, PINS.ASC the parts
// and their pins, NAILS.ASC (when there is one) the test points; every part
// with pins gets a frame whose net lies above every pin and test point net.
#include "converter/entry/Console.h"
#include "converter/entry/ConverterState.h"
#include "converter/entry/MainForm.h"
#include "converter/fabmaster/AscFields.h"
#include "converter/fabmaster/FabmasterOutputs.h"
#include "converter/fabmaster/FabmasterReaders.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/system/files/SysFiles.h"

#include <new>

namespace {

constexpr const char* kNetsFile = "NETS.ASC";
constexpr const char* kPinsFile = "PINS.ASC";
constexpr const char* kNailsFile = "NAILS.ASC";
constexpr int kShortestJobFolder = 2;
constexpr UINT kWarningBox = MB_ICONSTOP | MB_TOPMOST;

void ReportMissing(const AnsiString& path) {
    Application->MessageBox(("File Not Exist !\n\n" + path).c_str(), "Error Message", MB_ICONSTOP);
}

void ReportOpenFailure(const AnsiString& path) {
    Application->MessageBox(("File Open Failure\n\n" + path).c_str(), "Open File", MB_ICONSTOP);
}

// Shows literals only, so this code builds no string at a moment when memory has run out.
void ReportNoMemory() { MessageBox(nullptr, "Memory Allocation Error !!", "Waring", kWarningBox); }

// No is the default button, so pressing Enter keeps the existing file; any answer but Yes counts
// as a refusal.
bool OverwriteConfirmed(const AnsiString& path) {
    const AnsiString question = "\nFile " + path + "\n\nAlready Existed\n\nOverwrite it ?";
    return MessageBox(nullptr, question.c_str(), "Waring", MB_YESNO | MB_DEFBUTTON2 | kWarningBox) == IDYES;
}

// Gives 1 for a finished conversion and 0 for every early end. All checks, the question and the
// reading come before WriteFabmasterOutputs, so an end before that call leaves the job folder's
// files as they were.
int ConvertSet(TMainForm& form) {
    ClearLog();
    SetHeaderValues("(.ASC)", "8.1A", JobTypeName, "");
    ShowTitle("  QRN Data Generate [ Fabmaster Parts Data ] ");
    SetStatusLine("Search/Order/Generate QRN Data ...", kStatusHighlight);

    // Only the folder of the chosen file matters; the set's files are then found there by their
    // fixed names.
    const AnsiString setFolder = IncludeTrailingBackslash(ExtractFilePath(form.OpenDialog1->FileName));
    const AnsiString netsPath = setFolder + kNetsFile;
    const AnsiString pinsPath = setFolder + kPinsFile;
    for (const AnsiString& needed : {netsPath, pinsPath}) {
        if (FileExists(needed)) continue;
        ReportMissing(needed);
        return 0;
    }

    LogFabmasterStep(" Generate Nets Data of source file := ", netsPath);
    FabmasterNetTable nets;
    // Only Read goes on, because the pin lines look up their net names in this table.
    switch (ReadNetTable(netsPath, nets)) {
    case NetTableStatus::Read: break;
    case NetTableStatus::OpenFailed: ReportOpenFailure(netsPath); return 0;
    case NetTableStatus::NoNetLines: return 0;
    case NetTableStatus::NoEntries:
        Application->MessageBox("Total Nets := 0", "Error Message", MB_ICONSTOP);
        return 0;
    }

    LogFabmasterStep(" Generate Parts Data of source file := ", pinsPath);
    // Opened ahead of the overwrite question, so a PINS.ASC that cannot be opened is reported
    // without asking the user anything.
    TextPieceReader pins(kAscPieceMax);
    if (!pins.Open(pinsPath)) {
        ReportOpenFailure(pinsPath);
        return 0;
    }
    // An empty or one-character folder ends the conversion without a message; "C:" is just long
    // enough to pass.
    if (form.JobFolder.Length() < kShortestJobFolder) return 0;
    const AnsiString framePath = IncludeTrailingBackslash(form.JobFolder) + BoardRecords::PartsFrameFileName;
    // The frame file is the only output whose presence raises the question.
    if (FileExists(framePath) && !OverwriteConfirmed(framePath)) return 0;
    FabmasterRecords records;
    if (!records.Start()) {
        ReportNoMemory();
        return 0;
    }
    const HourGlass busy;

    // Passed by reference through both readers: a unit named in PINS.ASC still holds for NAILS.ASC
    // until that file names its own.
    double milsPerUnit = kAscMilsPerInch;
    if (!ReadPins(form, pins, nets, records, milsPerUnit)) {
        ReportNoMemory();
        return 0;
    }
    pins.Close();
    const AnsiString nailsPath = setFolder + kNailsFile;
    if (FileExists(nailsPath)) {
        LogFabmasterStep(" Generate Parts Data of source file := ", nailsPath);
        // Test points that cannot be read are left out.
        TextPieceReader nails(kAscPieceMax);
        if (nails.Open(nailsPath) && !ReadNails(form, nails, records, milsPerUnit)) {
            ReportNoMemory();
            return 0;
        }
    }
    // Must follow both readers, because test points raise the highest net too, and come before the
    // outputs, which write the frames' nets. With pins up to net 40 and a test point on net 55,
    // the first frame gets 56.
    records.NumberFrames();

    // Success also needs at least one point in the working files, so a set that yields no pins or
    // test points gives 0 even when every file was written.
    const FabmasterOutputResult written = WriteFabmasterOutputs(form, records, setFolder);
    // A file left unwritten fails the conversion, whatever the others hold.
    return written.Whole && written.PointsWritten > 0 ? 1 : 0;
}

}  // namespace

int TMainForm::ConvertFabmasterParts() {
    // The net table and the copies the writers take can run out of memory too.
    try {
        // The readers' false covers only a record array that cannot grow; strings and other
        // vectors throw instead, and unwinding frees what was built before the 0 is returned.
        return ConvertSet(*this);
    } catch (const std::bad_alloc&) {
        ReportNoMemory();
        return 0;
    }
}
