// The display unit of the work grid: mils ("mill"), inches or millimetres.
// A switch converts the Xval, Yval, Length and Width texts now shown, so
// switching back and forth rounds each time; the grid is saved in mils
// whatever the unit shown.
#include "cadreader/work/WorkForm.h"

#include "cadreader/entry/LibraryTables.h"
#include "cadreader/work/GridColumns.h"
#include "cadreader/work/WorkState.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StatusBar.h"
#include "platform/system/text/SysText.h"

#include <algorithm>
#include <array>
#include <vector>

using QzRdCad::ColumnChars;
using QzRdCad::ColumnCharsCount;
using QzRdCad::GridColumnOr;
namespace GridTitle = QzRdCad::GridTitle;
using QzRdCad::MessageText;
using QzRdCad::GridColumnWidth;
namespace MessageRow = QzRdCad::MessageRow;

namespace {

constexpr int kUnitSwitchRow = 750;   // "Unit Switch"

// The name is both the caption shown and the key by which ChooseUnit recognises the current unit,
// so it must be unique.
struct DisplayUnit {
    const char* name;
    int decimals;
};

// These index kUnits and both dimensions of kFactors, so the order of all three must agree:
// kFactors[kMm][kInch] is 25.4.
constexpr int kMill = 0, kInch = 1, kMm = 2, kUnitCount = 3;
constexpr DisplayUnit kUnits[kUnitCount] = {{"mill", 1}, {"inch", 4}, {"mm", 3}};
// kFactors[to][from]
constexpr float kFactors[kUnitCount][kUnitCount] = {
    {1.0f, 1000.0f, 39.37008f},
    {0.001f, 1.0f, 0.03937008f},
    {0.0254f, 25.4f, 1.0f},
};

struct ConvertedColumn {
    const char* title;
    int defaultColumn;   // where it stands when no column has the title
};

constexpr ConvertedColumn kConverted[] = {
    {GridTitle::Xval, 3}, {GridTitle::Yval, 4}, {GridTitle::Length, 5}, {GridTitle::Width, 6}};
constexpr int kSignificantDigits = 10;
constexpr int kShortestColumnChars = 6;

}  // namespace

void TfrmWork::mill1Click(TObject*) { ChooseUnit(kMill); }
void TfrmWork::inch1Click(TObject*) { ChooseUnit(kInch); }
void TfrmWork::mm1Click(TObject*) { ChooseUnit(kMm); }

void TfrmWork::CheckUnitItem(int unit) {
    mill1->Checked = unit == kMill;
    inch1->Checked = unit == kInch;
    mm1->Checked = unit == kMm;
}

// The current unit is read from the caption, not from the menu. If the caption already names the
// target, no entry fits and the cells stay untouched. From mill to mm the factor is 0.0254 with 3
// decimals, so "100.0" becomes "2.540".
void TfrmWork::ChooseUnit(int target) {
    CheckUnitItem(target);
    const AnsiString shown = labUnitCap->Caption;
    for (int from = 0; from < kUnitCount; ++from) {
        if (from == target || shown != kUnits[from].name) continue;
        const DisplayUnit& unit = kUnits[target];
        // A refused conversion leaves the grid in its old unit, so the check mark goes back to it.
        if (!ConvertGridUnits(unit.name, kFactors[target][from], unit.decimals)) CheckUnitItem(from);
        return;
    }
}

// Returns false, with no cell, width or caption changed, when a cell does not parse.
bool TfrmWork::ConvertGridUnits(const AnsiString& unit, float factor, int decimals) {
    std::array<int, std::size(kConverted)> columns {};
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = GridColumnOr(StrGrid, kConverted[i].title, kConverted[i].defaultColumn);
    // Every cell is read first: a grid is never left with rows in two units.
    const int rows = StrGrid->RowCount;
    std::vector<float> values;
    // The max keeps a row count of 0 from turning into a huge unsigned size.
    values.reserve(columns.size() * static_cast<std::size_t>(std::max(rows - 1, 0)));
    for (const int col : columns) {
        for (int row = 1; row < rows; ++row) {
            const AnsiString& text = StrGrid->Cells[col][row];
            double value = 0;
            if (!TryStrToFloat(text, value)) {
                const AnsiString message = "( " + text + " ) " + MessageText(MessageRow::NotANumeral);
                Application->MessageBox(message.c_str(), MessageText(kUnitSwitchRow).c_str(),
                                        MB_OK | MB_ICONWARNING);
                return false;
            }
            values.push_back(static_cast<float>(value));
        }
    }
    // The values lie column by column, so this pass must walk the columns and rows in the same
    // order as the reading pass. With 3 data rows, values[3] is the first row of the second
    // column.
    auto value = values.begin();
    for (const int col : columns) {
        int longest = kShortestColumnChars;
        for (int row = 1; row < rows; ++row, ++value) {
            // Small values can vanish in the rounding: 0.001 mm becomes "0.0" mill and returns as
            // "0.000" mm.
            const float converted = *value * factor;
            const AnsiString text = FloatToStrF(converted, ffFixed, kSignificantDigits, decimals).Trim();
            longest = std::max(longest, text.Length());
            StrGrid->Cells[col][row] = text;
        }
        // A default column may lie beyond the grid's last column, hence the check. The width is
        // set from this conversion's longest text, so a column can shrink as well as grow.
        if (col < StrGrid->ColCount) StrGrid->ColWidths[col] = GridColumnWidth(StrGrid, col, longest);
        if (col < ColumnCharsCount) ColumnChars[col] = longest;
    }
    labUnit->Visible = true;
    // Set after the cells, since the caption tells ChooseUnit and the tester point save which unit
    // the texts are in. The status bar text below is built from it.
    labUnitCap->Caption = unit;
    StatusBar1->Panels[0]->Text = labUnit->Caption + " " + labUnitCap->Caption;
    return true;
}

// Changes labels only and converts nothing, so the grid must already hold mils, as btnTranClick
// assumes after its fill.
void TfrmWork::ShowMillUnit() {
    CheckUnitItem(kMill);
    labUnit->Visible = true;
    labUnitCap->Caption = kUnits[kMill].name;
    StatusBar1->Panels[0]->Text = labUnit->Caption + " " + labUnitCap->Caption;
}
