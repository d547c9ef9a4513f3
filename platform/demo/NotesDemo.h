#pragma once
// A notes child of the layer demonstration: a tool bar over a page control
// whose first sheet holds a key-in note grid (owner-drawn state column, row
// selection) and whose second holds the memo of check states.
#include "platform/forms/Bars.h"
#include "platform/forms/Form.h"
#include "platform/forms/Memo.h"
#include "platform/forms/PageControl.h"
#include "platform/forms/StringGrid.h"

class TDemoNotes : public TForm {
public:
    explicit TDemoNotes(TComponent* owner);

    TToolBar* ToolBar1 {};
    TToolButton* AddButton {};
    TToolButton* ToolButton1 {};
    TToolButton* ClearButton {};
    TPageControl* PageControl1 {};
    TTabSheet* NotesSheet {};
    TTabSheet* ItemsSheet {};
    TStringGrid* NoteGrid {};
    TMemo* ItemMemo {};

    int NextNote {1};

    void AddButtonClick(TObject* sender);
    void ClearButtonClick(TObject* sender);
    void NoteGridDrawCell(TObject* sender, int col, int row, TRect rect, TGridDrawState state);
    void NoteGridSelectCell(TObject* sender, int col, int row, bool& canSelect);
    void FormClose(TObject* sender, TCloseAction& action);

private:
    void BuildLayout();
};
