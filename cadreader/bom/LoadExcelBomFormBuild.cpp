// Building the BOM text from the grid and the six settings: one line per
// part name, the name padded to ten characters, a blank and the content; a
// row without a content takes the content of the rows above.
#include "cadreader/bom/LoadExcelBomForm.h"

#include "cadreader/bom/BomSheetRules.h"
#include "platform/forms/Choices.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/StringGrid.h"
#include "platform/system/SysText.h"

namespace {

constexpr int kNameWidth = 10;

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

// The text after the next separator, trimmed; false when there is none.
bool SkipField(AnsiString& text, const AnsiString& separator) {
    const int at = text.Pos(separator);
    if (at == 0) return false;
    text = text.SubString(at + separator.Length(), text.Length()).Trim();
    return true;
}

AnsiString ContentOf(AnsiString cell, int position, const AnsiString& separator) {
    if (position <= 0) return cell;
    for (int skipped = 1; skipped < position; ++skipped)
        if (!SkipField(cell, separator)) break;
    const int at = cell.Pos(separator);
    return at > 0 ? cell.SubString(1, at - 1).Trim() : cell;
}

AnsiString PaddedName(const AnsiString& name) {
    return name.Length() >= kNameWidth ? name : name + AnsiString::StringOfChar(' ', kNameWidth - name.Length());
}

}  // namespace

void TLoadExcelBomForm::BuildBomData() {
    HourGlass hourglass;
    TRichEdit* pane = BomDataRichEdit1;
    pane->Lines->BeginUpdate();
    TStringGrid* grid = StringGrid1;
    const int startRow = std::max(1, StrToIntDef(StartRow->Text, 0));
    const int partsCol = ColumnNamed(grid, PartsCol->Text, BomSheet::kDefaultPartsColumn);
    const int contentCol = ColumnNamed(grid, ContentCol->Text, BomSheet::kDefaultContentColumn);
    const AnsiString partsMark = SeparatorOf(PartSpaceMark);
    const AnsiString contentMark = SeparatorOf(ContentSpaceMark);
    const int position = StrToIntDef(ContentPosition->Text, 0);

    pane->Lines->Clear();
    AnsiString content;
    AnsiString text;
    for (int row = startRow; row < grid->RowCount; ++row) {
        const AnsiString parts = grid->Cells[partsCol][row].Trim();
        const AnsiString contents = grid->Cells[contentCol][row].Trim();
        if (parts.IsEmpty() && contents.IsEmpty()) continue;
        if (!contents.IsEmpty()) content = ContentOf(contents, position, contentMark);
        AnsiString rest = parts;
        while (!rest.IsEmpty()) {
            const int at = rest.Pos(partsMark);
            const AnsiString name = (at > 0 ? rest.SubString(1, at - 1) : rest).Trim();
            rest = at > 0 ? rest.SubString(at + partsMark.Length(), rest.Length()) : AnsiString();
            content = BomSheet::WithOhmWritten(content);
            text += PaddedName(name) + " " + content + "\r\n";
        }
    }
    pane->Lines->Text = text;

    pane->SelStart = 0;
    pane->SelLength = 0;
    if (pane->CanFocus()) pane->SetFocus();
    pane->Lines->EndUpdate();
}
