// The deflate of several threads against zlib itself: the same stream, byte
// for byte, whatever the input and however it is cut into parts.
#include "platform/graphics/DeflateFastest.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using Platform::Graphics::DeflateAsZlibFastest;
using Platform::Graphics::DeflateInput;

namespace {

// Reads from memory, checking that each part reads its bytes once, rising.
class MemoryInput : public DeflateInput {
public:
    explicit MemoryInput(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    void Read(std::uint32_t from, std::uint32_t count, unsigned char* out) override {
        EXPECT_TRUE(next_ == ~0u || from == next_) << "read from " << from << " after " << next_;
        ASSERT_LE(std::uint64_t{from} + count, bytes_.size());
        std::memcpy(out, bytes_.data() + from, count);
        next_ = from + count;
    }

private:
    const std::vector<unsigned char>& bytes_;
    std::uint32_t next_ = ~0u;
};

std::string ZlibFastest(const std::vector<unsigned char>& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, bytes.data(), static_cast<uLong>(bytes.size()), 1),
              Z_OK);
    out.resize(size);
    return out;
}

std::optional<std::string> Fastest(const std::vector<unsigned char>& bytes, int parts) {
    return DeflateAsZlibFastest(
        static_cast<std::uint32_t>(bytes.size()), [&bytes] { return std::make_unique<MemoryInput>(bytes); }, parts);
}

// Rows of a picture: long flat runs, edges, and now and then a busy stretch.
std::vector<unsigned char> PictureLike(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<unsigned char> bytes(size, 0);
    for (std::size_t at = 0; at < size;) {
        const std::size_t run = random() % 40000;
        at += run;
        const std::size_t busy = std::min<std::size_t>(size - std::min(at, size), random() % 3000);
        for (std::size_t i = 0; i < busy; ++i) bytes[at + i] = static_cast<unsigned char>(random() % 4 * 60);
        at += busy;
    }
    return bytes;
}

// Few letters: matches of three and four bytes everywhere.
std::vector<unsigned char> FewLetters(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<unsigned char> bytes(size);
    for (auto& b : bytes) b = static_cast<unsigned char>('a' + random() % 3);
    return bytes;
}

// Words and phrases repeated at all distances, as text is.
std::vector<unsigned char> TextLike(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    const char* words[] = {"board ", "net ", "test point ", "pin ", "short ", "open ", "layer ", "\r\n", "0", "12.5 "};
    std::vector<unsigned char> bytes;
    while (bytes.size() < size) {
        const char* w = words[random() % 10];
        bytes.insert(bytes.end(), w, w + std::strlen(w));
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace

TEST(DeflateFastest, WritesTheStreamZlibWritesForEveryKindOfInputAndCut) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"picture", PictureLike(3'000'000, 1)},
        {"picture, other seed", PictureLike(1'300'001, 2)},
        {"few letters", FewLetters(1'100'000, 3)},
        {"text", TextLike(2'000'000, 4)},
        {"one long run", std::vector<unsigned char>(2'000'000, 7)},
        {"small", TextLike(70'000, 5)},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        const std::string expected = ZlibFastest(c.bytes);
        for (const int parts : {1, 2, 3, 8}) {
            const std::optional<std::string> stream = Fastest(c.bytes, parts);
            ASSERT_TRUE(stream) << c.name << ", " << parts << " parts";
            EXPECT_TRUE(*stream == expected) << c.name << ", " << parts << " parts: " << stream->size() << " bytes against "
                                             << expected.size();
        }
    }
}

// What zlib stores as it stands is left to zlib.
TEST(DeflateFastest, LeavesBytesThatDoNotCompressToZlib) {
    std::mt19937 random(9);
    std::vector<unsigned char> noise(600'000);
    for (auto& b : noise) b = static_cast<unsigned char>(random());
    EXPECT_FALSE(Fastest(noise, 4));
}
