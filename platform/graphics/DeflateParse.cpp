#include "platform/graphics/DeflateParse.h"

#include "platform/graphics/DeflateBlocks.h"
#include "platform/system/LargeBlocks.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include <zlib.h>

namespace Platform::Graphics::Deflate {

namespace {

// zlib's memory level 8: a hash of 15 bits over three bytes.
constexpr std::uint32_t kHashMask = kWindow - 1;
constexpr std::uint32_t kWindowMask = kWindow - 1;
// Level 1: four candidates at most, a match of eight bytes is taken at
// once, and the positions inside a match of up to four are entered too.
constexpr int kMostCandidates = 4;
constexpr unsigned kNiceLength = 8;
constexpr unsigned kLongestEntered = 4;

std::uint32_t HashAt(const unsigned char* at) {
    return ((std::uint32_t{at[0]} << 10) ^ (std::uint32_t{at[1]} << 5) ^ at[2]) & kHashMask;
}

// The bytes after a token's start it may look at: the longest match, and
// the rest of a word read at once.
constexpr std::uint32_t kLookAhead = kMaxMatch + 8;

// How many bytes from the start `a` and `b` have in common, up to `most`;
// nothing past `a + most` is read.
unsigned CommonLength(const unsigned char* a, const unsigned char* b, unsigned most) {
    unsigned n = 0;
    for (; n + 8 <= most; n += 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) return n + static_cast<unsigned>(std::countr_zero(x ^ y) >> 3);
    }
    while (n < most && a[n] == b[n]) ++n;
    return n;
}

}  // namespace

SymbolChunks::~SymbolChunks() {
    for (std::size_t i = 1; i < chunks_.size(); ++i) FreeLargeBlock(chunks_[i]);
}

void SymbolChunks::Grow() {
    if (left_->fetch_sub(1, std::memory_order_relaxed) <= 0) throw Exhausted{};
    // A chunk is large enough to be mapped apart from the heap.
    auto* chunk = static_cast<std::uint32_t*>(AllocatePassingBlock(kChunk * sizeof(std::uint32_t), BlockContents::Unset));
    if (!chunk) throw std::bad_alloc();
    try {
        chunks_.push_back(chunk);
    } catch (...) {
        FreeLargeBlock(chunk);
        throw;
    }
}

const std::uint32_t* SymbolChunks::Read(std::size_t from, std::size_t count, std::uint32_t* scratch) const {
    if (count == 0) return scratch;
    if (from / kChunk == (from + count - 1) / kChunk) return chunks_[from / kChunk] + from % kChunk;
    for (std::size_t copied = 0; copied < count;) {
        const std::size_t at = from + copied;
        const std::size_t take = std::min(count - copied, kChunk - at % kChunk);
        std::copy_n(chunks_[at / kChunk] + at % kChunk, take, scratch + copied);
        copied += take;
    }
    return scratch;
}

FastestParser::FastestParser(std::unique_ptr<DeflateInput> input, std::uint32_t size, std::uint32_t start,
                             std::uint32_t keepFrom, std::uint32_t checkTo, std::uint32_t* memory,
                             std::atomic<std::ptrdiff_t>* chunksLeft)
    : input_(std::move(input)),
      size_(size),
      position_(start),
      keepFrom_(keepFrom),
      firstKept_(size),
      head_(memory),
      back_(reinterpret_cast<std::uint16_t*>(memory + kWindow)),
      window_(reinterpret_cast<unsigned char*>(memory + kTableWords)),
      base_(start),
      read_(start),
      checkTo_(checkTo),
      check_(static_cast<std::uint32_t>(adler32(0L, Z_NULL, 0))),
      symbols_(memory + kTableWords + kWindowBytes / 4, chunksLeft) {}

