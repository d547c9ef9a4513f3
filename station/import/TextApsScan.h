#pragma once
// How the point file readers walk over a file's bytes: lines taken whole
// whatever their length, words between white space, whole integers, and
// little-endian numbers of fixed-size records.
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace TextAps {

inline bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A reading position in a file: lines and words are taken from it in turn.
class Scanner {
public:
    explicit Scanner(std::string_view bytes) : bytes_(bytes) {}

    // The next line without its LF or CR LF; false at the end of the file. A
    // last line without a line end is still a line.
    bool NextLine(std::string_view& line) {
        if (at_ >= bytes_.size()) return false;
        const std::size_t end = bytes_.find('\n', at_);
        const std::size_t stop = end == std::string_view::npos ? bytes_.size() : end;
        line = bytes_.substr(at_, stop - at_);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        at_ = end == std::string_view::npos ? bytes_.size() : end + 1;
        return true;
    }

    // The next word between white space (line ends count as white space);
    // nothing at the end of the file.
    std::optional<std::string_view> NextWord() {
        while (at_ < bytes_.size() && IsWhiteSpace(bytes_[at_])) ++at_;
        const std::size_t start = at_;
        while (at_ < bytes_.size() && !IsWhiteSpace(bytes_[at_])) ++at_;
        if (at_ == start) return std::nullopt;
        return bytes_.substr(start, at_ - start);
    }

    std::size_t Position() const { return at_; }
    void MoveTo(std::size_t at) { at_ = at < bytes_.size() ? at : bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// A word that is a whole decimal integer of 32 bits with an optional sign.
std::optional<std::int32_t> WholeInteger(std::string_view word);

// Little-endian numbers at a byte offset the caller has checked.
static_assert(std::endian::native == std::endian::little, "the point files are little-endian");
inline std::int16_t Int16At(std::string_view bytes, std::size_t at) {
    std::uint16_t v = 0;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return static_cast<std::int16_t>(v);
}
inline std::int32_t Int32At(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return static_cast<std::int32_t>(v);
}

// Whole records of `size` bytes from `start`; a record cut off by the end of
// the file is not one.
inline std::size_t WholeRecords(std::string_view bytes, std::size_t start, std::size_t size) {
    return bytes.size() > start ? (bytes.size() - start) / size : 0;
}

}  // namespace TextAps
