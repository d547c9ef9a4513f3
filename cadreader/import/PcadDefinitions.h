#pragma once
// The component definitions of a P-CAD file, as words, with an index of
// their names: an instance finds its definition at once and then reads the
// words that follow it, on into the definitions after it where a pin list
// runs past its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace QzRdCad {

// Words longer than this are cut to it.
inline constexpr std::size_t kPcadWordLimit = 127;

// A definition's name as instances and definitions are matched: cut at its
// first ".PRT" and to 18 characters.
std::string_view PcadDefinitionKey(std::string_view word);

class PcadDefinitions {
public:
    // The definition lines, each ended by a line end.
    explicit PcadDefinitions(std::string text);
    PcadDefinitions(const PcadDefinitions&) = delete;
    PcadDefinitions& operator=(const PcadDefinitions&) = delete;

    // The position of the word after the name of the first definition of
    // this name (a key), as a search from the start finds it.
    bool Find(std::string_view name, std::size_t& at) const;

    // The word at the position, which then moves on; false past the last.
    bool Word(std::size_t& at, std::string_view& word) const;

    // The position of the first word at or after `at` that is "{P" or "}",
    // and of the first that holds "Ploc": the number of words when there is
    // none. Found at once, however long the words between.
    std::size_t NextPinOrEnd(std::size_t at) const { return Jump(nextPinOrEnd_, at); }
    std::size_t NextLocation(std::size_t at) const { return Jump(nextLocation_, at); }
    std::size_t WordCount() const { return words_.size(); }

private:
    std::size_t Jump(const std::vector<std::uint32_t>& next, std::size_t at) const {
        return at < next.size() ? next[at] : words_.size();
    }

    std::string text_;
    std::vector<std::string_view> words_;
    std::vector<std::uint32_t> nextPinOrEnd_;
    std::vector<std::uint32_t> nextLocation_;
    std::unordered_map<std::string_view, std::size_t> firstByName_;
};

}  // namespace QzRdCad
