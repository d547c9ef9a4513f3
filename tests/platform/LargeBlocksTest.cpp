// Large blocks: mapped in huge pages, zeroed, kept a while for reuse; any
// other pointer freed through them goes to free.
#include "platform/graphics/Bitmap.h"
#include "platform/system/LargeBlocks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <gtest/gtest.h>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

bool AllZero(const void* block, std::size_t bytes) {
    const auto* b = static_cast<const unsigned char*>(block);
    return std::all_of(b, b + bytes, [](unsigned char c) { return c == 0; });
}

}  // namespace

TEST(LargeBlocks, AMappedBlockStartsOnAHugePageAndComesBackZeroedForTheNextOfItsSize) {
    const std::size_t bytes = 5 * (std::size_t{1} << 20) + 123;
    void* block = Platform::MapLargeBlock(bytes);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kHugePage, 0u);
    EXPECT_TRUE(AllZero(block, bytes));
    std::memset(block, 0xA5, bytes);
    Platform::FreeLargeBlock(block);

    // Kept after the free: the same memory, zeroed again.
    void* again = Platform::MapLargeBlock(bytes);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, block);
    EXPECT_TRUE(AllZero(again, bytes));
    // Another size never gets it.
    void* other = Platform::MapLargeBlock(bytes + kHugePage);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, again);
    Platform::FreeLargeBlock(other);
    Platform::FreeLargeBlock(again);
}

TEST(LargeBlocks, BlocksOfEverySizeComeZeroedAndHeapBlocksAndNullAreFreedAsTheHeapFreesThem) {
    Platform::FreeLargeBlock(nullptr);
    // The sanitizer builds report a heap block given to munmap or freed twice.
    Platform::FreeLargeBlock(std::calloc(1, 64));
    void* small = Platform::AllocateLargeBlock(1000);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(AllZero(small, 1000));
    Platform::FreeLargeBlock(small);
    // Of a few hundred kilobytes (mapped outside the sanitizer builds): zeroed,
    // also when it comes again after a free.
    const std::size_t mid = std::size_t{300} << 10;
    for (int round = 0; round < 2; ++round) {
        void* block = Platform::AllocateLargeBlock(mid);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(AllZero(block, mid)) << round;
        std::memset(block, 0x5A, mid);
        Platform::FreeLargeBlock(block);
    }
    void* large = Platform::AllocateLargeBlock(3 * kHugePage);
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(AllZero(large, 3 * kHugePage));
    Platform::FreeLargeBlock(large);
    EXPECT_EQ(Platform::MapLargeBlock(0), nullptr);
}

// A block under a huge page (a small picture, a point set) comes and goes
// without touching what is kept: the next picture of a kept size gets its
// memory back.
TEST(LargeBlocks, SmallerBlocksLeaveTheKeptOnesAlone) {
    const std::size_t picture = 5 * (std::size_t{1} << 20);
    void* kept = Platform::MapLargeBlock(picture, Platform::BlockContents::Unset);
    ASSERT_NE(kept, nullptr);
    std::memset(kept, 0xA5, picture);
    Platform::FreeLargeBlock(kept);
    for (const std::size_t small : {std::size_t{200} << 10, std::size_t{1} << 20}) {
        void* block = Platform::AllocateLargeBlock(small);
        ASSERT_NE(block, nullptr);
        EXPECT_NE(block, kept);
        EXPECT_TRUE(AllZero(block, small));
        Platform::FreeLargeBlock(block);
    }
    // Its bytes are still there: the kept block, not a fresh mapping at the
    // same address.
    auto* again = static_cast<unsigned char*>(Platform::MapLargeBlock(picture, Platform::BlockContents::Unset));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again[0], 0xA5);
    EXPECT_EQ(again[picture - 1], 0xA5);
    Platform::FreeLargeBlock(again);
}

TEST(LargeBlocks, ABoardSizedBitmapsPixelsGoWithItsLastCopy) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(1920, 1080);
    bitmap->Canvas->Pixels[1919][1079] = clRed;
    TBitmap copy;
    copy.Assign(bitmap.get());
    bitmap.reset();
    EXPECT_EQ(copy.Canvas->Pixels[1919][1079], clRed);
    EXPECT_EQ(copy.Canvas->Pixels[0][0], clWhite);
}
