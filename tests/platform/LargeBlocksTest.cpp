// Large blocks: cleared when asked, whatever the memory held before, and
// whole to their last byte.
#include "platform/system/memory/LargeBlocks.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <gtest/gtest.h>

namespace {

using LargeBlock = std::unique_ptr<unsigned char, decltype(&std::free)>;

LargeBlock Cleared(std::size_t bytes) {
    return {static_cast<unsigned char*>(Platform::AllocateClearedLargeBlock(bytes)), &std::free};
}

bool AllZero(const unsigned char* block, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i)
        if (block[i] != 0) return false;
    return true;
}

}  // namespace

// The allocator hands the memory of a freed block out again: a cleared one
// must not show what the last one held.
TEST(LargeBlocks, AClearedBlockHoldsZerosAfterTheMemoryWasUsed) {
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{4000},
                                    Platform::kLargeBlockBytes - 1, Platform::kLargeBlockBytes,
                                    std::size_t{5} << 20, (std::size_t{5} << 20) + 17}) {
        for (int round = 0; round < 3; ++round) {
            LargeBlock block = Cleared(bytes);
            ASSERT_NE(block, nullptr) << bytes;
            EXPECT_TRUE(AllZero(block.get(), bytes)) << bytes << " bytes, round " << round;
            if (bytes > 0) std::memset(block.get(), 0xA5, bytes);
        }
    }
}

// Its pages filled as it is made, or later on another thread. The address
// sanitizer is the check: a block shorter than asked fails the write to its end.
TEST(LargeBlocks, ABlockToFillTakesItsBytesToTheLast) {
    for (const auto pages : {Platform::LargeBlockPages::Now, Platform::LargeBlockPages::Later}) {
        for (const std::size_t bytes : {std::size_t{1}, Platform::kLargeBlockBytes, (std::size_t{3} << 20) + 5}) {
            LargeBlock block(static_cast<unsigned char*>(Platform::AllocateLargeBlock(bytes, pages)), &std::free);
            ASSERT_NE(block, nullptr);
            if (pages == Platform::LargeBlockPages::Later)
                std::thread([&] { Platform::FillLargeBlockPages(block.get(), bytes); }).join();
            std::memset(block.get(), 0x5A, bytes);
            EXPECT_EQ(block.get()[bytes - 1], 0x5A);
        }
    }
}
