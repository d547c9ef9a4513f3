// Text inputs read in pieces of at most 119 characters (or the reader's own
// limit), with CR LF line ends read as line feeds, also where a line end
// falls between two blocks.
#include "ConverterTestSupport.h"

#include "converter/TextPieces.h"

namespace {

using ConverterTest::ConverterFixture;
using ConverterTest::Touch;

std::vector<std::string> Pieces(TextPieceReader& reader) {
    std::vector<std::string> pieces;
    std::string piece;
    while (reader.Next(piece)) pieces.push_back(piece);
    return pieces;
}

TEST_F(ConverterFixture, TextIsReadInPiecesOfAtMost119Characters) {
    const std::string long250(250, 'x');
    const std::string full(119, 'y');
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"317A\r\n378B\n999", {"317A\n", "378B\n", "999"}},
        {long250 + "\r\n", {std::string(119, 'x'), std::string(119, 'x'), std::string(12, 'x') + "\n"}},
        {full + "\r\nz", {full, "\n", "z"}},
        {"a\rb\r\r\n", {"a\rb\r\n"}},
        {"\n\n", {"\n", "\n"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        Touch("C:\\IN.TXT", c.text);
        TextPieceReader reader;
        ASSERT_TRUE(reader.Open("C:\\IN.TXT"));
        EXPECT_EQ(Pieces(reader), c.pieces) << c.text;
        ASSERT_TRUE(reader.Rewind());
        EXPECT_EQ(Pieces(reader), c.pieces) << "again: " << c.text;
    }
    TextPieceReader missing;
    EXPECT_FALSE(missing.Open("C:\\MISSING.TXT"));
}

TEST_F(ConverterFixture, AReaderMayTakeLongerPieces) {
    Touch("C:\\IN.TXT", std::string(300, 'x') + "\r\nshort\n");
    TextPieceReader reader(249);
    ASSERT_TRUE(reader.Open("C:\\IN.TXT"));
    EXPECT_EQ(Pieces(reader),
              (std::vector<std::string>{std::string(249, 'x'), std::string(51, 'x') + "\n", "short\n"}));
}

TEST_F(ConverterFixture, ALineEndBetweenTwoBlocksIsOneLineFeed) {
    // 65535 characters fill the first block but one: its CR ends the block.
    Touch("C:\\IN.TXT", std::string(65535, 'a') + "\r\nb\r\n");
    TextPieceReader reader;
    ASSERT_TRUE(reader.Open("C:\\IN.TXT"));
    const std::vector<std::string> pieces = Pieces(reader);
    ASSERT_EQ(pieces.size(), 65535u / 119 + 2);
    EXPECT_EQ(pieces[pieces.size() - 2], std::string(65535 % 119, 'a') + "\n");
    EXPECT_EQ(pieces.back(), "b\n");
}

}  // namespace
