/*
 * Writes a benchmark text piece by piece, either as lines or joined into one line, and counts what
 * it wrote so that the format writers know when to stop. The count that matters is lines for one
 * shape and bytes for the other.
 */
#include "bench/ReaderInputs.h"

#include <stdexcept>

namespace ReaderInputs {

InputText::InputText(const std::string& path, Shape shape, std::size_t target) : shape_(shape), target_(target) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) throw std::runtime_error("cannot create " + path);
}

InputText::~InputText() {
    if (shape_ == Shape::OneLine) std::fputs("\r\n", file_);
    std::fclose(file_);
}

void InputText::Line(std::string_view text) {
    // The blank goes before a text and not after it, so the long line neither starts nor ends with
    // one.
    if (shape_ == Shape::OneLine && bytes_ > 0) {
        std::fputc(' ', file_);
        ++bytes_;
    }
    std::fwrite(text.data(), 1, text.size(), file_);
    bytes_ += text.size();
    ++lines_;
    if (shape_ == Shape::Lines) std::fputs("\r\n", file_);
}

bool InputText::FullTo(double share) const {
    const std::size_t reached = shape_ == Shape::Lines ? lines_ : bytes_;
    return static_cast<double>(reached) >= share * static_cast<double>(target_);
}

// Wraps a writer that takes no file index, and leaves shares empty, which means one file at the
// whole target.
Format OneFile(std::string name, std::string reader, std::string extension, void (*write)(InputText&)) {
    return {std::move(name), std::move(reader), {std::move(extension)},
            [write](InputText& text, std::size_t) { write(text); }};
}

}  // namespace ReaderInputs
