/*
 * Holds one script and one record for the library. Setting a script clears the record, so the
 * count and arguments a test reads belong to the calls made since then.
 */
#include "tests/support/RdCadStub.h"

#include "platform/system/files/Paths.h"

#include <fstream>
#include <iterator>

namespace {

RdCadStubCall recorded;
RdCadStubScript scripted;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void RdCadStubScript(const ::RdCadStubScript& script) {
    scripted = script;
    recorded = {};
}

[[gnu::visibility("default")]] const RdCadStubCall* RdCadStubRecord() { return &recorded; }

[[gnu::visibility("default")]] std::int32_t RdCad(const char* path, float maxX, float maxY, float minX, float minY,
                                                  const char* mode) {
    // The count adds up, while the fields below describe the latest call only.
    ++recorded.calls;
    recorded.path = path;
    recorded.maxX = maxX;
    recorded.maxY = maxY;
    recorded.minX = minX;
    recorded.minY = minY;
    recorded.mode = mode;
    const std::string native = Platform::NativePath(path);
    std::ifstream in(native, std::ios::binary);
    // Tells a missing file from an empty one, as both leave no bytes.
    recorded.partsFileFound = in.is_open();
    recorded.partsFileBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    in.close();
    // Comes after the read, because opening for writing truncates the file whose earlier bytes the
    // record keeps.
    if (scripted.writeParts) std::ofstream(native, std::ios::binary | std::ios::trunc) << scripted.newParts;
    return scripted.result;
}

}  // extern "C"
