// The board window's point sets: load with its messages, save through
// a temporary file, reload, statistics and the channel range panel.
#include "station/document/Form2.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/SysFiles.h"
#include "records/PointFileIO.h"
#include "records/RecordBlocks.h"
#include "station/common/ChannelRangePanel.h"
#include "station/common/FileErrorBox.h"
#include "station/common/PointSetItems.h"
#include "station/common/RenderOptions.h"

namespace {

// One row of message texts for each point set, so that LoadPointSet can run the same steps for
// both.
struct PointSetTexts {
    const char* openCaption;   // null: a missing file is silent
    const char* wrongVersion;
    const char* noMemory;
    const char* readError;
};

constexpr PointSetTexts kApsTexts{"Open QRN_APS Data Error...", "APS Data in Incorrect version !!",
                                  "Work APS Buffer Allocation...", "APS Data Reading Error..."};
constexpr PointSetTexts kPartsTexts{nullptr, "Parts Data in Incorrect version !!", "Work Parts Buffer Allocation...",
                                    "Parts Data Reading Error..."};

}  // namespace

// The whole path is upper-cased, folder included: "c:\jobs\a1" and "x.dat" give
// "C:\JOBS\A1\X.DAT".
AnsiString TForm2::BoardFilePath(const AnsiString& name) const {
    return (IncludeTrailingBackslash(BoardFolder) + name).UpperCase();
}

// Returns the record count, or 0 when the load fails. The old records are freed before the file is
// looked at, so unsaved changes are lost and a failed load leaves the set empty: null pointers,
// count and capacity 0.
int TForm2::LoadPointSet(PointSets which) {
    const bool parts = which == PointSets::Parts;
    const PointSetTexts& texts = parts ? kPartsTexts : kApsTexts;
    // The set's commands wait for the set: a load that fails leaves them off.
    WithdrawPointSetItems(which);
    if (parts) FreePartsData();
    else FreeApsData();

    const AnsiString path = BoardFilePath(parts ? BoardRecords::PartsFileName : BoardRecords::ApsFileName);
    // Files in the old form are converted before the upgrade and the read; a negative result ends
    // the load with no message from here.
    if (PointFiles::ConvertOldPointFile(path, PointSetCode(parts ? PointSets::Parts : PointSets::Aps)) < 0) return 0;
    // A refused upgrade means the file is not read at all; the user gets the set's read error text
    // instead.
    const bool refused = PointFiles::UpgradePointFile(path) == PointFiles::UpgradeStatus::Refused;

    POINT_FILE_HEADER& header = parts ? PartsHeader : ApsHeader;
    POINT_DATA* records = nullptr;
    int count = 0;
    const char* text = nullptr;
    const char* caption = nullptr;
    // The read fills locals, and the form's pointers and counts are set only once the status is
    // Loaded.
    const auto status = refused ? PointFiles::ReadStatus::ReadError : PointFiles::ReadPointFile(path, header, records, count);
    switch (status) {
    case PointFiles::ReadStatus::Loaded:
        break;
    case PointFiles::ReadStatus::NotOpened:
        if (texts.openCaption) MessageBox(Handle, path.c_str(), texts.openCaption, MB_OK | MB_ICONWARNING);
        return 0;
    case PointFiles::ReadStatus::WrongVersion:
        text = texts.wrongVersion;
        caption = "Version Error...";
        break;
    case PointFiles::ReadStatus::NoMemory:
        text = texts.noMemory;
        caption = "Memory Edrror";
        break;
    case PointFiles::ReadStatus::ReadError:
        text = texts.readError;
        caption = "Data Error";
        break;
    }
    if (text) {
        MessageBox(Handle, text, caption, MB_OK | MB_ICONWARNING);
        return 0;
    }

    (parts ? PartsPoints : ApsPoints) = records;
    (parts ? PartsPointsHandle : ApsPointsHandle) = records;
    (parts ? PartsCount : ApsCount) = count;
    (parts ? PartsCapacity : ApsCapacity) = count;
    UpdateDataHeader(header, count, records);
    OfferPointSetItems(which);
    SetDataChanged(false, which);
    // Needs ApsPoints and ApsHeader as set above; the panel shows APS channels only, so a parts
    // load leaves it alone.
    if (!parts) ShowChnbRange();
    return count;
}

