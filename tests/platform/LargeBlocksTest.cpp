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

// A block just under a huge page is mapped as a whole one, but it is no
// picture: it is given back at its free, not kept for a picture of that
// size, whose memory would be its old bytes. (A sanitizer build takes it
// from the heap; the picture is then fresh all the same.)
TEST(LargeBlocks, ABlockRoundedUpToAHugePageIsGivenBackNotKept) {
    // Held meanwhile, this takes whatever earlier tests left kept.
    void* holding = Platform::MapLargeBlock(16 * kHugePage);
    ASSERT_NE(holding, nullptr);
    const std::size_t nearlyHuge = kHugePage / 10 * 9;
    auto* block = static_cast<unsigned char*>(Platform::AllocateLargeBlock(nearlyHuge, Platform::BlockContents::Unset));
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xA5, nearlyHuge);
    Platform::FreeLargeBlock(block);
    auto* picture = static_cast<unsigned char*>(Platform::MapLargeBlock(kHugePage, Platform::BlockContents::Unset));
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture[0], 0xA5);
    EXPECT_NE(picture[nearlyHuge - 1], 0xA5);
    Platform::FreeLargeBlock(picture);
    Platform::FreeLargeBlock(holding);
}

// A block of a size nothing kept has takes the whole huge pages of the
// largest kept block that fit, moved to its start with their bytes; the rest
// of it is fresh. What the kept block has beyond them stays kept when it
// holds a whole huge page. Asked zeroed, no kept byte shows.
TEST(LargeBlocks, ABlockOfAnotherSizeTakesTheKeptBlocksWholeHugePages) {
    using Platform::BlockContents;
    constexpr std::size_t kMB = std::size_t{1} << 20;
    auto map = [](std::size_t bytes, BlockContents contents) {
        auto* block = static_cast<unsigned char*>(Platform::MapLargeBlock(bytes, contents));
        EXPECT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kHugePage, 0u);
        return block;
    };
    auto holds = [](const unsigned char* from, std::size_t bytes, unsigned char value) {
        return std::all_of(from, from + bytes, [value](unsigned char b) { return b == value; });
    };

    // Larger than any block the other tests leave kept: the largest.
    const std::size_t twelve = 12 * kMB + 123;
    unsigned char* old = map(twelve, BlockContents::Unset);
    std::memset(old, 0xA5, twelve);
    Platform::FreeLargeBlock(old);

    // Larger: the kept block's six whole huge pages, then fresh pages.
    const std::size_t sixteen = 16 * kMB + (300 << 10);
    unsigned char* grown = map(sixteen, BlockContents::Unset);
    EXPECT_TRUE(holds(grown, 6 * kHugePage, 0xA5));
    EXPECT_TRUE(AllZero(grown + 6 * kHugePage, sixteen - 6 * kHugePage));
    std::memset(grown, 0x5A, sixteen);
    Platform::FreeLargeBlock(grown);

    // Smaller: one huge page of it; the rest stays kept...
    unsigned char* shrunk = map(3 * kMB, BlockContents::Unset);
    EXPECT_TRUE(holds(shrunk, kHugePage, 0x5A));
    EXPECT_TRUE(AllZero(shrunk + kHugePage, 3 * kMB - kHugePage));
    // ...and the next block of another size takes two huge pages of that.
    const std::size_t five = 5 * kMB + 123;
    unsigned char* next = map(five, BlockContents::Unset);
    EXPECT_TRUE(holds(next, 2 * kHugePage, 0x5A));
    EXPECT_TRUE(AllZero(next + 2 * kHugePage, five - 2 * kHugePage));
    Platform::FreeLargeBlock(next);
    Platform::FreeLargeBlock(shrunk);

    unsigned char* zeroed = map(sixteen + kHugePage, BlockContents::Zeroed);
    EXPECT_TRUE(AllZero(zeroed, sixteen + kHugePage));
    Platform::FreeLargeBlock(zeroed);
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
