#pragma once
// The main window: the MDI frame of the station. Its shared members (the tool
// mode in Tag, the display unit, the layer list, the folders, the edition and
// the view options) are read directly by the board window and the tools.
#include "platform/forms/Form.h"
#include "platform/graphics/Color.h"
#include "platform/system/AnsiString.h"
#include "platform/system/WinTypes.h"

#include <cstdint>
#include <vector>

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;
class TNotebook;
class TPaintBox;
class TPanel;
class TPopupMenu;
class TProgressBar;
class TShape;
class TSpeedButton;
class TStatusBar;
class TStringGrid;
class TStringList;
class TTimer;
class TToolButton;

class TForm1 : public TForm {
public:
    static constexpr int LayerColorCount = 17;       // 16 layers and the background
    static constexpr int BackgroundColorIndex = 16;

    explicit TForm1(TComponent* owner);
    ~TForm1() override;

    // Design components that the start-up, the shutdown and the board
    // window's close reach. Those of control kinds the layer does not have
    // yet stay null until the Parts that lay them out.
    TImage* Image1 {};
    TPopupMenu* PopupMenu3 {};
    TTimer* WaitTimer {};
    TMainMenu* MainMenu1 {};
    TMenuItem* File1 {};
    TMenuItem* ReopenFile1 {};
    TMenuItem* Exit1 {};
    TMenuItem* Tool1 {};
    TMenuItem* Window1 {};
    TMenuItem* ArrangeIcons1 {};
    TMenuItem* MinimizeAll1 {};
    TMenuItem* FunctionBar1 {};
    TMenuItem* QZ551 {};
    TMenuItem* Light1 {};
    TMenuItem* LineSwitch1 {};
    TMenuItem* UnPack2 {};
    TMenuItem* ShowAreaGrid1 {};
    TMenuItem* DosApsDataConvertforMania1 {};
    TMenuItem* ShowText1 {};
    TMenuItem* ShowTitle1 {};
    TNotebook* Notebook2 {};
    TToolButton* Input1 {};
    TToolButton* Output1 {};
    TToolButton* UnPack1 {};
    TToolButton* ZoomIn1 {};
    TToolButton* ZoomOut1 {};
    TToolButton* GoHome1 {};
    TToolButton* KeyIn1 {};
    TToolButton* Layer1 {};
    TToolButton* Reverse1 {};
    TSpeedButton* NormalPartsIdEdit {};
    TSpeedButton* SmdPartsIdEdit {};
    TSpeedButton* CheckPartsId {};
    TPanel* PanelBar1 {};
    TPanel* Panel2 {};
    TPanel* Panel3 {};
    TPanel* Panel4 {};
    TPanel* ColorPanel1 {};
    TPanel* DedicatedRange1 {};
    TPanel* KeyinNotePanel {};
    TStringGrid* KeyinNoteStringGrid {};
    TComboBox* CheckState {};
    TCheckBox* OpenCheckBox {};
    TCheckBox* ShortCheckBox {};
    TCheckBox* RepairCheckBox {};
    TCheckBox* ScrapCheckBox {};
    TButton* AddButton {};
    TButton* ModifyButton {};
    TButton* DeleteButton {};
    TCheckListBox* CheckListBox1 {};
    TPaintBox* PaintBox1 {};
    TPaintBox* PaintBox2 {};
    TPaintBox* ViewPaintBox1 {};
    TLabel* Label1 {};
    TLabel* Label2 {};
    TStatusBar* StatusBar1 {};
    TProgressBar* ProgressBar1 {};

    // Data members. Tag (the tool mode) is the component's own.
    std::uint8_t StatusRefreshPending {};
    int ReopenNext {};
    int ReopenNext2 {};
    AnsiString CompanyText;
    AnsiString VersionText;
    int LangMode {};
    int FixedToolItemCount {};
    AnsiString MainTitle;
    AnsiString RegistryRoot;
    int CoolBarAlignType {};
    int MaxNetNumber {};
    TShape* LayerSwatches[LayerColorCount] {};
    std::uint8_t LayerDragActive {};
    int LayerDragIndex {};
    std::uint8_t BaseEdition {};
    int ChildCount {};
    AnsiString BoardPath;
    int DisplayUnit {};
    TStringList* LayerList {};
    AnsiString DataFolder;
    AnsiString BoardName;
    AnsiString LayerListFile;
    TColor LayerColors[LayerColorCount] {};
    int SearchWindowScale {};
    int ViewWindowScale {};
    int SearchWindowMarkStyle {};
    int ViewWindowMarkStyle {};
    int DrawingMarkStyle {};
    AnsiString ProgramFolder;
    std::uint8_t NoConvertedLayers {};
    std::uint8_t KeyinNoteSelectEnabled {};
    int EnglishCaptions {};
    std::uint8_t LayerListActive {};
    std::uint8_t ChildDrawMark {};
    int ChildMarkStyle {};

