#pragma once
// The ZPC931 tester's parts-range file editor: the file "Zpc931.INI" in a
// grid, one part a row, with its flag as a check box. Its caller sets the
// caption, shows it modally and frees it.
#include "platform/forms/Form.h"
#include "platform/forms/StringGrid.h"

#include <vector>

class TButton;
class TCheckBox;

class TEditZpc931iniForm : public TForm {
public:
    explicit TEditZpc931iniForm(TComponent* owner);

    TCheckBox* UseZpc931iniFileCkBox {};
    TStringGrid* StringGrid1 {};
    TButton* SortBtn {};
    TButton* SaveBtn {};      // its Tag is the changed flag: 1 while there are unsaved changes
    TButton* ExitBtn {};

    // The cell texts as last loaded or saved, per column the row texts;
    // empty until a file was loaded or saved, freed when the dialog closes.
    int SavedColCount = 0;
    int SavedRowCount = 0;
    std::vector<std::vector<AnsiString>> SavedCells;

    void FormShow(TObject* Sender);
    void SortBtnClick(TObject* Sender);
    void SaveBtnClick(TObject* Sender);
    void UseZpc931iniFileCkBoxClick(TObject* Sender);
    void ExitBtnClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);

private:
    void BuildLayout();
    // The grid's counts, titles, row numbers and column widths.
    void SetUpGrid();
    void LoadFile();
    // False when the file could not be written; the user was told.
    bool SaveFile();
    void TakeCopy();
    bool DiffersFromCopy();
    bool Changed() const;
    void SetChanged(bool changed);
};
// The editor while it is shown; null otherwise.
extern TEditZpc931iniForm* EditZpc931iniForm;
