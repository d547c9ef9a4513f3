/*
 * Turns one block of parsed symbols into deflate bits. The BlockCoder constructor counts the
 * symbols, builds a Huffman tree each for literals with lengths and for distances, then a third
 * for sending the code lengths of those two, and adds up what the block costs with its own codes
 * and with the fixed ones. Write then sends the symbols with the cheaper set. The order matters:
 * the third tree counts what the first two produced, and Write walks their lengths again exactly
 * as they were counted. The fixed codes and lookup tables are built once and shared by all blocks.
 */
#include "platform/graphics/DeflateBlocks.h"

#include <algorithm>

namespace Platform::Graphics::Deflate {

namespace {

using Tree = BlockCoder::Tree;

constexpr int kLiterals = 256;
constexpr int kEndOfBlock = 256;
// Literals and lengths use only 286 codes, but the last two still count among the 8-bit fixed
// codes: without them the 9-bit codes would start at 396 instead of 400.
constexpr int kFixedLiteralCodes = 288;
constexpr int kMaxBits = 15;
// A length of this code is sent in 3 bits, so it cannot exceed 7.
constexpr int kMaxLengthBits = 7;
constexpr int kRepeatLength3To6 = 16;
constexpr int kRepeatZero3To10 = 17;
constexpr int kRepeatZero11To138 = 18;
constexpr unsigned kFixedBlock = 1;
constexpr unsigned kDynamicBlock = 2;

constexpr int kExtraLengthBits[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kExtraDistanceBits[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int kExtraCodeLengthBits[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
// The order in which the code lengths' own lengths are sent.
constexpr unsigned char kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Huffman codes go out from their highest bit, while BitWriter sends the lowest bit first. So 110
// is stored as 011.
unsigned Reversed(unsigned code, int length) {
    unsigned result = 0;
    for (int i = 0; i < length; ++i, code >>= 1) result = (result << 1) | (code & 1u);
    return result;
}

// Each code's bits, reversed for sending, from the codes' lengths.
void MakeCodes(const std::uint16_t* lengths, std::uint16_t* codes, int maxCode, const int (&countOfLength)[kMaxBits + 1]) {
    // next[bits] is the first code of each length, and codes of one length then count up in symbol
    // order. Lengths 2, 1, 3, 3 give the codes 10, 0, 110, 111. countOfLength[0] must be zero, or
    // all the codes shift.
    unsigned next[kMaxBits + 1] = {};
    unsigned code = 0;
    for (int bits = 1; bits <= kMaxBits; ++bits) {
        code = (code + static_cast<unsigned>(countOfLength[bits - 1])) << 1;
        next[bits] = code;
    }
    for (int n = 0; n <= maxCode; ++n) {
        const int length = lengths[n];
        if (length == 0) continue;
        codes[n] = static_cast<std::uint16_t>(Reversed(next[length]++, length));
    }
}

// The fixed codes and the tables from lengths and distances to their codes.
struct Tables {
    unsigned char lengthCode[256] = {};
    int lengthBase[29] = {};
    // The first 256 entries are indexed by distance minus one, the rest by that value divided by
    // 128.
    unsigned char distanceCode[512] = {};
    int distanceBase[30] = {};
    std::uint16_t fixedLiteralLength[kFixedLiteralCodes] = {};
    std::uint16_t fixedLiteralCode[kFixedLiteralCodes] = {};
    std::uint16_t fixedDistanceLength[30] = {};
    std::uint16_t fixedDistanceCode[30] = {};

    Tables() {
        int length = 0;
        int code = 0;
        // Codes 0 to 27 fill all 256 entries, so the last entry, for length 258, is first given
        // code 27 and then overwritten with 28.
        for (; code < 28; ++code) {
            lengthBase[code] = length;
            for (int n = 0; n < (1 << kExtraLengthBits[code]); ++n) lengthCode[length++] = static_cast<unsigned char>(code);
        }
        // A match of 258 has a code of its own.
        lengthCode[length - 1] = static_cast<unsigned char>(code);
        int distance = 0;
        for (code = 0; code < 16; ++code) {
            distanceBase[code] = distance;
            for (int n = 0; n < (1 << kExtraDistanceBits[code]); ++n)
                distanceCode[distance++] = static_cast<unsigned char>(code);
        }
        // From code 16 on, each code spans a multiple of 128 distances, so counting goes on in
        // units of 128. It starts at 256 >> 7 = 2; the two entries skipped in the upper half are
        // never looked up.
        distance >>= 7;
        for (; code < 30; ++code) {
            distanceBase[code] = distance << 7;
            for (int n = 0; n < (1 << (kExtraDistanceBits[code] - 7)); ++n)
                distanceCode[256 + distance++] = static_cast<unsigned char>(code);
        }
        int countOfLength[kMaxBits + 1] = {};
        for (int n = 0; n < kFixedLiteralCodes; ++n) {
            fixedLiteralLength[n] = n < 144 ? 8 : n < 256 ? 9 : n < 280 ? 7 : 8;
            ++countOfLength[fixedLiteralLength[n]];
        }
        MakeCodes(fixedLiteralLength, fixedLiteralCode, kFixedLiteralCodes - 1, countOfLength);
        for (int n = 0; n < 30; ++n) {
            fixedDistanceLength[n] = 5;
            fixedDistanceCode[n] = static_cast<std::uint16_t>(Reversed(static_cast<unsigned>(n), 5));
        }
    }

    // Distance 300 arrives as 299: 299 >> 7 is 2, entry 258 holds code 16, whose base is 256,
    // which leaves 43 for the 7 extra bits.
    int DistanceCode(unsigned distanceLessOne) const {
        return distanceLessOne < 256 ? distanceCode[distanceLessOne] : distanceCode[256 + (distanceLessOne >> 7)];
    }
};

const Tables& TheTables() {
    // Built on the first call, which the language makes safe between threads, and only read
    // afterwards.
    static const Tables tables;
    return tables;
}

// What a tree is built from, and the sums that decide a block's kind.
struct TreeKind {
    const std::uint16_t* fixedLengths;  // null for the code lengths' code
    const int* extraBits;
    // The first symbol that can have extra bits; extraBits is indexed from here.
    int extraBase;
    // The number of leaves, and so also the index of the first inner node.
    int elements;
    int maxLength;
};

// Costs in bits without the 3-bit block header. The literal and distance trees add to the same
// sums; the third tree adds to optimal alone.
struct Sums {
    std::uint64_t optimal = 0;
    std::uint64_t fixed = 0;
};

// A node of lower frequency, or of equal frequency and no greater depth.
bool Smaller(const Tree& tree, int n, int m, const unsigned char* depth) {
    // The tie rule decides which of several equally short codes comes out, so changing it would
    // break the bit-for-bit match with zlib.
    return tree.freq[n] < tree.freq[m] || (tree.freq[n] == tree.freq[m] && depth[n] <= depth[m]);
}

struct Heap {
    // The heap counts from 1, the children of k being 2k and 2k + 1. It shrinks at the low end
    // while the sorted nodes grow down from the high end of the same array.
    int node[Tree::kNodes] = {};
    int size = 0;
    int top = Tree::kNodes;  // nodes taken off, sorted by frequency, fill from the end
    unsigned char depth[Tree::kNodes] = {};

    // Expects both subtrees below k to be heaps already.
    void SiftDown(const Tree& tree, int k) {
        const int v = node[k];
        int j = k << 1;
        while (j <= size) {
            if (j < size && Smaller(tree, node[j + 1], node[j], depth)) ++j;
            if (Smaller(tree, v, node[j], depth)) break;
            node[k] = node[j];
            k = j;
            j <<= 1;
        }
        node[k] = v;
    }
};

// Each node's length, limited to the kind's longest; the sums grow by the
// bits the leaves take.
void MakeLengths(Tree& tree, const TreeKind& kind, Heap& heap, int (&countOfLength)[kMaxBits + 1], Sums& sums) {
    for (int& count : countOfLength) count = 0;
    // The root comes first in the sorted nodes and parents come before their children, so one pass
    // forward finds each parent's length already set.
    tree.len[heap.node[heap.top]] = 0;
    int overflow = 0;
    int h = heap.top + 1;
    for (; h < Tree::kNodes; ++h) {
        const int n = heap.node[h];
        int bits = tree.len[tree.dad[n]] + 1;
        // Inner nodes that are too deep count as overflow too, and their children are then cut to
        // the limit in turn.
        if (bits > kind.maxLength) bits = kind.maxLength, ++overflow;
        tree.len[n] = static_cast<std::uint16_t>(bits);
        if (n > tree.maxCode) continue;
        ++countOfLength[bits];
        const int extra = n >= kind.extraBase ? kind.extraBits[n - kind.extraBase] : 0;
        const std::uint64_t f = tree.freq[n];
        sums.optimal += f * static_cast<unsigned>(bits + extra);
        if (kind.fixedLengths) sums.fixed += f * static_cast<unsigned>(kind.fixedLengths[n] + extra);
    }
    if (overflow == 0) return;
    // Cutting lengths made the code claim more space than there is. Each round moves a shorter
    // leaf one level down and puts an overlong one beside it, which keeps the number of leaves and
    // frees one code of the longest length.
    do {
        int bits = kind.maxLength - 1;
        while (countOfLength[bits] == 0) --bits;
        --countOfLength[bits];
        countOfLength[bits + 1] += 2;
        --countOfLength[kind.maxLength];
        overflow -= 2;
    } while (overflow > 0);
    // Hands the corrected counts back out from the end of the sorted nodes, so the rarest leaves
    // get the longest codes.
    for (int bits = kind.maxLength; bits != 0; --bits) {
        int n = countOfLength[bits];
        while (n != 0) {
            const int m = heap.node[--h];
            if (m > tree.maxCode) continue;
            if (tree.len[m] != bits) {
                // A leaf that gets shorter makes the difference wrap around, and the unsigned
                // addition still comes out right.
                sums.optimal += (static_cast<std::uint64_t>(bits) - tree.len[m]) * tree.freq[m];
                tree.len[m] = static_cast<std::uint16_t>(bits);
            }
            --n;
        }
    }
}

void BuildTree(Tree& tree, const TreeKind& kind, Sums& sums) {
    Heap heap;
    int maxCode = -1;
    for (int n = 0; n < kind.elements; ++n) {
        if (tree.freq[n] != 0) {
            heap.node[++heap.size] = maxCode = n;
            heap.depth[n] = 0;
        } else {
            tree.len[n] = 0;
        }
    }
    // At least two codes, so that every code takes at least one bit.
    while (heap.size < 2) {
        const int node = heap.node[++heap.size] = maxCode < 2 ? ++maxCode : 0;
        tree.freq[node] = 1;
        heap.depth[node] = 0;
        // The added symbol never occurs in the block, so the bits MakeLengths will count for it
        // are taken off beforehand. The sums may wrap below zero until then.
        sums.optimal -= 1;
        if (kind.fixedLengths) sums.fixed -= kind.fixedLengths[node];
    }
    tree.maxCode = maxCode;
    for (int n = heap.size / 2; n >= 1; --n) heap.SiftDown(tree, n);
    int node = kind.elements;
    do {
        // Joins the two rarest nodes. The new node takes the second one's place at the root, so
        // one sift is enough.
        const int n = heap.node[1];
        heap.node[1] = heap.node[heap.size--];
        heap.SiftDown(tree, 1);
        const int m = heap.node[1];
        heap.node[--heap.top] = n;
        heap.node[--heap.top] = m;
        // The sum has to fit 16 bits; a block of kBlockSymbols symbols and its end reaches 16384.
        tree.freq[node] = static_cast<std::uint16_t>(tree.freq[n] + tree.freq[m]);
        heap.depth[node] = static_cast<unsigned char>(std::max(heap.depth[n], heap.depth[m]) + 1);
        tree.dad[n] = tree.dad[m] = static_cast<std::uint16_t>(node);
        heap.node[1] = node++;
        heap.SiftDown(tree, 1);
    } while (heap.size >= 2);
    heap.node[--heap.top] = heap.node[1];
    int countOfLength[kMaxBits + 1];
    MakeLengths(tree, kind, heap, countOfLength, sums);
    MakeCodes(tree.len, tree.code, tree.maxCode, countOfLength);
}

// Calls put(symbol, extra, extraBits) for each symbol of the code lengths'
// code that sends a tree's lengths: runs of a length or of zeros are sent
// as repeats. The tree's length after maxCode is its guard.
template <class Put>
void ForEachLengthSymbol(const Tree& tree, int maxCode, Put put) {
    int previous = -1;
    int next = tree.len[0];
    int count = 0;
    // A new length is sent once and then repeated 3 to 6 times, hence runs of 4 to 7; a length
    // just sent needs only the repeat. Nine 5s go out as 5, a repeat of 6, then 5 and 5.
    int most = 7, least = 4;
    if (next == 0) most = 138, least = 3;
    for (int n = 0; n <= maxCode; ++n) {
        const int current = next;
        next = tree.len[n + 1];
        if (++count < most && current == next) continue;
        if (count < least) {
            do put(current, 0, 0);
            while (--count != 0);
        } else if (current != 0) {
            if (current != previous) {
                put(current, 0, 0);
                --count;
            }
            put(kRepeatLength3To6, count - 3, 2);
        } else if (count <= 10) {
            put(kRepeatZero3To10, count - 3, 3);
        } else {
            put(kRepeatZero11To138, count - 11, 7);
        }
        count = 0;
        previous = current;
        if (next == 0) most = 138, least = 3;
        else if (current == next) most = 6, least = 3;
        else most = 7, least = 4;
    }
}

void CountLengthSymbols(Tree& tree, int maxCode, Tree& lengths) {
    // No length equals the guard, so the last run ends at maxCode. It must stay in place for
    // Write, which walks the lengths again.
    tree.len[maxCode + 1] = 0xffff;  // the guard
    ForEachLengthSymbol(tree, maxCode, [&lengths](int symbol, int, int) { ++lengths.freq[symbol]; });
}

}  // namespace

BlockCoder::BlockCoder(const std::uint32_t* symbols, std::size_t count, std::uint64_t inputBytes)
    : symbols_(symbols), count_(count) {
    const Tables& tables = TheTables();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t s = symbols[i];
        if (!IsMatch(s)) {
            ++literals_.freq[s];
            continue;
        }
        ++literals_.freq[tables.lengthCode[s & 0xffu] + kLiterals + 1];
        ++distances_.freq[tables.DistanceCode(((s >> 8) & 0xffffu) - 1)];
    }
    // This also puts maxCode at 256 or more, so the count less 257 that Write sends is never
    // negative.
    literals_.freq[kEndOfBlock] = 1;

    Sums sums;
    BuildTree(literals_, {tables.fixedLiteralLength, kExtraLengthBits, kLiterals + 1, kLiteralCodes, kMaxBits}, sums);
    BuildTree(distances_, {tables.fixedDistanceLength, kExtraDistanceBits, 0, kDistanceCodes, kMaxBits}, sums);
    CountLengthSymbols(literals_, literals_.maxCode, lengths_);
    CountLengthSymbols(distances_, distances_.maxCode, lengths_);
    BuildTree(lengths_, {nullptr, kExtraCodeLengthBits, 0, kLengthCodes, kMaxLengthBits}, sums);
    // Zero lengths at the end of the sending order are left out, but at least four are sent, since
    // the count goes out less 4.
    for (lastLengthCode_ = kLengthCodes - 1; lastLengthCode_ >= 3; --lastLengthCode_)
        if (lengths_.len[kCodeLengthOrder[lastLengthCode_]] != 0) break;
    sums.optimal += 3 * (static_cast<std::uint64_t>(lastLengthCode_) + 1) + 5 + 5 + 4;

    optimalBits_ = sums.optimal;
    fixedBits_ = sums.fixed;
    // Adds the 3 header bits and rounds up to bytes: 100 bits take 13.
    const std::uint64_t optimalBytes = (optimalBits_ + 3 + 7) >> 3;
    const std::uint64_t fixedBytes = (fixedBits_ + 3 + 7) >> 3;
    const std::uint64_t chosenBytes = std::min(optimalBytes, fixedBytes);
    // The 4 bytes are a stored block's length and its complement.
    stored_ = inputBytes + 4 <= chosenBytes;
    // Bytes are compared, not bits, and a tie goes to the fixed codes: 96 bits against 101 are 13
    // bytes each.
    dynamic_ = fixedBytes > optimalBytes;
}

void BlockCoder::WriteTreeLengths(BitWriter& out, const Tree& tree, int maxCode) const {
    ForEachLengthSymbol(tree, maxCode, [&](int symbol, int extra, int extraBits) {
        out.Put(lengths_.code[symbol], lengths_.len[symbol]);
        if (extraBits != 0) out.Put(static_cast<std::uint32_t>(extra), static_cast<unsigned>(extraBits));
    });
}

void BlockCoder::Write(BitWriter& writer, bool last) const {
    // A writer of its own, which stays in registers: the bytes written
    // could be the writer's as far as the compiler knows.
    BitWriter out = writer;
    const Tables& tables = TheTables();
    const std::uint16_t* literalCode = tables.fixedLiteralCode;
    const std::uint16_t* literalLength = tables.fixedLiteralLength;
    const std::uint16_t* distanceCode = tables.fixedDistanceCode;
    const std::uint16_t* distanceLength = tables.fixedDistanceLength;
    // The last-block flag takes the lowest bit and the kind the two above it.
    out.Put(((dynamic_ ? kDynamicBlock : kFixedBlock) << 1) + (last ? 1u : 0u), 3);
    if (dynamic_) {
        const int literalCount = literals_.maxCode + 1;
        const int distanceCount = distances_.maxCode + 1;
        out.Put(static_cast<std::uint32_t>(literalCount - 257), 5);
        out.Put(static_cast<std::uint32_t>(distanceCount - 1), 5);
        out.Put(static_cast<std::uint32_t>(lastLengthCode_ + 1 - 4), 4);
        for (int rank = 0; rank <= lastLengthCode_; ++rank) out.Put(lengths_.len[kCodeLengthOrder[rank]], 3);
        WriteTreeLengths(out, literals_, literals_.maxCode);
        WriteTreeLengths(out, distances_, distances_.maxCode);
        literalCode = literals_.code;
        literalLength = literals_.len;
        distanceCode = distances_.code;
        distanceLength = distances_.len;
    }
    for (std::size_t i = 0; i < count_; ++i) {
        const std::uint32_t s = symbols_[i];
        if (!IsMatch(s)) {
            out.Put(literalCode[s], literalLength[s]);
            continue;
        }
        // A match's four fields go out in one call.
        const unsigned lengthLessThree = s & 0xffu;
        const int code = tables.lengthCode[lengthLessThree];
        const int lengthExtra = kExtraLengthBits[code];
        const unsigned distanceLessOne = ((s >> 8) & 0xffffu) - 1;
        const int dcode = tables.DistanceCode(distanceLessOne);
        const int distanceExtra = kExtraDistanceBits[dcode];
        // At most 15 + 5 + 15 + 13 = 48 bits gather here, within the 56 that Put takes.
        std::uint64_t bits = literalCode[code + kLiterals + 1];
        unsigned count = literalLength[code + kLiterals + 1];
        // (A match of 258 has no extra bits, and its code no base.)
        bits |= std::uint64_t{(lengthLessThree - static_cast<unsigned>(tables.lengthBase[code])) &
                              ((1u << lengthExtra) - 1)}
                << count;
        count += static_cast<unsigned>(lengthExtra);
        bits |= std::uint64_t{distanceCode[dcode]} << count;
        count += distanceLength[dcode];
        bits |= std::uint64_t{distanceLessOne - static_cast<unsigned>(tables.distanceBase[dcode])} << count;
        count += static_cast<unsigned>(distanceExtra);
        out.Put(bits, count);
    }
    out.Put(literalCode[kEndOfBlock], literalLength[kEndOfBlock]);
    // Hands position and pending bits back, so the next block can go on in the middle of a byte.
    writer = out;
}

}  // namespace Platform::Graphics::Deflate