void FastestParser::Fill(std::uint32_t at) {
    const std::uint32_t wanted = std::min<std::uint64_t>(size_, std::uint64_t{at} + kLookAhead);
    if (read_ >= wanted) return;
    // The oldest candidate is a window back: what is older goes, as zlib
    // slides its own window.
    if (wanted - base_ > kWindowBytes) {
        const std::uint32_t keep = at - kWindow;
        std::memmove(window_, window_ + (keep - base_), read_ - keep);
        base_ = keep;
    }
    const std::uint32_t end = std::min<std::uint64_t>(size_, std::uint64_t{base_} + kWindowBytes);
    unsigned char* to = window_ + (read_ - base_);
    input_->Read(read_, end - read_, to);
    if (read_ < checkTo_ && end > keepFrom_) {
        const std::uint32_t from = std::max(read_, keepFrom_);
        const std::uint32_t until = std::min(end, checkTo_);
        check_ = static_cast<std::uint32_t>(adler32_z(check_, to + (from - read_), until - from));
    }
    read_ = end;
}

std::uint32_t FastestParser::Before(std::uint32_t at) const {
    const std::uint16_t back = back_[at & kWindowMask];
    return back == 0 ? 0 : at - back;
}

std::uint32_t FastestParser::Insert(std::uint32_t at) {
    const std::uint32_t hash = HashAt(At(at));
    const std::uint32_t before = head_[hash];
    back_[at & kWindowMask] = before != 0 && at - before <= kMaxDistance ? static_cast<std::uint16_t>(at - before) : 0;
    // Position 0 enters as none: zlib's first byte is never matched.
    head_[hash] = at;
    return before;
}

unsigned FastestParser::LongestMatch(std::uint32_t at, std::uint32_t candidate, std::uint32_t ahead,
                                     std::uint32_t* from) const {
    const unsigned char* scan = At(at);
    unsigned best = kMinMatch - 1;
    const unsigned nice = std::min<std::uint32_t>(kNiceLength, ahead);
    const unsigned most = std::min<std::uint32_t>(kMaxMatch, ahead);
    const std::uint32_t limit = at > kMaxDistance ? at - kMaxDistance : 0;
    int left = kMostCandidates;
    do {
        const unsigned char* match = At(candidate);
        if (match[best] != scan[best] || match[best - 1] != scan[best - 1] || match[0] != scan[0] ||
            match[1] != scan[1])
            continue;
        const unsigned length = CommonLength(scan, match, most);
        if (length > best) {
            *from = candidate;
            best = length;
            if (length >= nice) break;
        }
    } while ((candidate = Before(candidate)) > limit && --left != 0);
    return best;
}

void FastestParser::ParseUntil(std::uint32_t until) {
    const std::uint32_t end = std::min(until, size_);
    std::uint32_t at = position_;
    while (at < end) {
        Fill(at);
        const std::uint32_t ahead = size_ - at;
        const std::uint32_t candidate = ahead >= kMinMatch ? Insert(at) : 0;
        unsigned length = 0;
        std::uint32_t from = 0;
        if (candidate != 0 && at - candidate <= kMaxDistance) {
            // zlib has moved its window by here or not, as its input came:
            // if it has, this candidate is its position 0, which is none.
            if (at - candidate == kMaxDistance && candidate % kWindow == 0 && at >= keepFrom_)
                undecided_.push_back(at);
            length = LongestMatch(at, candidate, ahead, &from);
        }
        std::uint32_t symbol = 0;
        if (length >= kMinMatch) {
            symbol = MatchSymbol(length, at - from);
            if (length <= kLongestEntered && ahead - length >= kMinMatch)
                for (unsigned i = 1; i < length; ++i) Insert(at + i);
        } else {
            symbol = LiteralSymbol(*At(at));
            length = 1;
        }
        if (at >= keepFrom_) {
            if (symbols_.empty()) firstKept_ = at;
            symbols_.Add(symbol);
        }
        at += length;
    }
    position_ = at;
}

}  // namespace Platform::Graphics::Deflate
