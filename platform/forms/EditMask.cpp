/*
 * Parses a mask once into places_ and isInput_, which hold one entry per place and so share their
 * indexes. Fit lays a text over them, and the two searches skip literals in either direction.
 */
#include "platform/forms/EditMask.h"

#include <cstring>

namespace Platform::Forms {

namespace {

bool IsPrintableAscii(char c) { return c >= 0x20 && c < 0x7F; }

// Place kinds of the class library's mask language that this layer leaves out.
bool IsUnprovidedPlace(char c) { return std::strchr("LlAaCc#!<>", c) != nullptr; }

}  // namespace

EditMask::EditMask(const AnsiString& mask) {
    const std::string& text = mask.str();
    const std::size_t firstSemicolon = text.find(';');
    const std::string places = text.substr(0, firstSemicolon);
    if (firstSemicolon != std::string::npos) {
        const std::size_t secondSemicolon = text.find(';', firstSemicolon + 1);
        // Only the first character of the third part counts; a missing or empty part leaves the
        // default '_'.
        if (secondSemicolon != std::string::npos && secondSemicolon + 1 < text.size())
            blank_ = text[secondSemicolon + 1];
    }
    if (!IsPrintableAscii(blank_)) throw EInvalidEditMask("The blank of an edit mask must be printable ASCII");

    for (std::size_t i = 0; i < places.size(); ++i) {
        char c = places[i];
        if (c == '9' || c == '0') {
            places_ += blank_;
            isInput_.push_back(true);
            continue;
        }
        // A backslash that ends the places has nothing to escape and becomes a literal itself.
        if (c == '\\' && i + 1 < places.size()) c = places[++i];
        else if (IsUnprovidedPlace(c))
            throw EInvalidEditMask("Edit mask place \"" + std::string(1, c) + "\" is not provided");
        if (!IsPrintableAscii(c)) throw EInvalidEditMask("A literal of an edit mask must be printable ASCII");
        places_ += c;
        isInput_.push_back(false);
    }
}

std::string EditMask::Fit(const std::string& text) const {
    std::string fitted = places_;
    std::size_t from = 0;
    // For the mask 99/99 with blank '_', "1234" gives "12/34", as the literal uses up no digit.
    // "1/2" gives "1_/2_", because the second digit place has already consumed the slash.
    for (int i = 0; i < Length() && from < text.size(); ++i) {
        const char c = text[from];
        if (!IsInputPlace(i)) {
            if (c == places_[static_cast<std::size_t>(i)]) ++from;
            continue;
        }
        if (Accepts(i, c)) fitted[static_cast<std::size_t>(i)] = c;
        ++from;
    }
    return fitted;
}

int EditMask::NextInputPlace(int from) const {
    int i = from < 0 ? 0 : from;
    while (i < Length() && !IsInputPlace(i)) ++i;
    return i;
}

int EditMask::PreviousInputPlace(int before) const {
    // Clamping keeps the index inside isInput_, which is read without a range check: with 5
    // places, 9 starts the search at 4.
    int i = (before > Length() ? Length() : before) - 1;
    while (i >= 0 && !IsInputPlace(i)) --i;
    return i;
}

}  // namespace Platform::Forms
