/*
 * Checks four byte classes over all 256 byte values and three trims over a table of texts. The
 * expected classes are worked out from the byte's number. The trims widen from leading blanks, to
 * blanks at both ends, to blanks and controls at both ends.
 */
#include "platform/system/text/Blanks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The length is given because a view made from a plain literal would stop at the first NUL and be
// empty.
constexpr std::string_view kNulAround("\0 x \0", 5);

}  // namespace

TEST(Blanks, EveryByteFallsInTheClassesItsNameSays) {
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const char c = static_cast<char>(byte);
        const bool blank = byte == ' ' || byte == '\t';
        const bool scanSpace = blank || byte == '\r' || byte == '\n' || byte == '\v' || byte == '\f';
        // Compared as an int: where char is signed, 0xA0 as a char is negative and would pass for
        // a control.
        const bool blankOrControl = byte <= ' ';
        const bool blankControlOrDelete = blankOrControl || byte == 0x7F;
        EXPECT_EQ(Platform::IsBlank(c), blank) << byte;
        EXPECT_EQ(Platform::IsScanSpace(c), scanSpace) << byte;
        EXPECT_EQ(Platform::IsBlankOrControl(c), blankOrControl) << byte;
        EXPECT_EQ(Platform::IsBlankControlOrDelete(c), blankControlOrDelete) << byte;
    }
}

TEST(Blanks, TrimsCutOnlyTheirOwnBytesAtTheEnds) {
    struct Case {
        std::string_view text, leading, both, controls;
    };
    const Case cases[] = {
        {"", "", "", ""},
        {" \t \t", "", "", ""},
        {" \t x y ", "x y ", "x y", "x y"},
        {"\t word\t", "word\t", "word", "word"},
        {" a b\tc ", "a b\tc ", "a b\tc", "a b\tc"},
        {"\r\n x \r\n", "\r\n x \r\n", "\r\n x \r\n", "x"},
        {kNulAround, kNulAround, kNulAround, "x"},
        {"\xA0 x\xA0", "\xA0 x\xA0", "\xA0 x\xA0", "\xA0 x\xA0"},
        {" \x81\x40 ", "\x81\x40 ", "\x81\x40", "\x81\x40"},
        {"\x7F x\xFF", "\x7F x\xFF", "\x7F x\xFF", "\x7F x\xFF"},
        {"\v\f", "\v\f", "\v\f", ""},
    };
    for (const Case& c : cases) {
        const std::string shown(c.text);
        EXPECT_EQ(Platform::TrimLeadingBlanks(c.text), c.leading) << shown;
        EXPECT_EQ(Platform::TrimBlanks(c.text), c.both) << shown;
        EXPECT_EQ(Platform::TrimBlanksAndControls(c.text), c.controls) << shown;
    }
}
