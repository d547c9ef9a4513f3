#include "platform/graphics/DeflateFastest.h"

#include "platform/graphics/CanvasBands.h"
#include "platform/graphics/DeflateBlocks.h"
#include "platform/graphics/DeflateParse.h"
#include "platform/system/LargeBlocks.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include <zlib.h>

namespace Platform::Graphics {

namespace {

using namespace Deflate;

// A part's parse starts this far before the part with nothing seen, so that
// what it has entered by the part's start is mostly what the parse of
// everything before has.
constexpr std::uint32_t kWarmUp = kWindow;
// A part's parse goes on this far into the next, where the next's parse is
// to meet it and agree with it for a window's length.
constexpr std::uint32_t kOverlap = 2 * kWindow;
// No part is made smaller than this.
constexpr std::size_t kLeastPart = 256 * 1024;
// zlib's header for a window of 32 KB at the fastest level.
constexpr char kZlibHeader[] = {0x78, 0x01};

struct LargeBlockFree {
    void operator()(void* block) const { FreeLargeBlock(block); }
};
template <class T>
using LargeArray = std::unique_ptr<T[], LargeBlockFree>;

template <class T>
LargeArray<T> NewLargeArray(std::size_t count, BlockContents contents) {
    void* block = AllocatePassingBlock(std::max<std::size_t>(1, count) * sizeof(T), contents);
    if (!block) throw std::bad_alloc();
    return LargeArray<T>(static_cast<T*>(block));
}

// A walk over one parse's kept symbols; the parse goes on when the walk
// reaches its end before the data's.
struct Walk {
    FastestParser* parser;
    std::size_t index;
    std::uint32_t at;  // where the symbol at `index` starts

