// Building the BOM text from the grid and the six settings: one line per
// part name, the name padded to ten characters, a blank and the content; a
// row without a content takes the content of the rows above. The text is
// bounded as the panes are: a line keeps what a pane shows of one, and the
// text stops at a number of lines and bytes, the user told of either.
#include "cadreader/bom/LoadExcelBomForm.h"

#include "cadreader/bom/BomSheetRules.h"
#include "cadreader/entry/LibraryTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Choices.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/text/Blanks.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/text/SysText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace MessageRow = QzRdCad::MessageRow;
using QzRdCad::MessageText;

namespace {

constexpr int kNameWidth = 10;
constexpr std::string_view kLineEnd = "\r\n";
// A line keeps what a pane shows of one. The text holds at most as many
// lines and bytes as the panes show in about a second and under 100 MB; a
// BOM of real parts is a small part of it.
constexpr std::size_t kLongestLine = TRichEditStrings::LongestLine;
constexpr int kMostLines = 1'000'000;
constexpr std::size_t kMostBytes = std::size_t{16} << 20;
constexpr std::size_t kBytesPerKilobyte = 1024;
constexpr std::size_t kBytesPerMegabyte = std::size_t{1} << 20;
// Of the part the text stops at, the box shows no more than this.
constexpr std::size_t kLongestNameShown = 40;
constexpr int kDigitsPerGroup = 3;

// The first sheet column whose letters are the text, upper-cased.
int ColumnNamed(TStringGrid* grid, const AnsiString& letters, int fallback) {
    const AnsiString wanted = letters.UpperCase();
    for (int col = 1; col < grid->ColCount; ++col)
        if (grid->Cells[col][0] == wanted) return col;
    return fallback;
}

AnsiString SeparatorOf(TComboBox* box) {
    const AnsiString mark = box->Text.get().Trim();
    return mark.IsEmpty() ? AnsiString(" ") : mark;
}

// The field at `position` of the cell, each field trimmed; the whole cell
// for 0, the last field when there are fewer. One pass over the cell.
std::string_view ContentOf(std::string_view cell, int position, std::string_view separator) {
    if (position <= 0) return cell;
    for (int skipped = 1; skipped < position; ++skipped) {
        const std::size_t at = cell.find(separator);
        if (at == std::string_view::npos) break;
        cell = Platform::TrimBlanksAndControls(cell.substr(at + separator.size()));
    }
    const std::size_t at = cell.find(separator);
    return at == std::string_view::npos ? cell : Platform::TrimBlanksAndControls(cell.substr(0, at));
}

// 1000000 as 1,000,000.
std::string WithThousands(int number) {
    std::string digits = std::to_string(number);
    for (int at = static_cast<int>(digits.size()) - kDigitsPerGroup; at > 0; at -= kDigitsPerGroup)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string PaddedName(std::string_view name) {
    std::string padded(name);
    if (padded.size() < kNameWidth) padded.resize(kNameWidth, ' ');
    return padded;
}

// The text as it grows, within its bounds, and what the bounds left out.
class BoundedBomText {
public:
    // False, nothing added, once the text is full.
    bool Add(std::string_view line, int row, std::string_view name) {
        const bool cut = line.size() > kLongestLine;
        if (cut) line = Platform::CutAtCharacter(line, kLongestLine);
        if (lines_ == kMostLines || text_.size() + line.size() + kLineEnd.size() > kMostBytes) {
            stopRow_ = row;
            stopName_ = Platform::CutAtCharacter(name, kLongestNameShown);
            return false;
        }
        if (cut && cutLines_++ == 0) firstCutRow_ = row;
        text_ += line;
        text_ += kLineEnd;
        ++lines_;
        return true;
    }
    std::string& Text() { return text_; }
    bool AnythingLeftOut() const { return cutLines_ > 0 || stopRow_ > 0; }

    // What was cut, and where, for the user.
    std::string Report() const {
        std::string report = "The BOM text is cut:";
        if (stopRow_ > 0)
            report += fmt::format("\nIt holds at most {} lines and {} MB: it stops before the part \"{}\" of sheet "
                                  "row {}, and the parts from there on are left out.",
                                  WithThousands(kMostLines), kMostBytes / kBytesPerMegabyte, stopName_, stopRow_);
        const std::size_t kilobytes = kLongestLine / kBytesPerKilobyte;
        if (cutLines_ == 1)
            report += fmt::format("\n1 line is longer than {} KB: the text keeps its first {} KB (of sheet row {}).",
                                  kilobytes, kilobytes, firstCutRow_);
        else if (cutLines_ > 1)
            report += fmt::format("\n{} lines are longer than {} KB: the text keeps the first {} KB of each (the "
                                  "first is of sheet row {}).",
                                  cutLines_, kilobytes, kilobytes, firstCutRow_);
        return report;
    }

private:
    std::string text_;
    int lines_ = 0;
    int cutLines_ = 0;
    int firstCutRow_ = 0;
    int stopRow_ = 0;
    std::string stopName_;
};

}  // namespace

void TLoadExcelBomForm::BuildBomData() {
    HourGlass hourglass;
    TRichEdit* pane = BomDataRichEdit1;
    pane->Lines->BeginUpdate();
    TStringGrid* grid = StringGrid1;
    const int startRow = std::max(1, StrToIntDef(StartRow->Text, 0));
    const int partsCol = ColumnNamed(grid, PartsCol->Text, BomSheet::kDefaultPartsColumn);
    const int contentCol = ColumnNamed(grid, ContentCol->Text, BomSheet::kDefaultContentColumn);
    const std::string partsMark = SeparatorOf(PartSpaceMark).str();
    const std::string contentMark = SeparatorOf(ContentSpaceMark).str();
    const int position = StrToIntDef(ContentPosition->Text, 0);

    pane->Lines->Clear();
    AnsiString content;
    BoundedBomText text;
    bool full = false;
    for (int row = startRow; row < grid->RowCount && !full; ++row) {
        // Copies: reading a cell past the columns may move the others.
        const AnsiString partsCell = grid->Cells[partsCol][row];
        const AnsiString contentsCell = grid->Cells[contentCol][row];
        const std::string_view parts = Platform::TrimBlanksAndControls(partsCell.str());
        const std::string_view contents = Platform::TrimBlanksAndControls(contentsCell.str());
        if (parts.empty() && contents.empty()) continue;
        if (!contents.empty()) content = AnsiString(ContentOf(contents, position, contentMark));
        // Each name from the left, an empty one between two separators too.
        for (std::size_t from = 0; from < parts.size() && !full;) {
            const std::size_t at = parts.find(partsMark, from);
            const std::size_t end = at == std::string_view::npos ? parts.size() : at;
            const std::string_view name = Platform::TrimBlanksAndControls(parts.substr(from, end - from));
            from = at == std::string_view::npos ? parts.size() : at + partsMark.size();
            content = BomSheet::WithOhmWritten(content);
            full = !text.Add(PaddedName(name) + " " + content.str(), row, name);
        }
    }
    pane->Lines->Text = AnsiString(std::move(text.Text()));

    pane->SelStart = 0;
    pane->SelLength = 0;
    if (pane->CanFocus()) pane->SetFocus();
    pane->Lines->EndUpdate();
    hourglass.Restore();
    if (text.AnythingLeftOut())
        Application->MessageBox(text.Report().c_str(), MessageText(MessageRow::LoadBomData).c_str(),
                                MB_OK | MB_ICONWARNING);
}
