#pragma once
// The BOM window: a bill of materials read into an editable text pane (plain
// text, or a spreadsheet through the spreadsheet BOM loader), turned into a
// grid of the work grid's parts with their contents, and written back into
// the work grid on OK. The work window creates it, shows it modally and
// frees it.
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
class TRadioButton;
class TRegistry;
class TRichEdit;

class TfrmBom : public TForm {
public:
    explicit TfrmBom(TComponent* owner);

    TStringGrid* StrGridBom {};
    TPanel* PanelMoveBom {};
    TRichEdit* RichEditBom {};
    TPanel* PanelBomBtn {};
    TPanel* PanelBomCtl {};
    TPanel* Panel1 {};
    TButton* btnBomRead {};
    TButton* btnBomTran {};
    TButton* btnBomOk {};
    TButton* btnBomCancel {};
    TLabel* labSetTitle {};
    TLabel* labPart {};
    TEdit* edtPart {};
    TLabel* labCont {};
    TEdit* edtCont {};
    TLabel* labMuchStr {};
    TEdit* edtMuchStr {};
    TLabel* labPartStr {};
    TEdit* edtPartStr {};
    TCheckBox* chkBoxUpCase {};
    TLabel* labPartDispMode {};
    TRadioButton* RBtnFullPart {};
    TRadioButton* RBtnMainPart {};
    TLabel* labBomNotSetData {};
    TRadioButton* RBtnNoReplCont {};
    TRadioButton* RBtnReplCont {};
    TPanel* UseFileTranPanel {};      // "Contents Transform", never shown
    TLabel* labContTrans {};
    TRadioButton* RBtnUseTranTab {};
    TLabel* labBomTranTab {};
    TEdit* editBomTranTab {};
    TButton* RBtnOpenFile {};
    TStringGrid* StrGridTranTab {};
    TRichEdit* RichTmpDat {};
    TPanel* PaneProg {};
    TLabel* statTxtL {};
    TLabel* statText {};
    TProgressBar* ProgBar {};

    TPopupMenu* popBomGrid {};
    TMenuItem* popBomGSort {};
    TMenuItem* popBomGUnSort {};
    TMenuItem* popBomGFind {};
    TMenuItem* popBomModify {};
    TMenuItem* popBomDelete {};
    TMenuItem* popBomDelRow {};
    TMenuItem* popBomGFont {};
    TMenuItem* popBomGColor {};
    TPopupMenu* popBomRich {};
    TMenuItem* popBomRdBom {};
    TMenuItem* popBomRTran {};
    TMenuItem* popBomRFind {};
    TMenuItem* popBomRMkStr {};
    TMenuItem* popBomUnMkStr {};
    TMenuItem* popBomRFont {};
    TMenuItem* popBomRColor {};

    TOpenDialog* OpenFileBom {};
    TFontDialog* FontDialog {};
    TColorDialog* ColorDialog {};
    TFindDialog* popBomGFindDialog {};
    TFindDialog* popBomRFindDialog {};

    // The options as the last conversion took them from the buttons.
    int DeleteOriginal {};
    int FullName {};
    int UseFileTransform {};
    AnsiString TranTabName;
    int LangMode {};
    // A conversion's grid is waiting to be written back.
    bool ConversionPending {};
    // The window sorted the work grid by its part names.
    bool WorkGridSorted {};

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormResize(TObject* sender);
    void FormPaint(TObject* sender);
    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormClose(TObject* sender, TCloseAction& action);
    void ArrangeBomControls();
    void PanelMoveBomMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void PanelMoveBomMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void PanelMoveBomMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

    void btnBomReadClick(TObject* sender);
    // The text turned into the grid of the work grid's parts.
    void btnBomTranClick(TObject* sender);
    void btnBomOkClick(TObject* sender);
    void btnBomCancelClick(TObject* sender);
    void popBomRdBomClick(TObject* sender);
    void popBomRTranClick(TObject* sender);

    void popBomModifyClick(TObject* sender);
    void popBomDeleteClick(TObject* sender);
    void popBomDelRowClick(TObject* sender);
    void popBomGSortClick(TObject* sender);
    void popBomGUnSortClick(TObject* sender);
    void popBomGFontClick(TObject* sender);
    void popBomRFontClick(TObject* sender);
    void popBomGColorClick(TObject* sender);
    void popBomRColorClick(TObject* sender);
    void edtPartExit(TObject* sender);
    void edtContExit(TObject* sender);
    void StrGridBomSelectCell(TObject* sender, int col, int row, bool& canSelect);
    void StrGridBomKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void StrGridBomDrawCell(TObject* sender, int col, int row, TRect rect, TGridDrawState state);
    void popBomGFindClick(TObject* sender);
    void popBomGFindDialogFind(TObject* sender);
    void popBomRFindClick(TObject* sender);
    void popBomRFindDialogFind(TObject* sender);
    void popBomRMkStrClick(TObject* sender);
    void popBomUnMkStrClick(TObject* sender);

    // The grid's rows ordered by the column's texts; column 0 gives the
    // order back.
    void SortBomGrid(int column);

private:
    void BuildLayout();
    void BuildMenus();
    void BuildSettingsPanel();
    void ApplyCaptions();
    void PlaceBomWindow(TRegistry* settings);
    void ReadBomSettings(TRegistry* settings);
    void StoreBomSettings();
    // Writes the grid's names and BOM contents back into the work grid.
    void WriteBackToWorkGrid();
    // Cancel's question while a conversion waits: false when the window is
    // to stay open.
    bool SettlePendingConversion();
    void CheckFieldNumber(TEdit* edit, const char* whenZero);
    void ShowReadFile(const AnsiString& path);

    // The splitter leaves the control pane this margin on its right and
    // stays at least this far from the window's left edge.
    static constexpr int kPaneMargin = 15;
    static constexpr int kLeastSplitterLeft = 120;

    bool layoutAllowed_ = false;
    bool arranging_ = false;
    bool autoRead_ = false;
    bool closeAtFirstPaint_ = false;
    bool dragging_ = false;
    int dragStartX_ = 0;
    int selectCount_ = 0;
    int selectedCol_ = 0;
    int selectedRow_ = 0;
    AnsiString selectedText_;
};

extern TfrmBom* frmBom;
