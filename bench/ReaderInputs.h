#pragma once
// The inputs of the readers' size benchmark: for each reader of outside text
// files, a file of about a million lines, and the same kind of records
// written as one line of about 20 MB. Each format writes its head, records
// until the text is full, then its tail; the text decides how the lines end.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ReaderInputs {

enum class Shape {
    Lines,     // every line ended by CR LF, up to a number of lines
    OneLine,   // the lines joined by blanks into one line, up to a number of bytes
};

inline constexpr std::size_t kMillionLines = 1000000;
inline constexpr std::size_t kLongLineBytes = 20000000;

class InputText {
public:
    // `target` lines (Lines) or bytes (OneLine). Throws std::runtime_error
    // when the file cannot be created.
    InputText(const std::string& path, Shape shape, std::size_t target);
    ~InputText();
    InputText(const InputText&) = delete;
    InputText& operator=(const InputText&) = delete;

    void Line(std::string_view text);
    // The records have filled the text: the tail follows.
    bool Full() const { return (shape_ == Shape::Lines ? lines_ : bytes_) >= target_; }
    // A share of the target, for formats of two sections.
    bool FullTo(double share) const;
    Shape TextShape() const { return shape_; }

private:
    std::FILE* file_ = nullptr;
    Shape shape_;
    std::size_t target_;
    std::size_t lines_ = 0;
    std::size_t bytes_ = 0;
};

// One reader's input: the files it takes (ZUKEN, PROBOT and the pair
// formats take more than one) and how the benchmark runs it.
struct Format {
    std::string name;       // file name stem and the row of the table
    std::string reader;     // a CAD type of cad_import, or "filter N" of station_import
    std::vector<std::string> extensions;
    // Writes file `index` of the format.
    std::function<void(InputText& text, std::size_t index)> write;
    // The share of the target each file is written to; one file at the
    // whole target when empty.
    std::vector<double> shares = {};
};

// A format of one file, written whole by `write`.
Format OneFile(std::string name, std::string reader, std::string extension, void (*write)(InputText&));

std::vector<Format> CadFormats();
std::vector<Format> StationFormats();

}  // namespace ReaderInputs
