#pragma once
// The rows and fields of a sheet as the spreadsheet program writes it as
// text: tabs between the fields, a row ending at LF, CR LF or a CR that ends
// the text, and a field that holds a tab, a line break or a double quote
// quoted, its quotes doubled. Read a block at a time and only as far as the
// reader's bounds: the fields past them are passed over, never held, so
// what a sheet costs is what its reader keeps.
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// The first `rows` rows and, in each, the first `columns` fields.
struct SheetBounds {
    int rows = 0;
    int columns = 0;
};

// The rows read (at most the bound) and the most fields of one (likewise).
struct SheetShape {
    int rows = 0;
    int columns = 0;
};

// A field within the bounds: row and column from 0, the field as written
// (quotes and all); the text lives until the call returns.
using SheetFieldSink = std::function<void(int row, int column, std::string_view field)>;

class SheetFieldReader {
public:
    SheetFieldReader(SheetBounds bounds, SheetFieldSink sink);

    // The next piece of the text, cut anywhere.
    void Feed(std::string_view piece);
    // After the last piece: what stays open ends.
    SheetShape Finish();
    // The bound of rows is reached: the rest of the text does not matter.
    bool Done() const { return row_ >= bounds_.rows; }

private:
    // Reads the fields held whole; at the end of the text every field is.
    void ReadFields(bool atEnd);
    // The end of the field at the front, or npos while more text is needed.
    std::size_t FieldEnd(bool atEnd);
    std::size_t RawFieldEnd(std::size_t from, bool atEnd) const;
    void EndRow();

    SheetBounds bounds_;
    SheetFieldSink sink_;
    // The text not yet read: its field starts at front_.
    std::string held_;
    std::size_t front_ = 0;
    // How far the search for the front field's end got (from the field's
    // start), to go on from there; and whether it looks for a closing quote.
    bool searching_ = false;
    std::size_t searched_ = 0;
    bool quotedSearch_ = false;
    int row_ = 0;
    int column_ = 0;
    SheetShape shape_;
};

// The whole text at once.
SheetShape ReadSheetFields(std::string_view text, SheetBounds bounds, const SheetFieldSink& sink);

// A native file a block at a time; false, with the system's reason in
// *error, when it cannot be read.
bool ReadSheetFileFields(const std::string& nativePath, SheetBounds bounds, const SheetFieldSink& sink,
                         SheetShape& shape, std::string* error = nullptr);

}  // namespace Platform
