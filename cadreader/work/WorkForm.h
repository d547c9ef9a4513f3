#pragma once
// The work window: the grid of part pins, the text panes of the chosen files
// and the commands that read, edit and save them. RdCad shows it modally.
#include "platform/forms/Form.h"
#include "platform/forms/StringGrid.h"

class TButton;
class TCheckBox;
class TColorDialog;
class TEdit;
class TFindDialog;
class TFontDialog;
class TLabel;
class TMenuItem;
class TOpenDialog;
class TPanel;
class TPopupMenu;
class TProgressBar;
class TRegistry;
class TRichEdit;
class TStatusBar;

class TfrmWork : public TForm {
public:
    explicit TfrmWork(TComponent* owner);

    TStringGrid* StrGrid {};
    TPanel* PanelMove {};     // the splitter between the grid and the panes
    TRichEdit* RichEdit1 {};  // the chosen file
    TPanel* PanelHMove {};    // the splitter between the two panes
    TRichEdit* RichEdit2 {};  // the second file of a ZUKEN pair
    TPanel* PanelCtrl {};
    TPanel* PanelLab {};
    TLabel* labPath {};
    TLabel* labPathCap {};
    TLabel* labFile {};
    TLabel* labFileCap {};
    TLabel* labExt {};
    TLabel* labExtCap {};
    TLabel* labUnit {};
    TLabel* labUnitCap {};    // the display unit: "mill", "inch" or "mm"
    TPanel* PanelBtn {};
    TButton* btnReadPart {};
    TButton* btnTran {};
    TButton* btnSave {};
    TButton* btnExit {};
    TButton* btnReadBom {};
    TButton* btnReplPart {};
    TButton* btnFindStr {};
    TButton* btnMarkTP {};
    TButton* btnRepl {};
    TButton* btnCanc {};
    TPanel* PanelTP {};       // the test-point panel
    TLabel* labTestedPoint {};
    TEdit* edtTestPoint {};
    TButton* btnExtract {};
    TLabel* labTpCount {};
    TEdit* edtTpCount {};
    TButton* btnSaveAsQzf {};
    TButton* btnTpExit {};
    TPanel* PaneProg {};      // progress of the string-marking commands
    TLabel* statTxtL {};
    TLabel* statText {};
    TProgressBar* ProgBar {};
    TStatusBar* StatusBar1 {};

    TPopupMenu* popMenu1 {};
    TMenuItem* pop1RdBom {};
    TMenuItem* pop1SaveExit {};
    TMenuItem* pop1Cancel {};
    TMenuItem* pop1Sort {};
    TMenuItem* pop1UnSort {};
    TMenuItem* pop1Find {};
    TMenuItem* pop1MarkTP {};
    TMenuItem* pop1Modify {};
    TMenuItem* pop1Delete {};
    TMenuItem* pop1DelRow {};
    TMenuItem* pop1ReplPart {};
    TMenuItem* pop1Unit {};
    TMenuItem* mill1 {};
    TMenuItem* inch1 {};
    TMenuItem* mm1 {};
    TMenuItem* pop1Font {};
    TMenuItem* pop1Color {};
    TPopupMenu* popRich1 {};
    TMenuItem* popR1RdCad {};
    TMenuItem* popR1Tran {};
    TMenuItem* popR1Cancel {};
    TMenuItem* popR1Find {};
    TMenuItem* popR1MkStr {};
    TMenuItem* popR1UnMkStr {};
    TMenuItem* popR1Font {};
    TMenuItem* popR1Color {};
    TPopupMenu* popRich2 {};
    TMenuItem* popR2RdCad {};
    TMenuItem* popR2Tran {};
    TMenuItem* popR2Cancel {};
    TMenuItem* popR2Find {};
    TMenuItem* popR2MkStr {};
    TMenuItem* popR2UnMkStr {};
    TMenuItem* popR2Font {};
    TMenuItem* popR2Color {};
    TPopupMenu* popTestPoint {};
    TMenuItem* popTestUpCase {};
    TMenuItem* popTestNoUpCase {};

