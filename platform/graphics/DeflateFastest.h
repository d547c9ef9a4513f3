#pragma once
// zlib streams exactly as zlib 1.2 writes them at its fastest level (window
// of 32 KB, memory level 8, the whole input given before the end), worked
// out by several threads: parts of the input are parsed side by side, each
// taken from where its parse meets the one before it, and the blocks are
// coded side by side. The files it makes are those zlib made before, byte
// for byte.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Graphics {

// Where a part's parse reads the input: made for each part, so that each
// can make its bytes as it goes (a picture's rows filtered on the way).
class DeflateInput {
public:
    virtual ~DeflateInput() = default;
    // Writes the `count` bytes from `from` to `out`; called with `from`
    // rising, each byte once.
    virtual void Read(std::uint32_t from, std::uint32_t count, unsigned char* out) = 0;
};
using DeflateInputMaker = std::function<std::unique_ptr<DeflateInput>()>;

// The zlib stream (header, data and check) of `size` bytes, in up to
// `parts` parts at once; nothing when the input hardly compresses (more
// than a symbol for four bytes), when zlib would write a block as it stands,
// or when its parse depends on how its input came in, which this does not
// follow (the caller then deflates with zlib itself). The inputs are made here,
// on the calling thread.
std::optional<std::string> DeflateAsZlibFastest(std::uint32_t size, const DeflateInputMaker& makeInput, int parts);

}  // namespace Platform::Graphics
