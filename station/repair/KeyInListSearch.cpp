// Find and replace in the Key In window's list, from the search position
// on. A find text that is not in the list may name a board: the board
// search then looks for the marker line of that board.
#include "station/repair/KeyInForm.h"

#include "platform/dialogs/FindDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/RichEdit.h"
#include "platform/system/text/Blanks.h"
#include "station/common/DigitChar.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kNotFound = "String not found!!";

std::string WithoutBlanks(const AnsiString& text) {
    std::string s = text.str();
    s.erase(std::remove_if(s.begin(), s.end(), Platform::IsBlankOrControl), s.end());
    return s;
}

// The board a find text names: upper-cased, without blanks, without its
// leading "#" characters and a leading "PCB".
std::string BoardKey(const AnsiString& findText) {
    std::string key = WithoutBlanks(findText.Trim().UpperCase());
    const std::size_t afterHashes = key.find_first_not_of('#');
    key.erase(0, afterHashes == std::string::npos ? key.size() : afterHashes);
    if (key.starts_with("PCB")) key.erase(0, 3);
    return key;
}

// The key stands in the line as a whole number: no digit runs on before a
// key that starts with a digit or after one that ends with a digit, so that
// board 3 is not found in board 13.
bool HoldsWhole(const std::string& line, const std::string& key) {
    for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
        const bool openBefore = at == 0 || !IsDigit(key.front()) || !IsDigit(line[at - 1]);
        const std::size_t end = at + key.size();
        const bool openAfter = end == line.size() || !IsDigit(key.back()) || !IsDigit(line[end]);
        if (openBefore && openAfter) return true;
    }
    return false;
}

// A marker line ("#", "PCB" and the board) of the list that holds the key:
// the first that holds it as a whole number, else the first that holds it
// at all; empty when none does.
AnsiString BoardMarkerLine(const TRichEditStrings& lines, const std::string& key) {
    AnsiString holdingAnywhere;
    for (int i = 0; i < lines.GetCount(); ++i) {
        const AnsiString line = lines.Get(i);
        const AnsiString upper = line.Trim().UpperCase();
        if (upper.IsEmpty() || upper[1] != '#' || upper.Pos("PCB") == 0) continue;
        const std::string compact = WithoutBlanks(upper);
        if (compact.find(key) == std::string::npos) continue;
        if (HoldsWhole(compact, key)) return line;
        if (holdingAnywhere.IsEmpty()) holdingAnywhere = line;
    }
    return holdingAnywhere;
}

TSearchTypes SearchTypesOf(const TFindDialog& dialog) {
    TSearchTypes types;
    if (dialog.Options.Contains(frMatchCase)) types << stMatchCase;
    if (dialog.Options.Contains(frWholeWord)) types << stWholeWord;
    return types;
}

}  // namespace

void TKeyInForm::Search1Click(TObject*) { FindDialog1->Execute(); }

void TKeyInForm::Replace1Click(TObject*) { ReplaceDialog1->Execute(); }

void TKeyInForm::FindDialog1Find(TObject* Sender) {
    const TFindDialog* dialog = dynamic_cast<const TFindDialog*>(Sender);
    if (!dialog) dialog = FindDialog1;
    bool found = FindFromSearchPos(dialog->FindText, dialog);
    if (!found) {
        const std::string key = BoardKey(dialog->FindText);
        const AnsiString marker = key.empty() ? AnsiString() : BoardMarkerLine(*RichEdit1->Lines, key);
        if (!marker.IsEmpty()) {
            SearchPos = 0;
            found = FindFromSearchPos(marker, dialog);
        }
    }
    if (!found) {
        ShowMessage(kNotFound);
        SearchPos = RichEdit1->SelStart + RichEdit1->SelLength;
    }
    StepLine(0);
}

bool TKeyInForm::FindFromSearchPos(const AnsiString& text, const TFindDialog* dialog) {
    const int at = RichEdit1->FindText(text, SearchPos, RichEdit1->GetTextLen() - SearchPos, SearchTypesOf(*dialog));
    if (at < 0) return false;
    const int length = TRichEdit::PositionLength(text);
    RichEdit1->SelStart = at;
    RichEdit1->SelLength = length;
    SearchPos = at + length;
    return true;
}

void TKeyInForm::ReplaceDialog1Replace(TObject*) {
    const bool all = ReplaceDialog1->Options.Contains(frReplaceAll);
    const int replaced = ReplaceMatches(all);
    if (!all && replaced > 0) {
        StepLine(0);
        return;
    }
    if (replaced == 0) ShowMessage(kNotFound);
    SearchPos = RichEdit1->SelStart + RichEdit1->SelLength;
    StepLine(0);
}

void TKeyInForm::ReplaceAll() {
    if (ReplaceMatches(true) == 0) ShowMessage(kNotFound);
    SearchPos = RichEdit1->SelStart + RichEdit1->SelLength;
}

// Each replacement is left selected, and the search goes on after it. All
// of them are replaced in one pass, since a report's list holds thousands.
int TKeyInForm::ReplaceMatches(bool all) {
    const AnsiString find = ReplaceDialog1->FindText;
    const AnsiString replacement = ReplaceDialog1->ReplaceText;
    const TSearchTypes types = SearchTypesOf(*ReplaceDialog1);
    int replaced = 0;
    if (all) {
        replaced = RichEdit1->ReplaceText(find, replacement, SearchPos, types);
    } else {
        const int at = RichEdit1->FindText(find, SearchPos, RichEdit1->GetTextLen() - SearchPos, types);
        if (at < 0) return 0;
        RichEdit1->SelStart = at;
        RichEdit1->SelLength = TRichEdit::PositionLength(find);
        RichEdit1->SelText = replacement;
        RichEdit1->SelStart = at;
        RichEdit1->SelLength = TRichEdit::PositionLength(replacement);
        replaced = 1;
    }
    if (replaced > 0) SearchPos = RichEdit1->SelStart + RichEdit1->SelLength;
    return replaced;
}
