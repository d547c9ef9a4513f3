// Recording a board in the directory of a TECNOST user disk.
#include "platform/system/AtomicFile.h"
#include "platform/system/Files.h"
#include "station/output/OutputBytes.h"
#include "station/output/TecnostUserDisk.h"
#include "station/output/UniversalTestFile.h"

#include <string>

namespace UniversalTest {
namespace {

// The counter block is a copy of the new entry with the count in place of
// the start of the name.
constexpr std::size_t kCounterZeroAt = 2;
constexpr std::size_t kBlanksAt = 6;
constexpr std::size_t kBlanks = 36;

// The directory's bytes, from a file that can be opened for update: a
// directory that is read-only stays as it is.
bool ReadForUpdate(const AnsiString& path, std::string& bytes) {
    Platform::File file;
    if (!file.Open(path, Platform::File::Access::ReadWrite)) return false;
    const std::int64_t size = file.Size();
    if (size < 0) return false;
    bytes.resize(static_cast<std::size_t>(size));
    return file.Read(bytes.data(), bytes.size()) == bytes.size();
}

std::string Entry(const AnsiString& boardName, std::uint32_t diskWord, int boardNumber) {
    std::string entry(TecnostEntrySize, '\0');
    OutputBytes::StoreLittle16(entry, 0, diskWord);
    std::string name = boardName.str().substr(0, TecnostNameLength);
    name.resize(TecnostNameLength, ' ');
    entry.replace(TecnostNameAt, TecnostNameLength, name);
    // The scan of the directory takes an entry whose word here is 0 for its end.
    OutputBytes::StoreLittle16(entry, TecnostUsedAt, 1);
    OutputBytes::StoreLittle16(entry, TecnostNumberAt, static_cast<std::uint32_t>(boardNumber));
    return entry;
}

}  // namespace

std::optional<TecnostWarning> UpdateTecnostUserDisk(const AnsiString& boardName, const AnsiString& directoryPath,
                                                    std::uint32_t diskWord, std::size_t entryOffset, int boardNumber,
                                                    bool newBoard) {
    std::string directory;
    if (!ReadForUpdate(directoryPath, directory) || directory.size() < TecnostShortestDirectory)
        return TecnostWarning::DirectoryNotWritten;
    const int count = DecodeTecnostBoardCount(OutputBytes::Little16At(directory, TecnostCountAt));
    if (newBoard && !TecnostRoomForBoard(count)) return TecnostWarning::DiskFull;
    const std::string entry = Entry(boardName, diskWord, boardNumber);
    if (directory.size() < entryOffset + TecnostEntrySize) directory.resize(entryOffset + TecnostEntrySize, '\0');
    directory.replace(entryOffset, TecnostEntrySize, entry);
    if (newBoard) {
        std::string block = entry;
        OutputBytes::StoreLittle16(block, kCounterZeroAt, 0);
        OutputBytes::StoreLittle16(block, TecnostCountAt - TecnostCounterAt, EncodeTecnostBoardCount(count + 1));
        block.replace(kBlanksAt, kBlanks, kBlanks, ' ');
        directory.replace(TecnostCounterAt, TecnostEntrySize, block);
    }
    if (!Platform::WriteFileAtomically(directoryPath, directory)) return TecnostWarning::DirectoryNotWritten;
    return std::nullopt;
}

}  // namespace UniversalTest
