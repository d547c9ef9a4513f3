#pragma once
// Blocks of deflate data coded as zlib 1.2 codes them: the same trees from
// the same counts, the same choice between the fixed codes and a block's
// own, bit for bit. Symbols come from the parse of DeflateParse.h.
#include <cstddef>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Platform::Graphics::Deflate {

// A parsed symbol: a literal byte, or a match of 3 to 258 bytes at a
// distance of 1 to 32768 bytes.
constexpr std::uint32_t kMatchFlag = 0x80000000u;
constexpr unsigned kMinMatch = 3;
constexpr unsigned kMaxMatch = 258;
inline std::uint32_t LiteralSymbol(unsigned char byte) { return byte; }
inline std::uint32_t MatchSymbol(unsigned length, unsigned distance) {
    return kMatchFlag | (length - kMinMatch) | (distance << 8);
}
inline bool IsMatch(std::uint32_t symbol) { return (symbol & kMatchFlag) != 0; }
// The input bytes a symbol stands for.
inline unsigned InputLength(std::uint32_t symbol) { return IsMatch(symbol) ? (symbol & 0xffu) + kMinMatch : 1; }

// zlib ends a block once it holds this many symbols.
constexpr std::size_t kBlockSymbols = 16383;

// Bits written first to the lowest bit of each byte, as deflate wants;
// the first byte may start part of the way in (its lower bits left zero),
// for a block that follows another mid-byte. The bytes go to memory with
// room for 8 more than they fill.
class BitWriter {
    static_assert(std::endian::native == std::endian::little, "the bits are stored as a little-endian word");

public:
    BitWriter(unsigned char* out, unsigned startBit) : out_(out), count_(startBit) {}
    // Up to 56 bits at once. Eight bytes are stored every time, and the
    // whole bytes among them kept: no branch to mispredict.
    void Put(std::uint64_t bits, unsigned count) {
        pending_ |= bits << count_;
        count_ += count;
        std::memcpy(out_, &pending_, 8);
        const unsigned whole = count_ >> 3;
        out_ += whole;
        pending_ = whole == 8 ? 0 : pending_ >> (8 * whole);
        count_ &= 7;
    }
    // Writes what is pending, the last byte filled up with zero bits;
    // returns the end of what is written.
    unsigned char* Finish() {
        if (count_ > 0) *out_++ = static_cast<unsigned char>(pending_);
        count_ = 0;
        pending_ = 0;
        return out_;
    }

private:
    unsigned char* out_;
    std::uint64_t pending_ = 0;
    unsigned count_;
};

// One block's codes, worked out from its symbols as zlib does when it ends
// a block.
class BlockCoder {
public:
    // `symbols` (count of them) stand for `inputBytes` bytes of input.
    BlockCoder(const std::uint32_t* symbols, std::size_t count, std::uint64_t inputBytes);
    // Whether zlib would write the bytes as they stand, which is not done here.
    bool Stored() const { return stored_; }
    // The block's length in bits, its header included.
    std::uint64_t Bits() const { return 3 + (dynamic_ ? optimalBits_ : fixedBits_); }
    void Write(BitWriter& out, bool last) const;

    static constexpr int kLiteralCodes = 286;
    static constexpr int kDistanceCodes = 30;
    static constexpr int kLengthCodes = 19;

    // A tree as zlib keeps one while it builds it: leaves first, then the
    // inner nodes.
    struct Tree {
        static constexpr int kNodes = 2 * kLiteralCodes + 1;
        std::uint16_t freq[kNodes] = {};
        std::uint16_t code[kNodes] = {};
        std::uint16_t len[kNodes] = {};
        std::uint16_t dad[kNodes] = {};
        int maxCode = -1;
    };

private:
    void WriteTreeLengths(BitWriter& out, const Tree& tree, int maxCode) const;

    const std::uint32_t* symbols_;
    std::size_t count_;
    Tree literals_;
    Tree distances_;
    Tree lengths_;  // the code lengths' own code
    int lastLengthCode_ = 0;
    std::uint64_t optimalBits_ = 0;
    std::uint64_t fixedBits_ = 0;
    bool dynamic_ = false;
    bool stored_ = false;
};

}  // namespace Platform::Graphics::Deflate
