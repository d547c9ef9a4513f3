#pragma once
// The intermediate point text: importers and the pad export write the points
// they find as lines of text, one conversion turns them into a working point
// file. Parts form (which 1): "X Y X2 Y2 net side name1 name2 pad"; APS form
// (any other which): "X Y X2 Y2 net side shape rotation halfW halfH". Fields
// are read as a stream of blank-separated tokens, line ends counting as blanks.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/TextWindow.h"
#include "records/BoardRecords.h"

#include <cstdint>

#include <string_view>
#include <vector>

namespace PointText {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

// The points of a text one at a time, numbered from 0 as channels. Reading
// stops at the end of the text or at the first point that is not complete:
// a partial point is never turned into a record. A file is read as its
// points are taken.
class PointReader {
public:
    explicit PointReader(int which) : which_(which) {}
    bool Open(const AnsiString& path) { return text_.Open(path); }
    // The text given, which must outlive the reader.
    void View(std::string_view text) { text_.View(text); }
    bool Next(POINT_DATA& p);
    // A read of the file failed part-way.
    bool Failed() const { return text_.Failed(); }

private:
    int which_;
    Platform::TextWindow text_;
    std::int32_t count_ = 0;
};

// All the points of a text.
std::vector<POINT_DATA> ParsePoints(std::string_view text, int which);

// The header the conversion writes in front of `count` records: version,
// record count, lowest channel 0 and highest count - 1; box and the rest zero.
POINT_FILE_HEADER HeaderFor(int count);

// Writers mark a missing name with "===" (some with "===="): a name holding
// it is no name.
bool IsNoName(std::string_view name);

}  // namespace PointText