int TForm2::LoadApsData() { return LoadPointSet(PointSets::Aps); }
int TForm2::LoadPartsData() { return LoadPointSet(PointSets::Parts); }

// LoadPointSet stores one address in both ApsPoints and ApsPointsHandle, so the block is freed
// once and both are cleared. The header keeps its old values.
void TForm2::FreeApsData() {
    FreeRecordBlock(ApsPoints);
    ApsPoints = nullptr;
    ApsPointsHandle = nullptr;
    ApsCount = ApsCapacity = 0;
}

void TForm2::FreePartsData() {
    FreeRecordBlock(PartsPoints);
    PartsPoints = nullptr;
    PartsPointsHandle = nullptr;
    PartsCount = PartsCapacity = 0;
}

// An empty path saves to the set's own board file, only if the set is changed, and then clears the
// changed mark. A given path is written whether or not the set is changed, and the mark stays,
// since the board file is still behind. False means that the write failed.
bool TForm2::SavePointFile(POINT_FILE_HEADER& header, int count, POINT_DATA* records, PointSets which,
                           const AnsiString& path) {
    const bool parts = which == PointSets::Parts;
    if (!records) {
        if (!path.IsEmpty()) ShowMessage(AnsiString(parts ? "Parts " : "APS ") + "Data not found...");
        return true;   // nothing held, nothing to lose
    }
    AnsiString file = path;
    if (file.IsEmpty()) {
        if (!(parts ? PartsChanged : ApsChanged)) return true;
        file = BoardFilePath(parts ? BoardRecords::PartsFileName : BoardRecords::ApsFileName);
    }
    // Both updates come before the write because the header goes into the file along with the
    // records.
    UpdateDataHeader(header, count, records);
    UpdateChnbRange(header, count, records);
    if (!PointFiles::WritePointFile(file, header, count, records)) {
        // The old file is in place and the set stays changed.
        ShowFileErrorBox(Handle, file);
        return false;
    }
    if (path.IsEmpty()) SetDataChanged(false, which);
    return true;
}

// Both saves run before their results are joined, so a failed APS save does not keep the parts
// from being saved. With only APS changed, the parts call returns true without writing.
bool TForm2::SaveAllPointFiles() {
    const bool aps = SavePointFile(ApsHeader, ApsCount, ApsPoints, PointSets::Aps, "");
    const bool parts = SavePointFile(PartsHeader, PartsCount, PartsPoints, PointSets::Parts, "");
    return aps && parts;
}

// Shows the set, then replaces its records with those of the board file and returns the new count.
// After a failed load the header updates still run, with count 0 and null records, so they must
// accept that.
int TForm2::ReloadPointData(PointSets which) {
    TopHomeCached = false;
    BottomHomeCached = false;
    ShowPointSet(which);
    if (which == PointSets::Parts) {
        const int count = LoadPartsData();
        UpdateDataHeader(PartsHeader, PartsCount, PartsPoints);
        UpdateChnbRange(PartsHeader, PartsCount, PartsPoints);
        return count;
    }
    const int count = LoadApsData();
    UpdateDataHeader(ApsHeader, ApsCount, ApsPoints);
    UpdateChnbRange(ApsHeader, ApsCount, ApsPoints);
    return count;
}

void TForm2::UpdateDataHeader(POINT_FILE_HEADER& header, int count, const POINT_DATA* records) {
    PointFiles::UpdateDataHeader(header, count, records);
}

void TForm2::UpdateChnbRange(POINT_FILE_HEADER& header, int count, const POINT_DATA* records) {
    PointFiles::UpdateChnbRange(header, count, records);
}

void TForm2::ShowChnbRange() {
    if (!ApsPoints) {
        ClearChannelRangeText();
        return;
    }
    // Side 0 or less is the bottom view and picks entry 1, a positive Side entry 0. A lowest of 0
    // and a highest of 511 there read "Chnb : 0~511".
    const int side = Side > 0 ? 0 : 1;
    ShowChannelRangeText(AnsiString("Chnb : ") + AnsiString(ApsHeader.LowestChnb[side]) + "~" +
                         AnsiString(ApsHeader.HighestChnb[side]));
}
