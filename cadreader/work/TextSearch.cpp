/*
 * Searches a grid column or a text pane for the find dialog's text, and marks or unmarks text in a
 * pane. Each find runs from the current row or selection, which is the only search state kept
 * between calls, so a hit becomes the starting point of the next find. Marks exist only as
 * character formatting in the pane; no list of them is held, so unmarking resets the format of the
 * whole text. The UnMark item is enabled after a hit or a marking and disabled again by unmarking.
 */
#include "cadreader/work/TextSearch.h"

#include "cadreader/entry/LibraryTables.h"
#include "platform/dialogs/FindDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/text/SysText.h"

#include <optional>
#include <string_view>
#include <vector>

namespace QzRdCad {

namespace {

constexpr TColor kMarkerColor = 255;   // red
constexpr double kMarkerGrowth = 1.2;

// Rows passed to MessageText. Some texts are joined with a value, so their spaces count: rows 722
// and 723 around 33 give "Achieved Percentage: 33 %".
constexpr int kSearchStringRow = 698;       // "Search String"
constexpr int kDownwardSearchOverRow = 699; // " Downward Search Over. "
constexpr int kUpwardSearchOverRow = 700;   // " Upward Search Over. "
constexpr int kStringCountRow = 703;        // "String Count: "
constexpr int kStringNotFoundRow = 704;     // "String Not Found !"
constexpr int kMarkStringCaptionRow = 705;  // "Mark String"
constexpr int kStringMarkingRow = 721;      // "String Marking ..."
constexpr int kAchievedPercentageRow = 722; // "Achieved Percentage: "
constexpr int kPercentSignRow = 723;        // " %"
constexpr int kMarkStringInputRow = 755;    // "Mark String"
constexpr int kInputMarkStringRow = 803;    // "Input Mark String"

void ShowSearchMessage(const AnsiString& text, int captionRow) {
    Application->MessageBox(text.c_str(), MessageText(captionRow).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void ReportSearchOver(bool down) {
    ShowSearchMessage(MessageText(down ? kDownwardSearchOverRow : kUpwardSearchOverRow), kSearchStringRow);
}

bool MatchCase(const TFindDialog* dialog) { return dialog->Options.Contains(frMatchCase); }
bool Downward(const TFindDialog* dialog) { return dialog->Options.Contains(frDown); }

// Upper-cased when case is ignored, so whatever is compared with it byte for byte must be
// upper-cased too, as FindInGrid and FindUpward do.
AnsiString Needle(const TFindDialog* dialog) {
    return MatchCase(dialog) ? dialog->FindText : UpperCase(dialog->FindText);
}

// The selection in red, a fifth higher than the pane's font.
void ApplyMarkerFont(TRichEdit* pane) {
    pane->SelAttributes->Color = kMarkerColor;
    // The cast drops the fraction and the sign is kept: a height of -16 becomes -19.
    pane->SelAttributes->Height = static_cast<int>(pane->Font->Height * kMarkerGrowth);
}

void FocusPane(TRichEdit* pane) {
    // A disabled pane cannot take the focus, so callers that disable it enable it again first.
    if (pane->CanFocus()) pane->SetFocus();
}

// The last position before `start` whose text, as long as the needle and
// upper-cased unless the case must match, is the needle; -1 for none.
// Positions count characters as the pane does, so a comparison never begins
// inside a double-byte character.
int FindUpward(const TRichEdit* pane, const AnsiString& needle, int start, bool matchCase) {
    // `start` is one past the selection's start, so 1 means the selection begins at position 0 and
    // nothing lies before it.
    if (start <= 1 || needle.IsEmpty()) return -1;
    const std::string text = pane->GetText().str();
    const int codePage = Platform::CurrentCodePage();
    // Byte offset of each position before start.
    std::vector<std::size_t> offsets;
    offsets.reserve(static_cast<std::size_t>(start));
    // Collects start - 1 offsets, leaving out the selection's own position: with SelStart 5, start
    // is 6 and the candidates are 4 down to 0.
    for (std::size_t at = 0; at < text.size() && static_cast<int>(offsets.size()) < start - 1;) {
        offsets.push_back(at);
        // A lead byte that ends the text has no second byte and counts as one character.
        const bool lead = Platform::IsLeadByte(codePage, static_cast<unsigned char>(text[at])) && at + 1 < text.size();
        at += lead ? 2 : 1;
    }
    const std::size_t length = static_cast<std::size_t>(needle.Length());
    for (int position = static_cast<int>(offsets.size()) - 1; position >= 0; --position) {
        const std::size_t at = offsets[static_cast<std::size_t>(position)];
        // Too close to the end for the needle to fit; an earlier position may still have room, so
        // the loop goes on.
        if (at + length > text.size()) continue;
        AnsiString piece(std::string(std::string_view(text).substr(at, length)));
        if (!matchCase) piece = UpperCase(piece);
        if (piece == needle) return position;
    }
    return -1;
}

// Repaint draws the panel at once, as the marking loop handles no messages in between.
void ShowPercentage(const MarkProgress& progress, int percent) {
    progress.percentage->Caption =
        MessageText(kAchievedPercentageRow) + IntToStr(percent) + MessageText(kPercentSignRow);
    progress.bar->Position = percent;
    progress.panel->Repaint();
}

}  // namespace

void FindInGrid(TStringGrid* grid, const TFindDialog* dialog) {
    const bool matchCase = MatchCase(dialog);
    const bool down = Downward(dialog);
    const AnsiString needle = Needle(dialog);
    const int column = grid->Col;
    const auto holds = [&](int row) {
        const AnsiString cell = grid->Cells[column][row];
        // Pos counts from 1 and gives 0 for no match. An empty needle matches no row, so the
        // search ends in the message.
        return !needle.IsEmpty() && (matchCase ? cell : UpperCase(cell)).Pos(needle) > 0;
    };
    const int step = down ? 1 : -1;
    const int end = down ? grid->RowCount : 0;
    // The title row 0 is not searched. The range test also stops an upward search begun on row 0,
    // whose first row, -1, is already past `end`.
    for (int row = grid->Row + step; row != end && row >= 1 && row < grid->RowCount; row += step) {
        if (!holds(row)) continue;
        grid->Row = row;
        grid->EditorMode = false;
        return;
    }
    ReportSearchOver(down);
}

void FindInPane(TRichEdit* pane, const TFindDialog* dialog, TMenuItem* unMark) {
    const bool matchCase = MatchCase(dialog);
    const bool down = Downward(dialog);
    const AnsiString needle = Needle(dialog);
    // One past the selection's start, not its end, so repeated finds move on yet may overlap: "aa"
    // in "xaaa" is found at 1, then at 2.
    const int start = pane->SelStart + 1;
    const int hit = down ? pane->FindText(needle, start, pane->GetTextLen() - start,
                                          matchCase ? TSearchTypes{stMatchCase} : TSearchTypes{})
                         : FindUpward(pane, needle, start, matchCase);
    if (hit < 0) return ReportSearchOver(down);
    FocusPane(pane);
    pane->SelStart = hit;
    pane->SelLength = TRichEdit::PositionLength(needle);
    ApplyMarkerFont(pane);
    unMark->Enabled = true;
}

// The text must not be empty, since its length is what carries the search past each hit;
// MarkStringInPane returns early on an empty one.
int MarkEveryOccurrence(TRichEdit* pane, const AnsiString& text, const MarkProgress& progress) {
    const int length = pane->GetTextLen();
    const int textLength = TRichEdit::PositionLength(text);
    progress.panel->Visible = true;
    progress.title->Caption = MessageText(kStringMarkingRow);
    int count = 0;
    // An empty pane holds nothing to mark, and its percentage would divide
    // by its length.
    if (length > 0) {
        pane->Lines->BeginUpdate();
        // Empty at first so that 0 percent is drawn too; after that the panel is redrawn only when
        // the whole percentage changes, not for each hit.
        std::optional<int> shown;
        for (int p = 0;;) {
            // Divided as double, since an integer division would give 0 up to the end: p 100 of
            // 300 gives 33.
            const int percent = static_cast<int>(static_cast<double>(p) / length * 100);
            if (shown != percent) ShowPercentage(progress, percent);
            shown = percent;
            const int hit = pane->FindText(text, p, length - p, TSearchTypes{});
            if (hit < 0) break;
            pane->SelStart = hit;
            pane->SelLength = textLength;
            ApplyMarkerFont(pane);
            ++count;
            // Continues behind the hit, so marks do not overlap: "aa" in "aaaa" counts 2, in "aaa"
            // 1.
            p = hit + textLength;
        }
        pane->Lines->EndUpdate();
    }
    progress.panel->Visible = false;
    return count;
}

void MarkStringInPane(TRichEdit* pane, TMenuItem* unMark, const MarkProgress& progress, TPoint panelPlace) {
    // Disabled while the text is asked for and marked; both ways out enable it again.
    pane->Enabled = false;
    const AnsiString text = InputBox(MessageText(kMarkStringInputRow), MessageText(kInputMarkStringRow), "");
    if (text.IsEmpty()) {
        pane->Enabled = true;
        return;
    }
    int count = 0;
    {
        // The block ends the busy state before a message box waits for the user.
        HourGlass busy;
        progress.panel->Left = panelPlace.x;
        progress.panel->Top = panelPlace.y;
        count = MarkEveryOccurrence(pane, text, progress);
        pane->Enabled = true;
    }
    const AnsiString quoted = "[ " + text + " ] ";
    if (count == 0) return ShowSearchMessage(quoted + MessageText(kStringNotFoundRow), kMarkStringCaptionRow);
    // Marking left the selection on the last hit, so the first is searched again, with the same
    // options and therefore certain to exist.
    pane->SelStart = pane->FindText(text, 0, pane->GetTextLen(), TSearchTypes{});
    pane->SelLength = TRichEdit::PositionLength(text);
    FocusPane(pane);
    unMark->Enabled = true;
    ShowSearchMessage(quoted + MessageText(kStringCountRow) + IntToStr(count), kMarkStringCaptionRow);
}

void UnMarkPane(TRichEdit* pane, TMenuItem* unMark) {
    pane->Enabled = false;
    const int start = pane->SelStart;
    const int length = pane->SelLength;
    // SelAttributes act on the selection only, so everything is selected for the reset and the
    // user's selection is put back afterwards.
    pane->SelectAll();
    pane->SelAttributes->Assign(pane->DefAttributes);
    pane->Enabled = true;
    pane->SelStart = start;
    pane->SelLength = length;
    FocusPane(pane);
    unMark->Enabled = false;
}

}  // namespace QzRdCad
