#pragma once
// How the point file readers walk over a file's bytes: lines taken whole
// whatever their length, words between white space, whole integers, and
// little-endian numbers of fixed-size records.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/TextWindow.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace TextAps {

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A reading position in a file: lines and words are taken from it in turn.
// The file is read through a sliding window (Platform::TextWindow), so that
// memory does not grow with it; what a line or word gives stays valid until
// the next read.
class Scanner {
public:
    Scanner() = default;
    // The bytes given, as if read from a file; they must outlive the scanner.
    explicit Scanner(std::string_view bytes) { window_.View(bytes); }
    // False when the file cannot be opened.
    bool Open(const AnsiString& path) { return window_.Open(path); }

    // The next line without its LF or CR LF; false at the end of the file. A
    // last line without a line end is still a line.
    bool NextLine(std::string_view& line) {
        if (window_.AtEnd()) return false;
        bool ended = false;
        line = window_.RestOfLine(ended);
        if (ended && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }

    // The next word between white space (line ends count as white space);
    // nothing at the end of the file.
    std::optional<std::string_view> NextWord() {
        std::string_view word;
        if (!window_.NextWord(word)) return std::nullopt;
        return word;
    }

    std::size_t Position() const { return static_cast<std::size_t>(window_.Position()); }
    void MoveTo(std::size_t at) { window_.MoveTo(static_cast<std::int64_t>(at)); }
    // A read of the file failed part-way.
    bool Failed() const { return window_.Failed(); }

private:
    Platform::TextWindow window_;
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
