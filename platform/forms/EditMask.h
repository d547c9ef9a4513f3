#pragma once
// The rules of an edit mask as the class library writes them:
// "<places>;<save literals>;<blank>", for instance "999999;1; ".
//
// Places: "9" and "0" take one digit (a "0" place is not insisted on);
// "\" makes the next character a literal; any other printable ASCII
// character is a literal that stands in the text as it is. The class
// library's letter and case places are not provided: such a mask is refused.
// The text always holds every place, an unfilled one as the blank character,
// and keeps its literals (a save flag of 0 is taken as 1).
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/SysErrors.h"

#include <string>
#include <vector>

class EInvalidEditMask : public Exception {
    using Exception::Exception;
};

namespace Platform::Forms {

class EditMask {
public:
    EditMask() = default;
    // Throws EInvalidEditMask for a place kind that is not provided and for
    // a literal or blank outside printable ASCII.
    explicit EditMask(const AnsiString& mask);

    bool IsEmpty() const { return places_.empty(); }
    int Length() const { return static_cast<int>(places_.size()); }
    char Blank() const { return blank_; }
    bool IsInputPlace(int index) const { return isInput_[static_cast<std::size_t>(index)]; }
    bool Accepts(int index, char c) const { return IsInputPlace(index) && c >= '0' && c <= '9'; }

    // A text as the mask holds it: characters fill the places from the left;
    // a literal place keeps its literal (and takes up an equal character of
    // the text), a character that does not fit its place leaves it blank,
    // and what goes beyond the last place is cut.
    std::string Fit(const std::string& text) const;
    // The first input place at or after `from`; Length() when none.
    int NextInputPlace(int from) const;
    // The last input place before `before`; -1 when none.
    int PreviousInputPlace(int before) const;

private:
    std::string places_;            // the literal of each literal place
    std::vector<bool> isInput_;
    char blank_ = '_';
};

}  // namespace Platform::Forms
