#pragma once
// The intermediate point text as the CAD readers write it: one point a line,
// "%7.1f %7.1f %7.1f %7.1f %5d %5d %16s %16s %2d" and CR LF (X, Y, pad half
// width and height in mils, net, layer 0 top or 1 bottom, name, contents,
// shape 2 through-hole or 0 surface). The work window splits the lines at
// blanks, so an empty name is written as "====" and a blank, tab or line
// break inside a name as "_".
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/AtomicFile.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace QzRdCad {

struct ImportRecord {
    float X = 0;
    float Y = 0;
    float Length = 0;   // pad half width
    float Width = 0;    // pad half height
    int Net = 0;
    int Layer = 0;
    std::string_view Name;
    std::string_view Contents;
    int Shape = 0;
};

inline constexpr int LayerTop = 0;
inline constexpr int LayerBottom = 1;
inline constexpr int ShapeSurface = 0;
inline constexpr int ShapeThroughHole = 2;

// The width the names are right-aligned in; the PADS part pass uses 18.
inline constexpr int RecordNameWidth = 16;
inline constexpr int PadsPartNameWidth = 18;

// Record lines written by the reader running now; each reader sets it to 0
// at its start.
extern int ImportRecordCount;

void AppendRecordLine(std::string& out, const ImportRecord& record, int nameWidth = RecordNameWidth);

// The output file of a reader, written whole or not at all: the lines reach
// the named file when Close succeeds.
class RecordFile {
public:
    bool Open(const AnsiString& path);
    // Adds 1 to ImportRecordCount.
    void Write(const ImportRecord& record, int nameWidth = RecordNameWidth);
    // False when the file could not be written whole; the old file then stays.
    bool Close();

private:
    Platform::AtomicFileWriter out_;
    fmt::memory_buffer pending_;
};

}  // namespace QzRdCad