    std::uint32_t Symbol() const { return parser->Symbols()[index]; }
    bool AtEnd() const { return index == parser->Symbols().size(); }
    // False at the data's end.
    bool Step(std::uint32_t size) {
        if (AtEnd()) {
            if (parser->Position() >= size) return false;
            parser->ParseUntil(parser->Position() + kOverlap);
        }
        at += InputLength(Symbol());
        ++index;
        return true;
    }
};

// Where `next`'s parse meets `source`'s and agrees with it for the window's
// length after: from there on the two parses are the same, since every
// candidate either looks at is then one both have entered. The walks are
// moved to that place; false when they do not meet before `next` ends.
bool Meet(Walk& source, Walk& next, std::uint32_t size) {
    Walk a = source;
    Walk b = next;
    for (;;) {
        while (a.at != b.at) {
            if (a.at < b.at) {
                if (!a.Step(size)) return false;
            } else if (b.AtEnd() || !b.Step(size)) {
                return false;
            }
        }
        const Walk metA = a;
        const Walk metB = b;
        const std::uint64_t agreedTo = std::uint64_t{a.at} + kMaxDistance + 1;
        bool agree = true;
        while (a.at < agreedTo && a.at < size) {
            if (a.AtEnd() && a.parser->Position() < size) a.parser->ParseUntil(a.parser->Position() + kOverlap);
            if (b.AtEnd()) return false;
            if (a.Symbol() != b.Symbol()) {
                agree = false;
                break;
            }
            a.Step(size);
            b.Step(size);
        }
        if (agree) {
            source = metA;
            next = metB;
            return true;
        }
        if (!a.Step(size) || b.AtEnd() || !b.Step(size)) return false;
    }
}

struct Piece {
    FastestParser* parser;
    std::size_t first, end;     // symbols
    std::uint32_t from, until;  // input
};

// The parse of the whole input, joined from the parts' parses; nothing when
// a part of it that is used could not tell what zlib chooses.
std::optional<std::vector<Piece>> JoinedParse(std::deque<FastestParser>& parsers, std::uint32_t size) {
    std::vector<Piece> pieces;
    Walk source{&parsers[0], 0, 0};
    for (std::size_t k = 1; k < parsers.size(); ++k) {
        Walk next{&parsers[k], 0, parsers[k].FirstKept()};
        Walk met = source;
        if (!Meet(met, next, size)) continue;  // the source's parse carries on over this part
        pieces.push_back({source.parser, source.index, met.index, source.at, met.at});
        source = next;
    }
    if (source.parser->Position() < size) source.parser->ParseUntil(size);
    pieces.push_back({source.parser, source.index, source.parser->Symbols().size(), source.at, size});
    for (const Piece& piece : pieces)
        for (const std::uint32_t at : piece.parser->Undecided())
            if (at >= piece.from && at < piece.until) return std::nullopt;
    return pieces;
}

}  // namespace

std::optional<std::string> DeflateAsZlibFastest(std::uint32_t size, const DeflateInputMaker& makeInput, int parts) {
    if (size >= std::numeric_limits<std::uint32_t>::max() - kOverlap) return std::nullopt;
    const int count = static_cast<int>(std::clamp<std::size_t>(size / kLeastPart, 1, static_cast<std::size_t>(std::max(parts, 1))));

    // The parses' tables, windows and first symbols in one block: a page
    // fault costs more than what is written to a page, the more so on
    // several threads at once.
    const auto work = NewLargeArray<std::uint32_t>(FastestParser::kWorkWords * static_cast<std::size_t>(count),
                                                   BlockContents::Unset);
    // Symbols for a quarter of the input at most: more, and the input
    // hardly compresses; zlib then does it at no loss.
    std::atomic<std::ptrdiff_t> chunksLeft{static_cast<std::ptrdiff_t>(size / 4 / SymbolChunks::kChunk)};
    std::vector<std::uint32_t> firsts, ends;
    std::deque<FastestParser> parsers;
    for (int k = 0; k < count; ++k) {
        const auto first = static_cast<std::uint32_t>(std::uint64_t{size} * static_cast<unsigned>(k) / count);
        const auto end = static_cast<std::uint32_t>(std::uint64_t{size} * static_cast<unsigned>(k + 1) / count);
        std::uint32_t* memory = work.get() + FastestParser::kWorkWords * static_cast<std::size_t>(k);
        std::fill(memory, memory + kWindow, 0u);  // the heads: none entered yet
        parsers.emplace_back(makeInput(), size, k == 0 || first < kWarmUp ? 0 : first - kWarmUp, first, end, memory,
                             &chunksLeft);
        firsts.push_back(first);
        // A part's parse goes on into the next, to meet the next's parse there.
        ends.push_back(k + 1 < count ? std::min(size, end + kOverlap) : size);
    }
    std::optional<std::vector<Piece>> pieces;
    try {
        CanvasBands::RunEach(count, [&](int k) { parsers[static_cast<std::size_t>(k)].ParseUntil(ends[static_cast<std::size_t>(k)]); });
        pieces = JoinedParse(parsers, size);
    } catch (const SymbolChunks::Exhausted&) {
        return std::nullopt;
    }
    if (!pieces) return std::nullopt;

    // The joined parse is read where each piece's parse keeps it.
    struct Span {
        const SymbolChunks* symbols;
        std::size_t from;   // in the parse's symbols
        std::size_t first;  // of the whole
        std::size_t count;
    };
    std::vector<Span> spans;
    std::size_t total = 0;
    for (const Piece& piece : *pieces) {
        spans.push_back({&piece.parser->Symbols(), piece.first, total, piece.end - piece.first});
        total += piece.end - piece.first;
    }
    // The symbols from `from` on: where they lie when in one piece and
    // chunk, else copied into `scratch`.
    auto symbolsAt = [&spans](std::size_t from, std::size_t n, std::uint32_t* scratch) -> const std::uint32_t* {
        auto span = std::prev(std::upper_bound(spans.begin(), spans.end(), from,
                                               [](std::size_t at, const Span& s) { return at < s.first; }));
        if (from + n <= span->first + span->count)
            return span->symbols->Read(span->from + (from - span->first), n, scratch);
        for (std::size_t copied = 0; copied < n; ++span) {
            const std::size_t skip = from + copied - span->first;
            const std::size_t take = std::min(n - copied, span->count - skip);
            const std::uint32_t* read = span->symbols->Read(span->from + skip, take, scratch + copied);
            if (read != scratch + copied) std::copy_n(read, take, scratch + copied);
            copied += take;
        }
        return scratch;
    };

    // zlib ends a block when it is full, and the last when the input ends:
    // an empty one after a full one. Each block is coded twice, once for its
    // length, once to be written where the blocks before it end: its trees
    // take less time to make again than their memory takes to keep.
    const std::size_t blocks = total / kBlockSymbols + 1;
    const int groups = static_cast<int>(std::min<std::size_t>(blocks, static_cast<std::size_t>(count)));
    const auto scratch = NewLargeArray<std::uint32_t>(kBlockSymbols * static_cast<std::size_t>(groups), BlockContents::Unset);
    auto coderOf = [&](std::size_t b, int group) {
        const std::size_t from = b * kBlockSymbols;
        const std::size_t n = std::min(total - from, kBlockSymbols);
        const std::uint32_t* symbols = symbolsAt(from, n, scratch.get() + kBlockSymbols * static_cast<std::size_t>(group));
        std::uint64_t bytes = 0;
        for (std::size_t i = 0; i < n; ++i) bytes += InputLength(symbols[i]);
        return BlockCoder(symbols, n, bytes);
    };
    auto blocksOf = [&](int g) {
        return std::pair{blocks * static_cast<std::size_t>(g) / static_cast<std::size_t>(groups),
                         blocks * static_cast<std::size_t>(g + 1) / static_cast<std::size_t>(groups)};
    };
    std::vector<std::uint64_t> startBit(blocks + 1, 0);
    std::vector<char> stored(blocks, 0);
    CanvasBands::RunEach(groups, [&](int g) {
        const auto [first, end] = blocksOf(g);
        for (std::size_t b = first; b < end; ++b) {
            const BlockCoder coder = coderOf(b, g);
            stored[b] = coder.Stored();
            startBit[b + 1] = coder.Bits();
        }
    });
    for (std::size_t b = 0; b < blocks; ++b) {
        if (stored[b]) return std::nullopt;
        startBit[b + 1] += startBit[b];
    }

    // Each group of blocks is written apart, 8 bytes of room after each; a
    // group that starts mid-byte shares that byte with the one before.
    std::vector<std::size_t> roomAt(static_cast<std::size_t>(groups) + 1, 0);
    for (int g = 0; g < groups; ++g) {
        const auto [first, end] = blocksOf(g);
        roomAt[static_cast<std::size_t>(g) + 1] =
            roomAt[static_cast<std::size_t>(g)] + (startBit[end] - startBit[first] + 7) / 8 + 9;
    }
    const auto room = NewLargeArray<unsigned char>(roomAt.back(), BlockContents::Unset);
    std::vector<std::size_t> writtenTo(static_cast<std::size_t>(groups));
    CanvasBands::RunEach(groups, [&](int g) {
        const auto [first, end] = blocksOf(g);
        unsigned char* const out = room.get() + roomAt[static_cast<std::size_t>(g)];
        BitWriter writer(out, static_cast<unsigned>(startBit[first] % 8));
        for (std::size_t b = first; b < end; ++b) coderOf(b, g).Write(writer, b + 1 == blocks);
        writtenTo[static_cast<std::size_t>(g)] = static_cast<std::size_t>(writer.Finish() - out);
    });
    std::string stream(sizeof kZlibHeader + (startBit[blocks] + 7) / 8 + 4, '\0');
    std::copy(std::begin(kZlibHeader), std::end(kZlibHeader), stream.begin());
    for (int g = 0; g < groups; ++g) {
        const unsigned char* part = room.get() + roomAt[static_cast<std::size_t>(g)];
        const std::size_t at = sizeof kZlibHeader + startBit[blocksOf(g).first] / 8;
        for (std::size_t i = 0; i < writtenTo[static_cast<std::size_t>(g)]; ++i)
            stream[at + i] = static_cast<char>(stream[at + i] | part[i]);
    }
    uLong check = adler32(0L, Z_NULL, 0);
    for (std::size_t k = 0; k < parsers.size(); ++k)
        check = adler32_combine(check, parsers[k].Check(),
                                static_cast<z_off_t>((k + 1 < parsers.size() ? firsts[k + 1] : size) - firsts[k]));
    for (int shift = 24, at = static_cast<int>(stream.size()) - 4; shift >= 0; shift -= 8, ++at)
        stream[static_cast<std::size_t>(at)] = static_cast<char>(check >> shift);
    return stream;
}

}  // namespace Platform::Graphics