    // Form events.
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);

    void Exit1Click(TObject* Sender);
    void WaitTimerTimer(TObject* Sender);
    // Builds (true) or refreshes (false) PopupMenu3 from the File menu;
    // returns the number of items of the Reopen File submenu.
    int CopyFileMenuToPopup(bool build);

    // Settings, captions and the bars.
    void LoadSaveSettings(bool save);
    void ApplyLanguage();
    AnsiString GetProgramFolder();
    void SetupLayerColors(int index);
    void UpdateBarMenus();
    void ShowText1Click(TObject* Sender);
    void SetCoolBarAlign(int alignType);
    void SetStatusPanelWidths();
    void CheckViewWindowItems();
    void ArrangeViews(int mode);
    void Thinline1Click(TObject* Sender);
    void CheckApsModeItem(int mode);
    // Help, launchers and the about library.
    void ShowHelpFile(bool run, int index);
    void ShowIntroduction(bool run);
    void CheckSiblingProgramItem();
    void RunFileManager(bool run);
    void ShowSplash(bool show);
    // The cursors "CURSOR1" and "CURSOR2" as screen cursors 1 and 2.
    void LoadScreenCursors();

    // Compile, net check and key-in.
    void LocateSelectedKeyInNote();
    void LoadSaveKeyInNotes(bool save);
    void CreateKeyInNoteReport(int tell);
    void UpdateCheckStateList();
    // The key-in note grid: its shape, header row and row numbers.
    void SetupKeyInNoteGrid();
    // The check-state box and the exclusive note check boxes.
    void PrepareKeyInNoteControls();
    // Empties the check-state box and every note cell from row 1, column 1 on.
    void ClearKeyInNoteCells();
    void ClearCheckStateItems();

    // Shared shell routines.
    // A length in mils shown in the display unit (toMm), or a typed value in
    // the display unit back to mils; unchanged unless the unit is mm.
    long double ConvertUnit(bool toMm, float value) const;
    // Starts a program or document and returns at once; a failure to start
    // is not reported. The parameter text is split by the Windows rules.
    void RunProgram(const AnsiString& file, const AnsiString& parameters);
    // As RunProgram, then blocks until the started program has ended.
    void RunProgramAndWait(const AnsiString& file, const AnsiString& parameters);
    // The same with the arguments given one by one: a filled-in path stays
    // one argument. `parameters` above is then only their recorded form.
    void RunProgram(const AnsiString& file, const std::vector<AnsiString>& args);
    void RunProgramAndWait(const AnsiString& file, const std::vector<AnsiString>& args);
    // Creates every missing level of a folder path; false at the first level
    // that cannot be created (the levels made so far stay).
    bool ForceFolders(const AnsiString& path, LPSECURITY_ATTRIBUTES security = nullptr);
    // The destination becomes a copy of the source's lines.
    static void CopyStringList(TStringList* destination, const TStringList* source);

    // Data import.
    void InputGerber1Click(TObject* Sender);
    void DosApsDataConvertforMania1Click(TObject* Sender);

    // The board tools that a board load switches on go back to their
    // no-board state, and the layer check list empties.
    void ShowNoBoardTools();
    // The menu items and the layer check list's part of it.
    void ShowNoBoardBarTools();
    // Shows ProgressBar1 over the status bar with the given maximum, or hides it.
    void ShowProgress(bool show, int maximum);

private:
    void BuildLayout();
    // Parts of the design, in the order BuildLayout creates them.
    void BuildStatusBar();
    void BuildColorBar();
    void BuildViewBar();
    void BuildKeyInNotePanel();
    void ApplyExtendedEditionLayout();
    // The menu items and speed buttons of that layout.
    void ApplyExtendedEditionItems();
};

// Clears the edition flag: this program is the extended edition.
void SetEditionFlag(TForm1* form);

extern TForm1* Form1;
