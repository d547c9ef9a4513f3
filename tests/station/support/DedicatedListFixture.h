#pragma once
// A board window holding the dedicated generator's list, as the generator
// leaves it for a brand's writer, and the folder C:\OUT to write into.
#include "platform/system/files/Paths.h"
#include "platform/system/files/TextFiles.h"
#include "records/BoardRecords.h"
#include "records/RecordBlocks.h"
#include "tests/station/support/BoardWindowFixture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace BoardFixture {

// A record of the list: channel, net, X, Y, side (0 down, 1 up).
inline BoardRecords::TEST_POINT_DATA ListRecord(std::int32_t chnb, std::int32_t net, float x = 0, float y = 0,
                                                std::int32_t side = 0) {
    return {chnb, net, x, y, side};
}

// One net of the channels first to last.
inline std::vector<BoardRecords::TEST_POINT_DATA> OneNetList(std::int32_t first, std::int32_t last) {
    std::vector<BoardRecords::TEST_POINT_DATA> records;
    for (std::int32_t c = first; c <= last; ++c) records.push_back(ListRecord(c, 1));
    return records;
}

class DedicatedListTest : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        OpenWindow("BOARD1", Board{});
        std::filesystem::create_directories(Native("C:\\OUT"));
    }

    void TearDown() override {
        FreeRecordBlock(window->TestPoints);
        window->TestPoints = nullptr;
        FreeRecordBlock(window->TcrPinCodes);
        window->TcrPinCodes = nullptr;
        BoardWindowTest::TearDown();
    }

    static std::string Native(const AnsiString& path) { return Platform::NativePath(path); }

    // The list as the generator leaves it in the board window; its length.
    int SetList(const std::vector<BoardRecords::TEST_POINT_DATA>& records) {
        FreeRecordBlock(window->TestPoints);
        window->TestPoints =
            AllocateRecordBlock<BoardRecords::TEST_POINT_DATA>(static_cast<std::int64_t>(records.size()));
        std::copy(records.begin(), records.end(), window->TestPoints);
        return static_cast<int>(records.size());
    }

    // The channel map's table, entry i for channel i.
    void SetPinCodes(const std::vector<int>& codes) {
        FreeRecordBlock(window->TcrPinCodes);
        window->TcrPinCodes = AllocateRecordBlock<int>(static_cast<std::int64_t>(codes.size()));
        std::copy(codes.begin(), codes.end(), window->TcrPinCodes);
        window->TcrPinCodeCount = static_cast<std::int64_t>(codes.size());
    }

    // The bytes of a file, or "(no file)".
    static std::string Written(const AnsiString& file) {
        std::string bytes;
        return Platform::ReadWholeFile(file, bytes) ? bytes : std::string("(no file)");
    }
};

}  // namespace BoardFixture
