#include "cadreader/import/RecordLine.h"

#include <fmt/format.h>

#include <iterator>

namespace QzRdCad {

int ImportRecordCount = 0;

namespace {

constexpr char kNoName[] = "====";
constexpr std::size_t kWriteChunk = 1 << 16;

// The name as one field of the line.
std::string_view FieldText(std::string_view name, std::string& scratch) {
    if (name.empty()) return kNoName;
    if (name.find_first_of(" \t\r\n") == std::string_view::npos) return name;
    scratch.assign(name);
    for (char& c : scratch)
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') c = '_';
    return scratch;
}

}  // namespace

void AppendRecordLine(std::string& out, const ImportRecord& r, int nameWidth) {
    std::string name, contents;
    fmt::format_to(std::back_inserter(out), "{:7.1f} {:7.1f} {:7.1f} {:7.1f} {:5d} {:5d} {:>{}} {:>{}} {:2d}\r\n",
                   r.X, r.Y, r.Length, r.Width, r.Net, r.Layer, FieldText(r.Name, name), nameWidth,
                   FieldText(r.Contents, contents), nameWidth, r.Shape);
}

bool RecordFile::Open(const AnsiString& path) {
    pending_.clear();
    return out_.Begin(path);
}

void RecordFile::Write(const ImportRecord& record, int nameWidth) {
    AppendRecordLine(pending_, record, nameWidth);
    ++ImportRecordCount;
    if (pending_.size() >= kWriteChunk) {
        out_.Write(pending_);
        pending_.clear();
    }
}

bool RecordFile::Close() {
    out_.Write(pending_);
    pending_.clear();
    return out_.Commit();
}

}  // namespace QzRdCad
