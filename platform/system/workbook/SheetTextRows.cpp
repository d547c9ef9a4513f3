#include "platform/system/workbook/SheetTextRows.h"

#include "platform/system/files/Files.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

constexpr char kQuote = '"';
constexpr char kTab = '\t';
constexpr char kLineFeed = '\n';
constexpr char kReturn = '\r';
constexpr std::string_view kFieldEnds{"\t\n\r"};
// The text is read and held in pieces of this size at most.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

}  // namespace

SheetFieldReader::SheetFieldReader(SheetBounds bounds, SheetFieldSink sink)
    : bounds_(bounds), sink_(std::move(sink)) {}

void SheetFieldReader::Feed(std::string_view piece) {
    if (Done()) return;
    // What was read goes; the front field's search keeps its place, which
    // is counted from the field's start.
    held_.erase(0, front_);
    front_ = 0;
    held_.append(piece);
    ReadFields(false);
}

SheetShape SheetFieldReader::Finish() {
    ReadFields(true);
    held_.clear();
    front_ = 0;
    return shape_;
}

// The end of a field read as it stands: the first tab or line end from
// `from`; a CR ends a line only before an LF or at the end of the text.
std::size_t SheetFieldReader::RawFieldEnd(std::size_t from, bool atEnd) const {
    const std::string_view text(held_);
    for (std::size_t at = text.find_first_of(kFieldEnds, from); at != std::string_view::npos;
         at = text.find_first_of(kFieldEnds, at + 1)) {
        if (text[at] != kReturn) return at;
        if (at + 1 < text.size()) {
            if (text[at + 1] == kLineFeed) return at;
        } else {
            return atEnd ? at : std::string_view::npos;
        }
    }
    return atEnd ? text.size() : std::string_view::npos;
}

std::size_t SheetFieldReader::FieldEnd(bool atEnd) {
    const std::string_view text(held_);
    if (!searching_) {
        searching_ = true;
        quotedSearch_ = text[front_] == kQuote;
        searched_ = quotedSearch_ ? 1 : 0;
    }
    // A field that starts with a quote runs to the quote that closes it,
    // doubled quotes inside; a quote that closes nothing (text follows it,
    // or none comes) leaves the field read as it stands.
    if (quotedSearch_) {
        std::size_t at = text.find(kQuote, front_ + searched_);
        while (at != std::string_view::npos) {
            if (at + 1 == text.size()) {
                if (atEnd) return at + 1;
                break;
            }
            if (text[at + 1] == kQuote) {
                at = text.find(kQuote, at + 2);
                continue;
            }
            const char next = text[at + 1];
            if (next == kTab || next == kLineFeed) return at + 1;
            if (next == kReturn) {
                if (at + 2 == text.size() && !atEnd) break;
                if (at + 2 == text.size() || text[at + 2] == kLineFeed) return at + 1;
            }
            quotedSearch_ = false;
            searched_ = 0;
            break;
        }
        if (quotedSearch_) {
            if (!atEnd) {
                // Goes on at the quote that could not be judged yet.
                searched_ = (at == std::string_view::npos ? text.size() : at) - front_;
                return std::string_view::npos;
            }
            quotedSearch_ = false;
            searched_ = 0;
        }
    }
    const std::size_t end = RawFieldEnd(front_ + searched_, atEnd);
    // Goes on where the search stopped, at a CR that ends the text so far.
    if (end == std::string_view::npos) searched_ = text.size() - front_ - (text.back() == kReturn ? 1 : 0);
    return end;
}

void SheetFieldReader::EndRow() {
    shape_.columns = std::max(shape_.columns, std::min(column_ + 1, bounds_.columns));
    shape_.rows = std::max(shape_.rows, row_ + 1);
    ++row_;
    column_ = 0;
}

void SheetFieldReader::ReadFields(bool atEnd) {
    while (!Done()) {
        if (front_ == held_.size()) {
            // A text that ends with a tab ends with an empty field.
            if (atEnd && column_ > 0) {
                if (column_ < bounds_.columns) sink_(row_, column_, {});
                EndRow();
            }
            return;
        }
        const std::size_t end = FieldEnd(atEnd);
        if (end == std::string_view::npos) return;
        if (column_ < bounds_.columns)
            sink_(row_, column_, std::string_view(held_).substr(front_, end - front_));
        searching_ = false;
        if (end == held_.size()) {
            front_ = end;
            EndRow();
        } else if (held_[end] == kTab) {
            front_ = end + 1;
            ++column_;
        } else {
            const bool crlf = held_[end] == kReturn && end + 1 < held_.size() && held_[end + 1] == kLineFeed;
            front_ = end + (crlf ? 2 : 1);
            EndRow();
        }
    }
}

SheetShape ReadSheetFields(std::string_view text, SheetBounds bounds, const SheetFieldSink& sink) {
    SheetFieldReader reader(bounds, sink);
    for (std::size_t at = 0; at < text.size() && !reader.Done(); at += kPieceBytes)
        reader.Feed(text.substr(at, kPieceBytes));
    return reader.Finish();
}

bool ReadSheetFileFields(const std::string& nativePath, SheetBounds bounds, const SheetFieldSink& sink,
                         SheetShape& shape, std::string* error) {
    File file;
    if (!file.OpenNative(nativePath, File::Access::Read)) {
        if (error) *error = file.Error();
        return false;
    }
    SheetFieldReader reader(bounds, sink);
    std::string piece(kPieceBytes, '\0');
    while (!reader.Done()) {
        const std::size_t got = file.Read(piece.data(), piece.size());
        if (!file.Error().empty()) {
            if (error) *error = file.Error();
            return false;
        }
        if (got == 0) break;
        reader.Feed(std::string_view(piece).substr(0, got));
    }
    shape = reader.Finish();
    return true;
}

}  // namespace Platform
