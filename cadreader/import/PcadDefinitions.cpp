#include "cadreader/import/PcadDefinitions.h"

#include "cadreader/import/ReaderText.h"
#include "cadreader/import/ReaderTokens.h"
#include "platform/system/text/Blanks.h"

#include <utility>

namespace QzRdCad {

namespace {

constexpr std::size_t kDefinitionKeyLimit = 18;

}  // namespace

std::string_view PcadDefinitionKey(std::string_view word) { return CutTo(CutAt(word, ".PRT"), kDefinitionKeyLimit); }

PcadDefinitions::PcadDefinitions(std::string text) : text_(std::move(text)) {
    for (std::size_t at = 0; at < text_.size();) {
        while (at < text_.size() && Platform::IsScanSpace(text_[at])) ++at;
        const std::size_t start = at;
        while (at < text_.size() && !Platform::IsScanSpace(text_[at])) ++at;
        if (at > start) words_.push_back(CutTo(std::string_view(text_).substr(start, at - start), kPcadWordLimit));
    }
    // Each table holds, word by word, where the next word of its kind is.
    const auto count = static_cast<std::uint32_t>(words_.size());
    nextPinOrEnd_.resize(words_.size());
    nextLocation_.resize(words_.size());
    std::uint32_t pinOrEnd = count, location = count;
    for (std::uint32_t at = count; at-- > 0;) {
        if (words_[at] == "{P" || words_[at] == "}") pinOrEnd = at;
        if (Holds(words_[at], "Ploc")) location = at;
        nextPinOrEnd_[at] = pinOrEnd;
        nextLocation_[at] = location;
    }
    // A search reads a word holding "{COMP_DEF", compares the word after it
    // and goes on after that one: the same walk finds the first of each name.
    for (std::size_t at = 0; at + 1 < words_.size(); ++at) {
        if (!Holds(words_[at], "{COMP_DEF")) continue;
        ++at;
        firstByName_.try_emplace(PcadDefinitionKey(words_[at]), at + 1);
    }
}

bool PcadDefinitions::Find(std::string_view name, std::size_t& at) const {
    const auto found = firstByName_.find(name);
    if (found == firstByName_.end()) return false;
    at = found->second;
    return true;
}

bool PcadDefinitions::Word(std::size_t& at, std::string_view& word) const {
    if (at >= words_.size()) return false;
    word = words_[at++];
    return true;
}

}  // namespace QzRdCad
