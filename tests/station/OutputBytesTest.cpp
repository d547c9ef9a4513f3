// The word writers of the testers' binary files: byte order, the low bits of
// a value too wide for its word, and a word stored past the bytes written;
// the readers of little-endian words.
#include "station/output/OutputBytes.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using namespace OutputBytes;

TEST(OutputBytes, WordsAreWrittenInTheirByteOrderWithTheLowBitsOfTheValue) {
    struct Case {
        const char* what;
        void (*append)(std::string&, std::uint32_t);
        void (*store)(std::string&, std::size_t, std::uint32_t);   // null: no writer stores this word
        std::uint32_t value;
        std::string bytes;
    };
    const Case cases[] = {
        {"little 16", AppendLittle16, StoreLittle16, 0x1234, "\x34\x12"},
        {"little 16 of a wider value", AppendLittle16, StoreLittle16, 0xABCD8765, "\x65\x87"},
        {"little 16 of -1", AppendLittle16, StoreLittle16, static_cast<std::uint32_t>(-1), "\xFF\xFF"},
        {"little 32", AppendLittle32, StoreLittle32, 0x12345678, "\x78\x56\x34\x12"},
        {"big 16", AppendBig16, nullptr, 0x1234, "\x12\x34"},
        {"big 16 of a wider value", AppendBig16, nullptr, 0x00010550, "\x05\x50"},
        {"big 32", AppendBig32, nullptr, 0x12345678, "\x12\x34\x56\x78"},
        {"big 32 of 0xC0", AppendBig32, nullptr, 0xC0, std::string("\0\0\0\xC0", 4)},
    };
    for (const Case& c : cases) {
        std::string appended = "head";
        c.append(appended, c.value);
        EXPECT_EQ(appended, "head" + c.bytes) << c.what;
        if (!c.store) continue;

        // Stored over the middle of bytes already written, touching no other.
        std::string stored = "<" + std::string(c.bytes.size(), '.') + ">";
        c.store(stored, 1, c.value);
        EXPECT_EQ(stored, "<" + c.bytes + ">") << c.what;

        std::string tooShort(c.bytes.size() - 1, '.');
        EXPECT_THROW(c.store(tooShort, 0, c.value), std::out_of_range) << c.what;
        EXPECT_THROW(c.store(stored, stored.size() - 1, c.value), std::out_of_range) << c.what;
        EXPECT_THROW(c.store(stored, std::string::npos, c.value), std::out_of_range) << c.what;
    }
}

TEST(OutputBytes, LittleWordsAreReadBackUnsignedAndNeverPastTheEnd) {
    const std::string bytes("\x78\x56\x34\x12\xFF\xFE", 6);
    EXPECT_EQ(Little16At(bytes, 0), 0x5678u);
    EXPECT_EQ(Little16At(bytes, 4), 0xFEFFu);
    EXPECT_EQ(Little32At(bytes, 0), 0x12345678u);
    EXPECT_EQ(Little32At(bytes, 2), 0xFEFF1234u);
    EXPECT_THROW(Little16At(bytes, 5), std::out_of_range);
    EXPECT_THROW(Little32At(bytes, 3), std::out_of_range);
    EXPECT_THROW(Little16At(bytes, std::string::npos), std::out_of_range);
}

}  // namespace
