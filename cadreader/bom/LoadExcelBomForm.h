#pragma once
// The spreadsheet BOM loader: the first sheet of a workbook in a grid, the
// guessed parts and contents columns, separators, start row and content
// position, and the BOM text built from them, one line per part, rebuilt
// whenever a setting changes. The caller sets Tag to 0 and Hint to the
// workbook's path and shows it modally; Tag 1 afterwards means OK, and the
// lines of BomDataRichEdit1 are then the BOM text.
#include "platform/forms/Form.h"
#include "platform/system/workbook/SheetTextRows.h"

#include <functional>
#include <string>

class TButton;
class TComboBox;
class TLabel;
class TPanel;
class TRichEdit;
class TStringGrid;

class TLoadExcelBomForm : public TForm {
public:
    explicit TLoadExcelBomForm(TComponent* owner);

    TStringGrid* StringGrid1 {};
    TRichEdit* BomDataRichEdit1 {};
    TPanel* Panel1 {};
    TLabel* PartLabel {};
    TLabel* ContentLabel {};
    TLabel* StartRowLabel {};
    TComboBox* PartsCol {};
    TComboBox* PartSpaceMark {};
    TComboBox* ContentCol {};
    TComboBox* ContentSpaceMark {};
    TComboBox* ContentPosition {};
    TComboBox* StartRow {};
    TButton* OkButton {};
    TButton* CancelButton {};

    void FormShow(TObject* sender);
    void OkButtonClick(TObject* sender);
    void CancelButtonClick(TObject* sender);
    // Any of the six settings changed.
    void PartsColChange(TObject* sender);

    // 1 when the workbook's first sheet is in the grid, 0 when the file is
    // missing or could not be read or its first sheet is empty (each but
    // the missing file told in a box).
    int LoadWorkbook(const AnsiString& workbook);
    // Sheet text in the library's code page, a line per row and tabs between
    // the cells, into the grid as a read workbook fills it; false when no
    // cell holds anything.
    bool LoadSheetText(const AnsiString& text);
    // Counts that include the letter row and the number column.
    void SetGridSize(int columns, int rows);
    void GuessColumns();
    void BuildBomData();

private:
    // One reading of the sheet's fields through the sink: false, with the
    // reason, when it cannot be read.
    using SheetReading =
        std::function<bool(const Platform::SheetFieldSink& sink, Platform::SheetShape& shape, std::string* error)>;
    // The sheet into the grid, sized to its rows and columns within the
    // grid's bounds and cut to the last cell that holds anything; its fields
    // are UTF-8 or in the library's code page. False, with the reason, when
    // no cell holds anything or it cannot be read.
    bool FillGridFromSheet(const SheetReading& read, bool utf8, std::string& failure);
    void BuildLayout();
    void PlaceControls();
    void EmptyGrid();
    // Tells that the workbook could not be read, and why.
    void ReportUnreadWorkbook(const AnsiString& workbook, const std::string& detail);
    // Tells how many cells the grid keeps cut, and the first of them.
    void ReportCutCells(const AnsiString& workbook);

    // The combo boxes are filled by the guess; rebuilding the text for each
    // of them would be wasted.
    bool guessing_ = false;
    // Of the last sheet read: the cells kept cut, and where the first is.
    int cutCells_ = 0;
    AnsiString firstCutCell_;
};

extern TLoadExcelBomForm* LoadExcelBomForm;