    TOpenDialog* OpenFile1 {};
    TOpenDialog* OpenFile2 {};
    TFontDialog* FontDialog1 {};
    TColorDialog* ColorDialog1 {};
    TFindDialog* FindDialog1 {};   // the panes' find dialogs
    TFindDialog* FindDialog2 {};
    TFindDialog* FindDiaGrid {};   // the grid's

    // The part-name dialog, built on each show and freed on close.
    TForm* frmReplName {};
    TLabel* labOldName {};
    TLabel* labNewName {};
    TEdit* edtOldName {};
    TEdit* edtNewName {};
    TCheckBox* chkUpperCase {};
    TButton* btnReplOk {};
    TButton* btnReplExit {};

    int LangMode {};

    // Lays the window out again; returns at once while it is running.
    void ArrangeControls();
    // Enabled off (on) for the window, the grid, the panes, the splitters
    // and the control panel, in this order.
    void DisableWorkControls();
    void EnableWorkControls();

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormResize(TObject* sender);
    void FormPaint(TObject* sender);
    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormDestroy(TObject* sender);
    void PanelMoveMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void PanelMoveMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void PanelMoveMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void PanelHMoveMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void PanelHMoveMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void PanelHMoveMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

    // The file dialog: set up from the stored choice, run, and the window
    // caption and status follow. Cancelled at start, the window closes at its
    // first paint.
    void btnReadPartClick(TObject* sender);
    void btnExitClick(TObject* sender);
    // Converts the chosen CAD export with the import driver and fills the
    // grid from the intermediate point text; the grid then counts as unsaved.
    void btnTranClick(TObject* sender);
    // Writes the grid as intermediate point text in mils, asks, converts it
    // into the parts point file and closes with the outcome in RdCadResult.
    void btnSaveClick(TObject* sender);
    // Fills the grid from the parts point file and writes its records as
    // intermediate point text; failures are shown.
    void ConvertPartsFileToText(const AnsiString& partsPath, const AnsiString& textPath);
    // The BOM window, shown modally and freed.
    void pop1RdBomClick(TObject* sender);
    void btnReadBomClick(TObject* sender);
    // The part-name dialog: Change shows it beside the window, OK renames
    // the parts of one leading name in the grid, Exit hides it.
    void pop1ReplPartClick(TObject* sender);
    void btnReplPartClick(TObject* sender);
    void btnReplClick(TObject* sender);
    void btnCancClick(TObject* sender);
    void pop1SaveExitClick(TObject* sender);
    void popR1RdCadClick(TObject* sender);
    void popR2RdCadClick(TObject* sender);
    void popR1TranClick(TObject* sender);
    void popR2TranClick(TObject* sender);
    // Test points match with (without) regard to case.
    void popTestUpCaseClick(TObject* sender);
    void popTestNoUpCaseClick(TObject* sender);

    // The grid tools: sorting and its undo, the display unit, the modify and
    // delete modes, change detection and the Esc undo of one cell, the keys,
    // the cells' alignment, and the fonts and colours.
    void pop1SortClick(TObject* sender);
    void pop1UnSortClick(TObject* sender);
    void mill1Click(TObject* sender);
    void inch1Click(TObject* sender);
    void mm1Click(TObject* sender);
    // Converts the Xval, Yval, Length and Width cells by the factor and shows
    // the unit. A cell that is not a number converts nothing: the user is
    // told, and false.
    bool ConvertGridUnits(const AnsiString& unit, float factor, int decimals);
    void pop1ModifyClick(TObject* sender);
    void pop1DeleteClick(TObject* sender);
    void pop1DelRowClick(TObject* sender);
    void StrGridSelectCell(TObject* sender, int col, int row, bool& canSelect);
    void StrGridSetEditText(TObject* sender, int col, int row, const AnsiString& value);
    void StrGridColumnMoved(TObject* sender, int fromIndex, int toIndex);
    void StrGridKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void RichEdit1KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void StrGridEnter(TObject* sender);
    void RichEdit1Enter(TObject* sender);
    void RichEdit2Enter(TObject* sender);
    void StrGridDrawCell(TObject* sender, int col, int row, TRect rect, TGridDrawState state);
    void pop1FontClick(TObject* sender);
    void pop1ColorClick(TObject* sender);
    void popR1FontClick(TObject* sender);
    void popR1ColorClick(TObject* sender);
    void popR2FontClick(TObject* sender);
    void popR2ColorClick(TObject* sender);

