#include "cadreader/import/PcadDefinitions.h"

#include "cadreader/import/ReaderText.h"
#include "cadreader/import/ReaderTokens.h"

namespace QzRdCad {

namespace {

constexpr std::size_t kDefinitionKeyLimit = 18;

}  // namespace

std::string_view PcadDefinitionKey(std::string_view word) { return CutTo(CutAt(word, ".PRT"), kDefinitionKeyLimit); }

PcadDefinitions::PcadDefinitions(std::string text) {
    text_.Assign(text);
    for (std::string_view word; text_.NextWord(word);) words_.push_back(CutTo(word, kPcadWordLimit));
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
