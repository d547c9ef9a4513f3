#pragma once
// Working point files ("ApsW.QRN", "PartsW.QRN", "PartsFrameW.QRN") on disk:
// reading with the header checked against the file, writing through a
// temporary file, the two upgrades of older layouts and the header statistics.
// The board window's load and save wrap these with its messages and flags.
#include "platform/system/text/AnsiString.h"
#include "records/BoardRecords.h"

#include <string>

namespace PointFiles {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

// Count, extents and channel ranges per side (side 1 bottom, every other side
// top; a side without channels borrows the other side's). With no records the
// extents are 0 and the ranges 65535 and -2.
void UpdateDataHeader(POINT_FILE_HEADER& header, int count, const POINT_DATA* records);
// Channel ranges of side 0 and side 1 each alone; a side without channels
// gets 65535 and -1.
void UpdateChnbRange(POINT_FILE_HEADER& header, int count, const POINT_DATA* records);

enum class ReadStatus {
    Loaded,
    NotOpened,
    WrongVersion,
    NoMemory,
    ReadError,    // header or records short, a count the file cannot hold, or no regular file
};

// Reads a whole working point file. On Loaded the block (null for count 0)
// and the header are handed over; otherwise they are left as they were.
ReadStatus ReadPointFile(const AnsiString& path, POINT_FILE_HEADER& header, POINT_DATA*& records, int& count);

// Writes the header and every record whose state is not deleted through a
// temporary file renamed over `path`. The header gets the data offset and
// the number written; afterwards its count is `count` again. False (with a
// reason in `error`) leaves the old file as it was.
bool WritePointFile(const AnsiString& path, POINT_FILE_HEADER& header, int count, const POINT_DATA* records,
                    std::string* error = nullptr);

// Creates the working file at `path` from the old point file of its folder
// ("QRNAPS.DAT" for which 0, "QRNPARTS.REF" otherwise) when it is missing.
// 1 when the working file exists or was made, -1 when there is neither or it
// cannot be written.
int ConvertOldPointFile(const AnsiString& path, int which);

enum class UpgradeStatus {
    NotNeeded,    // missing, not of the 1999 layout, or not writable: left alone
    Upgraded,
    Refused,      // a 1999 version word over a size that is not the 1999 layout's for its count
};

// Rewrites a 1999-layout file in the current layout; leaves any other file
// alone, and writes nothing over a file that only claims the layout.
UpgradeStatus UpgradePointFile(const AnsiString& path);

}  // namespace PointFiles