    // The test-point panel over the control panel: shown or hidden by Mark
    // TP, numbering the test points of the grid and writing the tester
    // point file.
    void pop1MarkTPClick(TObject* sender);
    void btnMarkTPClick(TObject* sender);
    void btnTpExitClick(TObject* sender);
    void btnExtractClick(TObject* sender);
    void btnSaveAsQzfClick(TObject* sender);

    // Finding a text in the grid's current column and in the panes, and
    // marking and unmarking a text in a pane. The find dialogs stay open
    // beside the window; Find in them runs the ...Find handlers.
    void pop1FindClick(TObject* sender);
    void btnFindStrClick(TObject* sender);
    void FindDiaGridFind(TObject* sender);
    void popR1FindClick(TObject* sender);
    void popR2FindClick(TObject* sender);
    void FindDialog1Find(TObject* sender);
    void FindDialog2Find(TObject* sender);
    void popR1MkStrClick(TObject* sender);
    void popR2MkStrClick(TObject* sender);
    void popR1UnMkStrClick(TObject* sender);
    void popR2UnMkStrClick(TObject* sender);

private:
    // The commands after a choice of CAD export, its conversion, or the
    // parts point file loaded.
    enum class GridOutcome { ExportChosen, ExportConverted, PartsFileLoaded };
    void SetOutcomeCommands(GridOutcome outcome);
    // labPathCap, labFileCap and the status panels that follow them.
    void ShowChosenFile(const AnsiString& folder, const AnsiString& name);
    // The second file of a ZUKEN pair; its dialog cancelled empties its name.
    void ChooseSecondFile(const AnsiString& firstFolder, const AnsiString& firstName);
    // The grid filled: the eleven titled columns and the rows; the widths
    // follow the longest cell of each column.
    void StartGridFill(int rowCount);
    void WidenColumnsFor(int row);
    void FinishGridFill();
    // Mils shown: the unit items, the label and status panel 0.
    void ShowMillUnit();
    void BuildLayout();
    void BuildMenus();
    // The stored position and size, kept on the screen.
    void PlaceWindow(TRegistry* settings);
    void ApplyFonts(TRegistry* settings);
    void ApplyCaptions();
    void BuildReplNameDialog();
    void ShowTestPointPanel();
    void HideTestPointPanel();
    // The rows of the grid in load order numbered by the test-point prefix
    // in one column; the count.
    int NumberTestPoints(int nameColumn, int markColumn, const AnsiString& prefix);
    // The part-name dialog hidden for a box, then shown again over the
    // window, which takes the focus.
    void ReportFromReplNameDialog(const AnsiString& text, unsigned icon);
    // The unsaved-data question of Exit: true when the window may close.
    bool AskToLeave();
    void StoreSettings();
    void SplitterDown(int grabPos);
    void SplitterUp();
    // The unit items: the chosen one checked, the grid converted from the
    // unit shown; the marks follow the unit shown when it is refused.
    void ChooseUnit(int target);
    void CheckUnitItem(int unit);
    // Rows or columns moved: the cell that Esc would write back is no longer
    // where it was, so Esc does nothing until the next selection.
    void ForgetSelectedCell();
    // A font or colour dialog preset from the control, wrapped in
    // DisableWorkControls and EnableWorkControls; true on OK.
    bool ChooseFont(TControl* control);
    bool ChooseColor(TControl* control);
};

extern TfrmWork* frmWork;
