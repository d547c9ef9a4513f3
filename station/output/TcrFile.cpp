/*
 * Loads a tester's pin codes from a file into a table on the board window and answers lookups by
 * channel. ReadTcrFile drops the old table, checks the header in stages and puts the new pointer
 * and length on the board only once every check has passed. TcrPinCode reads that shared pair, and
 * FreeTcrPinCodes clears both parts together.
 */
#include "station/output/TcrFile.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/Files.h"
#include "station/document/Form2.h"
#include "records/RecordBlocks.h"
#include "station/common/MessageRows.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr char kMagic[8] = "QZL_TCR";
constexpr int kIllegalDataRow = 164;   // "ILLEGAL TCR DATA ...."
constexpr int kCompanyRow = 166;       // "Manufacture in TCR data not matched"

bool Refuse(TForm2* board, const AnsiString& text) {
    MessageBox(board->Handle, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
    return false;
}

bool RefuseFile(TForm2* board, int row, const AnsiString& path) {
    return Refuse(board, MessageText(row) + "\n" + path);
}

// The search ends with the 40 bytes of the field, so a name without a terminating zero is taken
// whole and nothing behind it is read.
AnsiString CompanyOf(const TCR_FILE_HEADER& header) {
    const auto* end = std::find(header.Company, header.Company + sizeof header.Company, '\0');
    return AnsiString(header.Company, static_cast<std::size_t>(end - header.Company));
}

bool Valid(const TCR_FILE_HEADER& h) {
    // The count is held against the last channel itself, not the width of the range: channels 101
    // to 200 need a count of at least 200.
    return h.CodeCount >= 1 && h.LastChannel >= h.FirstChannel && h.CodeCount >= h.LastChannel;
}

}  // namespace

bool ReadTcrFile(TForm2* board, int lowestChannel) {
    // Done before the checks, so a refused file leaves lookups at 0 instead of an earlier run's
    // codes.
    FreeTcrPinCodes(*board);
    const AnsiString& path = board->TcrFileName;
    Platform::File file;
    if (!file.Open(path, Platform::File::Access::Read)) return RefuseFile(board, MessageRow::FileOpenError, path);
    TCR_FILE_HEADER header{};
    if (file.Read(&header, sizeof header) != sizeof header || std::memcmp(header.Magic, kMagic, sizeof kMagic) != 0)
        return RefuseFile(board, MessageRow::FormatError, path);
    if (CompanyOf(header) != board->TesterCompany) return Refuse(board, MessageText(kCompanyRow));
    if (!Valid(header)) return Refuse(board, MessageText(kIllegalDataRow));

    // With first channel 1, lowest channel 101 and 200 codes, skip is 100, firstEntry 101 and
    // entries 301: the codes fill 101 to 300.
    const std::int64_t skip = std::max<std::int64_t>(0, std::int64_t{lowestChannel} - header.FirstChannel);
    const std::int64_t firstEntry = header.FirstChannel + skip;
    const std::int64_t entries = firstEntry + header.CodeCount;
    int* table = AllocateRecordBlock<int>(entries);
    if (!table) return Refuse(board, MessageText(MessageRow::MemoryAllocationError));

    std::vector<std::uint16_t> codes(static_cast<std::size_t>(header.CodeCount));
    const std::size_t read = file.Read(codes.data(), codes.size() * sizeof codes[0]) / sizeof codes[0];
    // Codes that a negative first channel would put below index 0 are passed over.
    for (std::size_t i = 0; i < read; ++i)
        if (const std::int64_t entry = firstEntry + static_cast<std::int64_t>(i); entry >= 0) table[entry] = codes[i];
    board->TcrPinCodes = table;
    board->TcrPinCodeCount = entries;
    return true;
}

std::int32_t TcrPinCode(const TForm2& board, std::int64_t channel) {
    if (!board.TcrPinCodes || channel < 0 || channel >= board.TcrPinCodeCount) return 0;
    return board.TcrPinCodes[channel];
}

void FreeTcrPinCodes(TForm2& board) {
    FreeRecordBlock(board.TcrPinCodes);
    board.TcrPinCodes = nullptr;
    board.TcrPinCodeCount = 0;
}
