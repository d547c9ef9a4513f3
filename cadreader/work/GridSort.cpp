#include "cadreader/work/GridSort.h"

#include "cadreader/DigitChar.h"
#include "cadreader/entry/LibraryTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/text/SysText.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace QzRdCad {

namespace {

// Each run of a natural key takes this many characters.
constexpr std::size_t kRunChars = 16;

constexpr int kUseZeroRow = 693;          // "Use zero to replace"
constexpr int kAskNoMoreRow = 694;        // "Don't Query, The same state of affairs, To Continue ? "
constexpr int kYesAsksNoMoreRow = 695;    // "Yes(Y): Don't Query, To Continue. "
constexpr int kNoKeepsAskingRow = 696;    // "No(N): Continue Showing The Message Box. "
constexpr int kTextToNumeralRow = 697;    // "String transform numeral"

// The cell cut into maximal runs of digits and of other characters, each
// padded to kRunChars: digits right-aligned (only the last kRunChars kept),
// other text left-aligned (only the first kRunChars kept). Keys compare byte
// by byte as unsigned characters, a shorter key first when it is a prefix.
std::string NaturalKey(std::string_view text) {
    if (text.empty()) return std::string(kRunChars, ' ');
    std::string key;
    key.reserve((text.size() / 2 + 1) * kRunChars);
    for (std::size_t start = 0; start < text.size();) {
        const bool digits = IsDigit(text[start]);
        std::size_t end = start;
        while (end < text.size() && IsDigit(text[end]) == digits) ++end;
        std::string_view run = text.substr(start, end - start);
        if (digits) {
            if (run.size() > kRunChars) run.remove_prefix(run.size() - kRunChars);
            key.append(kRunChars - run.size(), ' ').append(run);
        } else {
            run = run.substr(0, kRunChars);
            key.append(run).append(kRunChars - run.size(), ' ');
        }
        start = end;
    }
    return key;
}

// Rows 1 and below put in the order of the keys (key i is row i + 1); each
// cell is moved once (a cycle's first row twice).
// The in-place editor is closed while the rows move and opened again on the
// text now in the current cell: left open, it would keep the old row's text
// and write it into the new one on the next key.
template <class Key>
void SortRows(TStringGrid* grid, const std::vector<Key>& keys) {
    // Rows already in order stay as they are (a save unsorts every time).
    if (std::is_sorted(keys.begin(), keys.end())) return;
    const bool editing = grid->EditorMode;
    grid->EditorMode = false;
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
    // Row i + 1 takes the cells of row order[i] + 1: each cycle of the order
    // is followed with one row held aside, so no copy of the whole grid is made.
    const int cols = grid->ColCount;
    std::vector<AnsiString> held(static_cast<std::size_t>(cols));
    std::vector<bool> placed(order.size(), false);
    auto moveRow = [grid, cols](int from, int to) {
        for (int col = 0; col < cols; ++col) grid->Cells[col][to + 1] = std::move(grid->Cells[col][from + 1]);
    };
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || order[start] == static_cast<int>(start)) continue;
        for (int col = 0; col < cols; ++col) held[col] = std::move(grid->Cells[col][static_cast<int>(start) + 1]);
        std::size_t at = start;
        while (static_cast<std::size_t>(order[at]) != start) {
            moveRow(order[at], static_cast<int>(at));
            placed[at] = true;
            at = static_cast<std::size_t>(order[at]);
        }
        for (int col = 0; col < cols; ++col) grid->Cells[col][static_cast<int>(at) + 1] = std::move(held[col]);
        placed[at] = true;
    }
    if (editing) grid->EditorMode = true;
}

int DataRows(TStringGrid* grid) { return std::max(0, grid->RowCount - 1); }

// The question about a cell that is not a numeral; its answer.
int AskAboutText(const AnsiString& text) {
    const AnsiString question = "( " + text + " ) " + MessageText(MessageRow::NotANumeral) + "\n\n" +
                                MessageText(kUseZeroRow) + "\n\n    " + MessageText(kAskNoMoreRow) + "\n\n\n    " +
                                MessageText(kYesAsksNoMoreRow) + "\n\n    " + MessageText(kNoKeepsAskingRow);
    return Application->MessageBox(question.c_str(), MessageText(kTextToNumeralRow).c_str(),
                                   MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);
}

}  // namespace

void SortWorkGrid(TStringGrid* grid, int column) {
    HourGlass busy;
    std::vector<std::string> keys(static_cast<std::size_t>(DataRows(grid)));
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = NaturalKey(grid->Cells[column][static_cast<int>(i) + 1]);
    SortRows(grid, keys);
}

bool SortByColumn(TStringGrid* grid, int column) {
    HourGlass busy;
    std::vector<float> keys(static_cast<std::size_t>(DataRows(grid)));
    bool ask = true;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const AnsiString text = grid->Cells[column][static_cast<int>(i) + 1].Trim();
        if (IsNumeralText(text) == 'N') {
            keys[i] = static_cast<float>(StrToFloat(text));
            continue;
        }
        keys[i] = 0;
        if (!ask) continue;
        const int answer = AskAboutText(text);
        if (answer == IDCANCEL) return false;
        if (answer == IDYES) ask = false;
    }
    SortRows(grid, keys);
    return true;
}

char IsNumeralText(const AnsiString& text) {
    bool digit = false;
    bool point = false;
    for (int i = 1; i <= text.Length(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) digit = true;
        else if (c == '.' && !point) point = true;
        else if (i > 1 || (c != '+' && c != '-')) return 'C';
    }
    return digit ? 'N' : 'C';
}

}  // namespace QzRdCad
