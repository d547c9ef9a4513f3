// The panel key-in and the Key In window's tester report readers. The panel
// table is not read, so the panel key-in knows no panel; no tester report
// format is read yet, so loading a report leaves the key-in list empty.
#include "platform/forms/RichEdit.h"
#include "platform/system/SysText.h"
#include "station/document/Form2.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"

#include <string>
#include <vector>


namespace {

bool IsPanelNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

}  // namespace

// Without the panel table every panel is one the board does not have, as on
// a board without "Panel_Data.ini": the result names the panel, and the
// engine reports the query's points as not found. The panel number is the
// first number of a query with an odd count of numbers, else 1.
AnsiString TForm2::ConvertPanelKeyIn(const AnsiString& text) {
    const std::string s = text.Trim().str() + " ";
    constexpr std::size_t kMostRuns = 10;
    std::vector<std::string> numbers;
    std::size_t separators = 0;
    for (std::size_t i = 0; i < s.size() && numbers.size() < kMostRuns && separators < kMostRuns;) {
        const bool number = IsPanelNumberCharacter(s[i]);
        std::size_t end = i;
        while (end < s.size() && IsPanelNumberCharacter(s[end]) == number) ++end;
        if (number) numbers.push_back(s.substr(i, end - i));
        else ++separators;
        i = end;
    }
    const int panel = numbers.size() % 2 == 1 ? StrToInt(AnsiString(numbers.front())) : 1;
    return "Panel: " + AnsiString(panel);
}


void TKeyInForm::ImportLmErrors(const AnsiString&) { RichEdit1->Clear(); }
void TKeyInForm::ImportSinkErrors(const AnsiString&) { RichEdit1->Clear(); }
void TKeyInForm::ImportAtgErrors(const AnsiString&) { RichEdit1->Clear(); }
void TKeyInForm::ImportCircuitLineErrors(const AnsiString&) { RichEdit1->Clear(); }
void TKeyInForm::ImportOsErrors(const AnsiString&) { RichEdit1->Clear(); }
