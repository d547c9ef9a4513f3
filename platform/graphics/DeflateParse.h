#pragma once
// The parse of zlib 1.2's fastest level (deflate_fast: a hash of three
// bytes, at most four candidates a position, a match of up to four bytes
// entered whole), made again so that parts of the input can be parsed side
// by side and joined where their parses meet.
#include "platform/graphics/DeflateFastest.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Graphics::Deflate {

constexpr std::uint32_t kWindow = 32768;
// zlib looks no further back than this: its window less the look-ahead it keeps.
constexpr std::uint32_t kMaxDistance = kWindow - 262;

// A parse's symbols in chunks that never move: the first given, the others
// mapped as they are needed and given back with the store, so that neither
// a copy on growth nor the heap holds the memory of a picture's parse.
class SymbolChunks {
public:
    static constexpr std::size_t kChunk = 32768;

    // Thrown when the chunks the parses may take between them are taken:
    // the input hardly compresses, and zlib itself does no worse.
    struct Exhausted {};

    // `first` holds the first chunk; `left` counts the chunks all parses may
    // still take.
    SymbolChunks(std::uint32_t* first, std::atomic<std::ptrdiff_t>* left) : chunks_{first}, left_(left) {}
    ~SymbolChunks();
    SymbolChunks(const SymbolChunks&) = delete;
    SymbolChunks& operator=(const SymbolChunks&) = delete;

    void Add(std::uint32_t symbol) {
        if (size_ == chunks_.size() * kChunk) Grow();
        chunks_.back()[size_ % kChunk] = symbol;
        ++size_;
    }
    std::uint32_t operator[](std::size_t i) const { return chunks_[i / kChunk][i % kChunk]; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The `count` symbols from `from`: where they lie when in one chunk,
    // else copied to `scratch`.
    const std::uint32_t* Read(std::size_t from, std::size_t count, std::uint32_t* scratch) const;

private:
    void Grow();

    std::vector<std::uint32_t*> chunks_;
    std::atomic<std::ptrdiff_t>* left_;
    std::size_t size_ = 0;
};

class FastestParser {
public:
    // The words of the tables a parser works in: the first kWindow of them
    // zero to begin with.
    static constexpr std::size_t kTableWords = std::size_t{kWindow} + std::size_t{kWindow} / 2;
    // The bytes of input it holds at once.
    static constexpr std::size_t kWindowBytes = 2 * std::size_t{kWindow};
    // Its tables, its window and its first chunk of symbols.
    static constexpr std::size_t kWorkWords = kTableWords + kWindowBytes / 4 + SymbolChunks::kChunk;

    // Parses the input (of `size` bytes) from `start` with nothing seen
    // before it, as zlib does at the start of a stream; the symbols of the
    // tokens that start at or after `keepFrom` are kept, in chunks counted
    // down in `chunksLeft`. It works in `memory` (kWorkWords words), the
    // first kWindow of them zero; the zlib check is taken of the bytes from
    // `keepFrom` to `checkTo`.
    FastestParser(std::unique_ptr<DeflateInput> input, std::uint32_t size, std::uint32_t start, std::uint32_t keepFrom,
                  std::uint32_t checkTo, std::uint32_t* memory, std::atomic<std::ptrdiff_t>* chunksLeft);
    FastestParser(const FastestParser&) = delete;
    FastestParser& operator=(const FastestParser&) = delete;

    // Parses on until a token would start at or after `until` or the data ends.
    void ParseUntil(std::uint32_t until);
    // Where the next token starts.
    std::uint32_t Position() const { return position_; }
    // Where the first kept symbol starts.
    std::uint32_t FirstKept() const { return firstKept_; }
    const SymbolChunks& Symbols() const { return symbols_; }
    // Positions where zlib's own choice depends on when it moved its window,
    // which depends on how its input came in: this parse cannot tell there.
    const std::vector<std::uint32_t>& Undecided() const { return undecided_; }
    // zlib's check of the bytes from keepFrom to checkTo, once parsed past them.
    std::uint32_t Check() const { return check_; }

private:
    // Makes sure the window holds the bytes a token at `at` looks at.
    void Fill(std::uint32_t at);
    const unsigned char* At(std::uint32_t position) const { return window_ + (position - base_); }
    std::uint32_t Insert(std::uint32_t at);
    // The position entered before `at` under its hash, or 0.
    std::uint32_t Before(std::uint32_t at) const;
    unsigned LongestMatch(std::uint32_t at, std::uint32_t candidate, std::uint32_t ahead, std::uint32_t* from) const;

    std::unique_ptr<DeflateInput> input_;
    std::uint32_t size_;
    std::uint32_t position_;
    std::uint32_t keepFrom_;
    std::uint32_t firstKept_;
    // The latest position entered under each hash (0 is none), and for each
    // position how far back the one entered before it under the same hash
    // is (0 when none or further than any match reaches).
    std::uint32_t* head_;
    std::uint16_t* back_;
    // The input from base_ to read_, from where the oldest candidate may be on.
    unsigned char* window_;
    std::uint32_t base_;
    std::uint32_t read_;
    std::uint32_t checkTo_;
    std::uint32_t check_;
    SymbolChunks symbols_;
    std::vector<std::uint32_t> undecided_;
};

}  // namespace Platform::Graphics::Deflate
