// Recording a board in the directory of a TECNOST user disk.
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

std::string TecnostDirectoryWith(const AnsiString& boardName, const TecnostUserDisk& disk) {
    std::string directory = disk.directory;
    const std::string entry = Entry(boardName, disk.diskWord, disk.boardNumber);
    if (directory.size() < disk.entryOffset + TecnostEntrySize)
        directory.resize(disk.entryOffset + TecnostEntrySize, '\0');
    directory.replace(disk.entryOffset, TecnostEntrySize, entry);
    if (disk.newBoard) {
        std::string block = entry;
        OutputBytes::StoreLittle16(block, kCounterZeroAt, 0);
        OutputBytes::StoreLittle16(block, TecnostCountAt - TecnostCounterAt,
                                   EncodeTecnostBoardCount(disk.boardCount + 1));
        block.replace(kBlanksAt, kBlanks, kBlanks, ' ');
        directory.replace(TecnostCounterAt, TecnostEntrySize, block);
    }
    return directory;
}

}  // namespace UniversalTest
