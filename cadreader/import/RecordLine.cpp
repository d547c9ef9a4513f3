#include "cadreader/import/RecordLine.h"

#include "cadreader/import/ConsoleLines.h"

#include <fmt/compile.h>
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

// The name right-aligned in the field, as "%16s" writes it: never cut.
void AppendName(fmt::memory_buffer& out, std::string_view name, int width) {
    for (int pad = width - static_cast<int>(name.size()); pad > 0; --pad) out.push_back(' ');
    out.append(name);
}

// The format is compiled once: a reader writes a line per record, and
// parsing the format each time would cost more than the numbers.
void FormatRecordLine(fmt::memory_buffer& out, const ImportRecord& r, int nameWidth) {
    std::string name, contents;
    fmt::format_to(std::back_inserter(out), FMT_COMPILE("{:7.1f} {:7.1f} {:7.1f} {:7.1f} {:5d} {:5d} "), r.X, r.Y,
                   r.Length, r.Width, r.Net, r.Layer);
    AppendName(out, FieldText(r.Name, name), nameWidth);
    out.push_back(' ');
    AppendName(out, FieldText(r.Contents, contents), nameWidth);
    fmt::format_to(std::back_inserter(out), FMT_COMPILE(" {:2d}\r\n"), r.Shape);
}

}  // namespace

void AppendRecordLine(std::string& out, const ImportRecord& record, int nameWidth) {
    fmt::memory_buffer line;
    FormatRecordLine(line, record, nameWidth);
    out.append(line.data(), line.size());
}

namespace {

// The caller's box says only that the conversion failed: the console names
// the file that could not be written, and why.
bool NotWritten(const Platform::AtomicFileWriter& out) {
    WriteConsoleLine("Cannot write " + out.Target() + " (" + out.Error() + ")");
    return false;
}

}  // namespace

bool RecordFile::Open(const AnsiString& path) {
    pending_.clear();
    return out_.Begin(path) || NotWritten(out_);
}

void RecordFile::Write(const ImportRecord& record, int nameWidth) {
    FormatRecordLine(pending_, record, nameWidth);
    ++ImportRecordCount;
    if (pending_.size() >= kWriteChunk) {
        out_.Write(pending_.data(), pending_.size());
        pending_.clear();
    }
}

bool RecordFile::Close() {
    out_.Write(pending_.data(), pending_.size());
    pending_.clear();
    return out_.Commit() || NotWritten(out_);
}

}  // namespace QzRdCad
