/*
 * Builds a notes window in code and fills its grid with sample notes. The constructor lays out the
 * controls and then adds six notes through the same handler as the Add button. NextNote is the
 * next free grid row: adding advances it and clearing sets it back to 1. A non-empty column 1
 * marks a row that holds a note, which both the drawing and the selection handler test. The check
 * states come from the memo on the second sheet, so the memo has to be filled before a note is
 * added.
 */
#include "platform/demo/NotesDemo.h"

#include "platform/demo/DemoForms.h"

TDemoNotes::TDemoNotes(TComponent* owner) : TForm(owner) {
    BuildLayout();
    // Needs the grid and memo that BuildLayout makes; fills rows 1 to 6.
    for (int i = 0; i < 6; ++i) AddButtonClick(this);
}

void TDemoNotes::BuildLayout() {
    Name = "";
    Caption = "Key-in notes";
    FormStyle = fsMDIChild;

    ToolBar1 = new TToolBar(this);
    ToolBar1->Name = "ToolBar1";
    ToolBar1->ShowCaptions = true;
    ToolBar1->ButtonWidth = 64;
    ToolBar1->ButtonHeight = 26;
    ToolBar1->Height = 28;

    AddButton = new TToolButton(this);
    AddButton->Name = "AddButton";
    AddButton->Parent = ToolBar1;
    AddButton->Caption = "Add";
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };

    ToolButton1 = new TToolButton(this);
    ToolButton1->Name = "ToolButton1";
    ToolButton1->Parent = ToolBar1;
    ToolButton1->Style = tbsSeparator;

    ClearButton = new TToolButton(this);
    ClearButton->Name = "ClearButton";
    ClearButton->Parent = ToolBar1;
    ClearButton->Caption = "Clear";
    ClearButton->OnClick = [this](TObject* s) { ClearButtonClick(s); };

    PageControl1 = new TPageControl(this);
    PageControl1->Name = "PageControl1";
    PageControl1->Align = alClient;

    NotesSheet = new TTabSheet(this);
    NotesSheet->Name = "NotesSheet";
    NotesSheet->Caption = "Notes";
    NotesSheet->PageControl = PageControl1;

    ItemsSheet = new TTabSheet(this);
    ItemsSheet->Name = "ItemsSheet";
    ItemsSheet->Caption = "Open Items";
    ItemsSheet->PageControl = PageControl1;

    NoteGrid = new TStringGrid(this);
    NoteGrid->Name = "NoteGrid";
    NoteGrid->Parent = NotesSheet;
    NoteGrid->Align = alClient;
    NoteGrid->ColCount = 5;
    NoteGrid->RowCount = 65;
    NoteGrid->DefaultColWidth = 64;
    NoteGrid->DefaultRowHeight = 17;
    const int widths[] = {24, 64, 30, 36, 128};
    for (int c = 0; c < 5; ++c) NoteGrid->ColWidths[c] = widths[c];
    // Adds to the options already set, so the grid keeps its defaults.
    NoteGrid->Options = NoteGrid->Options.get() + TGridOptions{goRowSelect};
    const char* titles[] = {"No", "Keyin Data", "Open/Short", "Repair/Scrap", "Check State"};
    for (int c = 0; c < 5; ++c) NoteGrid->Cells[c][0] = titles[c];
    // Row 0 holds the titles, so 65 rows leave room for 64 notes.
    for (int r = 1; r < 65; ++r) NoteGrid->Cells[0][r] = AnsiString(r);
    NoteGrid->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, TGridDrawState st) {
        NoteGridDrawCell(s, c, r, rect, st);
    };
    NoteGrid->OnSelectCell = [this](TObject* s, int c, int r, bool& can) { NoteGridSelectCell(s, c, r, can); };

    ItemMemo = new TMemo(this);
    ItemMemo->Name = "ItemMemo";
    ItemMemo->Parent = ItemsSheet;
    ItemMemo->Align = alClient;
    ItemMemo->ScrollBars = ssVertical;
    for (const char* item : {"Error Test", "Outer Layer Open", "Inner Layer Open", "Void", "Missing Drill",
                             "Mask Not Open", "S/M On Pad", "PAD/SMD broken", "The Other Open"})
        ItemMemo->Lines->Add(item);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDemoNotes::AddButtonClick(TObject*) {
    // After row 64 is filled NextNote is 65 and further clicks do nothing.
    if (NextNote >= NoteGrid->RowCount) return;
    const int r = NextNote++;
    // Cycles through the memo: with the nine lines from BuildLayout, row 9 takes index 8 and row
    // 10 index 0 again.
    const int item = (r - 1) % ItemMemo->Lines->Count;
    // Row 1 becomes TP107, row 6 TP142.
    NoteGrid->Cells[1][r] = AnsiString("TP") + AnsiString(100 + 7 * r);
    NoteGrid->Cells[2][r] = r % 3 == 0 ? "S" : "O";
    // NoteGridDrawCell picks the cell colour by this "R".
    NoteGrid->Cells[3][r] = r % 2 == 0 ? "R" : "";
    NoteGrid->Cells[4][r] = ItemMemo->Lines->Strings[item];
}

void TDemoNotes::ClearButtonClick(TObject*) {
    // Starts at row 1 and column 1 to keep the titles and row numbers.
    for (int r = 1; r < NoteGrid->RowCount; ++r)
        for (int c = 1; c < NoteGrid->ColCount; ++c) NoteGrid->Cells[c][r] = "";
    NextNote = 1;
}

// Repaired notes get a green state cell, open ones a yellow one.
void TDemoNotes::NoteGridDrawCell(TObject*, int col, int row, TRect rect, TGridDrawState state) {
    if (col != 4 || row == 0 || state.Contains(gdSelected) || NoteGrid->Cells[1][row].IsEmpty()) return;
    TCanvas* canvas = NoteGrid->Canvas;
    // TColor has blue in the high byte: 0xC0FFFF is full red and green with less blue, a light
    // yellow.
    canvas->Brush->Color = NoteGrid->Cells[3][row] == "R" ? TColor(0xC0FFC0) : TColor(0xC0FFFF);
    canvas->TextRect(rect, rect.Left + 2, rect.Top + 2, NoteGrid->Cells[col][row]);
}

void TDemoNotes::NoteGridSelectCell(TObject*, int, int row, bool& canSelect) {
    // Only rows that hold a note can be chosen.
    canSelect = !NoteGrid->Cells[1][row].IsEmpty();
    // Panel 5 is the sixth one; without a frame the selection still works.
    if (canSelect && DemoFrame)
        DemoFrame->StatusBar1->Panels[5]->Text = AnsiString("Note ") + AnsiString(row) + ": " + NoteGrid->Cells[1][row];
}

void TDemoNotes::FormClose(TObject*, TCloseAction& action) { action = caFree; }
