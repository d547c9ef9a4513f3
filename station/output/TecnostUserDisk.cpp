// Reading the directory of a TECNOST user disk.
#include "station/output/TecnostUserDisk.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/TextFiles.h"
#include "station/output/OutputBytes.h"
#include "station/output/TecnostAddresses.h"
#include "station/output/UniversalTestFile.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace UniversalTest {
namespace {

constexpr std::uint32_t kCountMark = 0x8000;
constexpr int kDigitsShift = 8;
constexpr std::uint32_t kDigitsMask = 0xF;
constexpr std::uint32_t kLowByte = 0xFF;

// The model names, tested in this order: "6800SC" holds "6800".
struct Model {
    const char* mark;
    int adaptor;
};
constexpr Model kModels[] = {
    {"DOUBLE", TecnostAdaptor64},
    {"32000", TecnostAdaptor32},
    {"6800SC", TecnostAdaptor6464},
    {"6800", TecnostAdaptor3264},
};

// The model text is read as one line of at most 29 bytes.
int ModelAdaptor(const std::string& directory) {
    std::string_view text(directory.data() + TecnostModelAt, TecnostModelLength);
    text = text.substr(0, std::min(text.find('\n'), text.find('\0')));
    const AnsiString upper = AnsiString(text).UpperCase();
    for (const Model& m : kModels)
        if (upper.Pos(m.mark) > 0) return m.adaptor;
    return Failed;
}

// An entry's name ends at its first blank or NUL.
AnsiString EntryName(const std::string& directory, std::size_t entry) {
    const std::string_view field(directory.data() + entry + TecnostNameAt, TecnostNameLength);
    return AnsiString(field.substr(0, field.find_first_of(std::string_view(" \0", 2))));
}

AnsiString DirectoryPathIn(const AnsiString& diskFolder) { return diskFolder + "\\" + TecnostDirectoryName; }

}  // namespace

std::uint16_t EncodeTecnostBoardCount(int count) {
    const int v = std::clamp(count, 1, TecnostMostBoards);
    const int digits = std::bit_width(static_cast<unsigned>(v));
    const int afterLeadingOne = v - (1 << (digits - 1));
    return static_cast<std::uint16_t>(kCountMark | (static_cast<std::uint32_t>(digits) << kDigitsShift) |
                                      ((static_cast<std::uint32_t>(afterLeadingOne) << (8 - digits)) & kLowByte));
}

int DecodeTecnostBoardCount(std::uint32_t word) {
    const int digits = static_cast<int>((word >> kDigitsShift) & kDigitsMask);
    if (digits == 0) return 0;
    // More digits than the low byte can follow: a count beyond 128 all the same.
    if (digits > 8) return 1 << (digits - 1);
    return (1 << (digits - 1)) | static_cast<int>((word & kLowByte) >> (8 - digits));
}

int ReadTecnostUserDisk(const AnsiString& saveDir, const AnsiString& boardName, TecnostUserDisk& disk) {
    std::string directory;
    if (!Platform::ReadWholeFile(DirectoryPathIn(saveDir + TecnostDiskFolder), directory))
        directory.clear();
    return ScanTecnostUserDisk(std::move(directory), saveDir, boardName, disk);
}

int ScanTecnostUserDisk(std::string directory, const AnsiString& saveDir, const AnsiString& boardName,
                        TecnostUserDisk& disk) {
    disk = TecnostUserDisk{};
    disk.folder = saveDir + TecnostDiskFolder;
    disk.directoryPath = DirectoryPathIn(disk.folder);
    if (directory.size() < TecnostShortestDirectory) return Failed;
    disk.readable = true;
    disk.diskWord = OutputBytes::Little32At(directory, 0);
    const int adaptor = ModelAdaptor(directory);
    if (adaptor == Failed) {
        std::fputs("Machine Model UnKnow !!!\n", stdout);
        std::fflush(stdout);
        return Failed;
    }
    disk.model = adaptor;
    disk.boardCount = DecodeTecnostBoardCount(OutputBytes::Little16At(directory, TecnostCountAt));

    // The entries run until one is not whole, is not marked used or has no
    // name. A new board goes after the last entry read.
    const AnsiString wanted = boardName.UpperCase();
    std::size_t read = 0;
    for (std::size_t at = TecnostEntriesAt; at + TecnostEntrySize <= directory.size(); at += TecnostEntrySize) {
        const auto number = static_cast<std::int16_t>(OutputBytes::Little16At(directory, at + TecnostNumberAt));
        if (number == 0 || OutputBytes::Little16At(directory, at + TecnostUsedAt) == 0) break;
        const AnsiString name = EntryName(directory, at);
        if (name.IsEmpty()) break;
        ++read;
        disk.boardNumber = number;
        if (name.UpperCase() == wanted) {
            disk.newBoard = false;
            disk.entryOffset = at;
            break;
        }
    }
    if (disk.newBoard) {
        disk.entryOffset = TecnostEntriesAt + TecnostEntrySize * read;
        ++disk.boardNumber;
        // Number 0 would end the next scan at the new entry, and a number
        // past the entry's 16 bits would read back as another board's.
        if (disk.boardNumber < 1 || disk.boardNumber > TecnostHighestBoardNumber) {
            disk.readable = false;
            return Failed;
        }
    }
    const AnsiString number(disk.boardNumber);
    disk.boardPath = disk.folder + "\\BOARD" + number + ".DAT";
    disk.converterPath = disk.folder + "\\CNV" + number + ".DAT";
    disk.directory = std::move(directory);
    return adaptor;
}

bool TecnostBoardNameAllowed(const AnsiString& boardName) {
    return boardName.Length() <= static_cast<int>(TecnostNameLength) && boardName.str().find(' ') == std::string::npos;
}

bool TecnostRoomForBoard(int boardCount) { return boardCount < TecnostMostBoards; }

// A box without an owner lies over the active window.
void ShowTecnostWarning(TecnostWarning warning) {
    const char* text = "";
    switch (warning) {
    case TecnostWarning::ModelMismatch:
        MessageBox(nullptr, " Adaptor Model Not Matched With User Disk  ", "Warning,", MB_OK | MB_TOPMOST);
        return;
    case TecnostWarning::DirectoryUnreadable: text = " FILE < UDIR > Read Open Error !!"; break;
    case TecnostWarning::NameNotAllowed: text = " Board Name Not Allowed On User Disk !!"; break;
    case TecnostWarning::DiskFull: text = " User Disk Full !!"; break;
    case TecnostWarning::BoardFileNotWritten: text = " FILE Open Error !!"; break;
    case TecnostWarning::DirectoryNotWritten: text = " FILE < UDIR > Save Open Error !!"; break;
    }
    MessageBox(nullptr, text, TecnostWarningCaption, MB_OK);
}

}  // namespace UniversalTest
