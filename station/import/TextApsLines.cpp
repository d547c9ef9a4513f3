// The lines of the APS form as the point file readers write them: fixed
// round pad of 10 mils half size, in the C locale whatever the user's, with
// line feeds only (the text is the station's own and read back at once).
#include "platform/system/text/Format.h"
#include "station/import/TextApsFormats.h"
#include "station/import/TextApsScan.h"

#include <charconv>

namespace TextAps {

namespace {

constexpr int kRoundShape = 2;
constexpr int kRotation = 0;
constexpr int kPadHalfSize = 10;
// The lines gathered before they are handed to the file.
constexpr std::size_t kSinkBlock = 64 * 1024;

}  // namespace

void LineSink::Add(std::string_view line) {
    text_.append(line);
    if (file_ && text_.size() >= kSinkBlock) Flush();
}

bool LineSink::Flush() {
    if (file_ && !text_.empty()) {
        if (file_->Write(text_.data(), text_.size()) != text_.size()) failed_ = true;
        text_.clear();
    }
    return !failed_;
}

void AppendWholeLine(LineSink& text, std::int32_t x, std::int32_t y, std::int32_t x2, std::int32_t y2,
                     std::int32_t net, int side) {
    text.Add(Platform::Format("%d %d %d %d %d %d %d %d %d %d\n", x, y, x2, y2, net, side, kRoundShape, kRotation,
                              kPadHalfSize, kPadHalfSize)
                 .str());
}

void AppendFractionLine(LineSink& text, float x, float y, float x2, float y2, std::int32_t net, int side) {
    text.Add(Platform::Format("%f %f %f %f %d %d %d %d %d %d\n", x, y, x2, y2, net, side, kRoundShape, kRotation,
                              kPadHalfSize, kPadHalfSize)
                 .str());
}

std::optional<std::int32_t> WholeInteger(std::string_view word) {
    // from_chars takes no plus, so a plus is taken off before the digits.
    if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size() || word.empty()) return std::nullopt;
    return value;
}

}  // namespace TextAps
