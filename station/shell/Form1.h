#pragma once
// The main window: the MDI frame of the station. Code outside the shell asks
// it through its seam (station/common/MainWindow.h); only the shell names its
// controls.
#include "platform/forms/Form.h"
#include "platform/graphics/Color.h"
#include "platform/system/process/Process.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/types/WinTypes.h"
#include "station/common/MainWindow.h"

#include <cstdint>
#include <optional>
#include <vector>

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TCoolBar;
class TForm2;
class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;
class TNotebook;
class TOpenDialog;
class TPaintBox;
class TPanel;
class TPopupMenu;
class TPrintDialog;
class TPrinterSetupDialog;
class TProgressBar;
class TSaveDialog;
class TShape;
class TSpeedButton;
class TSplitter;
class TStatusBar;
class TStatusPanel;
class TStringGrid;
class TStringList;
class TTimer;
class TToolBar;
class TToolButton;

class TForm1 : public TForm, public MainWindowSeam {
public:
    static constexpr int LayerColorCount = 17;       // 16 layers and the background
    static constexpr int BackgroundColorIndex = 16;

    explicit TForm1(TComponent* owner);
    ~TForm1() override;

    // Design components, read by the shell's readers and writers per concern;
    // every one is also found by its name.
    TImage* Image1 {};
    TTimer* WaitTimer {};
    TTimer* DrawImageTimer {};
    TTimer* Timer3 {};               // unloads the start-up header's library
    TPrintDialog* PrintDialog1 {};   // the board window's Print
    TPrinterSetupDialog* PrinterSetupDialog1 {};
    TOpenDialog* OpenDialog1 {};     // pack data
    TOpenDialog* OpenDialog2 {};     // the board window's data input
    TOpenDialog* OpenDialog3 {};     // parts frames
    // Shared by the Output File export and the test program writers; its
    // folder and filter index stay as the last of them left them.
    TSaveDialog* SaveDialog1 {};     // pack data
    TSaveDialog* SaveDialog2 {};
    TMainMenu* MainMenu1 {};
    TPopupMenu* PopupMenu1 {};     // tool bar
    TPopupMenu* PopupMenu2 {};     // the layer button's view options
    TPopupMenu* PopupMenu3 {};     // the picture: a copy of the File menu
    TPopupMenu* PopupMenu4 {};     // input: loads and point transforms
    TPopupMenu* PopupMenu5 {};     // layer check list
    TPopupMenu* PopupMenu6 {};     // overview
    TPopupMenu* PopupMenu7 {};     // Window 1 and Window 2
    TPopupMenu* PopupMenu8 {};     // the parts-ID toggles
    TPopupMenu* RotMirFixture1 {};
    TPopupMenu* MoveImagePopupMenu {};
    TPopupMenu* PartsIdPopupMenu {};
    TPopupMenu* ApsModePopupMenu {};
    TPopupMenu* KeyinNotePopupMenu {};
    // Main menu.
    TMenuItem* File1 {};
    TMenuItem* OpenFile1 {};
    TMenuItem* ReopenFile1 {};
    TMenuItem* InputGerber1 {};
    TMenuItem* UnPack2 {};
    TMenuItem* CopyActiveWindow1 {};
    // The recent boards: two groups of three, N4 between them.
    TMenuItem* Reopen1 {};
    TMenuItem* Reopen2 {};
    TMenuItem* Reopen3 {};
    TMenuItem* N4 {};
    TMenuItem* Reopen4 {};
    TMenuItem* Reopen5 {};
    TMenuItem* Reopen6 {};
    TMenuItem* Exit1 {};
    TMenuItem* Option1 {};
    TMenuItem* ToolBar1 {};
    TMenuItem* FunctionBar1 {};
    TMenuItem* ViewBar1 {};
    TMenuItem* StatusBar2 {};
    TMenuItem* ColorBar1 {};
    TMenuItem* Enable1 {};
    TMenuItem* Disable1 {};
    TMenuItem* LayerSwitch1 {};
    TMenuItem* ShowImage3 {};
    TMenuItem* ShowLayerName3 {};
    TMenuItem* ShowKeyinNote3 {};
    TMenuItem* HintText1 {};
    TMenuItem* Tool1 {};
    TMenuItem* Customize1 {};
    TMenuItem* XtreeGold1 {};
    TMenuItem* UserMenu1 {};
    TMenuItem* HelpTopics1 {};
    TMenuItem* Introduction1 {};
    TMenuItem* CorvaneHomePage1 {};
    TMenuItem* MailQuestion1 {};
    TMenuItem* AboutQZ7101 {};
    TMenuItem* QZ551 {};
    TMenuItem* DosApsDataConvertforMania1 {};
    TMenuItem* Language1 {};
    TMenuItem* Window1 {};
    TMenuItem* ArrangeIcons1 {};
    TMenuItem* MinimizeAll1 {};
    TMenuItem* Help1 {};
    // View options, read at draw time.
    TMenuItem* ShowGerberImage1 {};
    TMenuItem* ShowAPSData1 {};
    TMenuItem* ShowPartData1 {};
    TMenuItem* ShowPartLocate1 {};
    TMenuItem* ShowNet1 {};
    TMenuItem* DrawMark1 {};
    TMenuItem* LineSwitch1 {};
    TMenuItem* Light1 {};
    TMenuItem* Thinline1 {};
    TMenuItem* ShowAreaGrid1 {};
    TMenuItem* LineSwitch2 {};
    TMenuItem* ShowAPSData2 {};
    TMenuItem* ShowNet2 {};
    TMenuItem* Scale2 {};
    TMenuItem* DrawMark2 {};
    TMenuItem* MarkStyle2 {};
    TMenuItem* Scale3 {};
    TMenuItem* LineSwitch3 {};
    TMenuItem* ShowAPSData3 {};
    TMenuItem* ShowNet3 {};
    TMenuItem* DrawMark3 {};
    TMenuItem* MarkStyle3 {};
    TMenuItem* ShowTitle1 {};
    TMenuItem* ShowText1 {};
    TMenuItem* ImageFromScreen {};
    TMenuItem* Normal1 {};
    TMenuItem* Permute1 {};
    TMenuItem* Transistor1 {};
    // The point transforms of the input button's menu, the fixture
    // transforms, and the parts-ID toggles' command.
    TMenuItem* RotateAPS1 {};
    TMenuItem* MirrorAPS1 {};
    TMenuItem* ChangeAps1 {};
    TMenuItem* RotatePart1 {};
    TMenuItem* MirrorPart1 {};
    TMenuItem* ChangePart1 {};
    TMenuItem* RotateFixture1 {};
    TMenuItem* MirrorFixture1 {};
    TMenuItem* DeleteNoPartId1 {};
    TNotebook* Notebook2 {};
    // Tool bar.
    TCoolBar* CoolBar1 {};
    TToolBar* ToolBar2 {};
    TToolButton* Open1 {};
    TToolButton* ToolButton1 {};
    TToolButton* ToolButton2 {};
    TToolButton* ToolButton3 {};
    TToolButton* Input1 {};
    TToolButton* Output1 {};
    TToolButton* UnPack1 {};
    TToolButton* ZoomIn1 {};
    TToolButton* ZoomOut1 {};
    TToolButton* GoHome1 {};
    TToolButton* KeyIn1 {};
    TToolButton* Layer1 {};
    TToolButton* Reverse1 {};
    // Function bar: the Tag of the pressed button is the tool mode.
    TSpeedButton* WireMap1 {};
    TSpeedButton* SMDWireMap1 {};
    TSpeedButton* WireCopy1 {};
    TSpeedButton* WireInsert1 {};
    TSpeedButton* ReverseWire1 {};
    TSpeedButton* ClearWire1 {};
    TSpeedButton* IndexLine1 {};
    TSpeedButton* SpeedWire1 {};
    TSpeedButton* AskPoint1 {};
    TSpeedButton* Tcode1 {};
    TSpeedButton* ShiftMap {};
    TSpeedButton* AnyZoomMap {};
    TSpeedButton* NormalPartsIdEdit {};
    TSpeedButton* SmdPartsIdEdit {};
    TSpeedButton* CheckPartsId {};
    TSpeedButton* WireMap2 {};
    TSpeedButton* SMDWireMap2 {};
    TSpeedButton* WireCopy2 {};
    TSpeedButton* WireInsert2 {};
    TSpeedButton* ReverseWire2 {};
    TSpeedButton* ClearWire2 {};
    TSpeedButton* IndexLine2 {};
    TSpeedButton* SpeedWire2 {};
    TSpeedButton* AskPoint2 {};
    TSpeedButton* Tcode2 {};
    // The status bar's key-in mode and unit buttons.
    TSpeedButton* APSMode {};
    TSpeedButton* UnitMode {};
    TPanel* PanelBar1 {};
    TSplitter* Splitter1 {};
    TSplitter* Splitter2 {};
    TSplitter* Splitter3 {};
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
    // Each recent-board group has received an entry since the program started.
    bool ReopenGroup1Used {};
    bool ReopenGroup2Used {};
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
    // The about library while the start-up header is up.
    HMODULE SplashLibrary {};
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
    // The channel-range panel, while enabled, goes to the top-left corner of
    // the board picture: below the active board window's title bar, wherever
    // that window stands.
    void PlaceDedicatedRange();
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);

    void Exit1Click(TObject* Sender);
    // A function-bar button: the tool mode follows it, and the buttons that
    // one tool has on both pages stay in step.
    void ClearWire1Click(TObject* Sender);
    void WaitTimerTimer(TObject* Sender);
    // Builds (true) or refreshes (false) PopupMenu3 from the File menu;
    // returns the number of items of the Reopen File submenu.
    int CopyFileMenuToPopup(bool build);

    // Settings in the registry. A save that cannot write is reported once
    // and ends there; it never stops the caller.
    void LoadSaveSettings(bool save);
    // The parameter dialog's part of the settings and the layer colours; a
    // save throws ERegistryException when a write fails.
    void LoadSaveToolSettings(bool save);
    void LoadSaveCustomTools(bool save);
    // A user tool: an item behind the fixed ones of the Tool menu, the
    // program in its hint, started with no arguments by RunUserTool.
    TMenuItem* AddUserToolItem(const AnsiString& title, const AnsiString& program);
    void RunUserTool(TObject* Sender);
    void Customize1Click(TObject* Sender);
    AnsiString GetProgramFolder();

    // Captions in the current language, and the switch of the language.
    void ApplyLanguage();
    // Makes the table of LangMode current and stores LangMode; unless the
    // captions are kept, they and the picture's File menu copy follow.
    void SwitchLanguage(bool keepCaptions);
    // The Language items: their Tag is the language mode.
    void English1Click(TObject* Sender);

    // The bars. A bar item's Tag names its bar: 0 tool bar, 1 function bar,
    // 2 view bar, 3 status bar, 4 colour bar.
    void ToolBar1Click(TObject* Sender);
    // Enable (Tag 0) or Disable all bars but the function bar.
    void Enable1Click(TObject* Sender);
    // Enable and Disable are offered while some bar is hidden or shown.
    void UpdateAllBarItems();
    // The bar items' checks from the bars as they are.
    void UpdateBarMenus();
    void HintText1Click(TObject* Sender);
    void ShowText1Click(TObject* Sender);
    // The tool bar's Align items: Tag 0 top, 1 left, 2 bottom, 3 right.
    void Top1Click(TObject* Sender);
    void SetCoolBarAlign(int alignType);
    void SetStatusPanelWidths();
    void SetupLayerColors(int index);

    // The view bar: what its placement shows (layer list, key-in notes or the
    // paint box, by the Layer Switch items), where it is (a paint box's Tag),
    // and the two zoom windows and the overview.
    void ArrangeViews(int placement);
    // The placements of zoom window 1's and zoom window 2's panels.
    static constexpr int kPlaceWindow1 = 0;
    static constexpr int kPlaceWindow2 = 1;
    void ShowImage3Click(TObject* Sender);
    void PaintBox2DragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
    void PaintBox2DragDrop(TObject* Sender, TObject* Source, int X, int Y);
    void Panel2Resize(TObject* Sender);
    // The overview (ViewPaintBox1) and the zoom windows (PaintBox1, PaintBox2
    // by their Tag) repaint from the active board window.
    void ViewPaintBox1Paint(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);

    // The layer check list: its checks and order are the board's shown
    // layers and their order.
    void CheckListBox1ClickCheck(TObject* Sender);
    void CheckListBox1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void CheckListBox1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void CheckListBox1KeyUp(TObject* Sender, WORD& Key, TShiftState Shift);

    // The function bar. Its page switch keeps one tool mode per page.
    void SwitchToolPage();
    // The two Check Parts ID toggles, kept in step; the part points redraw.
    void SpeedWire2Click(TObject* Sender);
    void PopupMenu8Popup(TObject* Sender);
    void RotMirFixture1Popup(TObject* Sender);
    void DeleteNoPartId1Click(TObject* Sender);

    // Frame commands.
    void ZoomOutClick(TObject* Sender);
    void GoHome1Click(TObject* Sender);
    void Layer1Click(TObject* Sender);
    void MinimizeAll1Click(TObject* Sender);
    void ArrangeIcons1Click(TObject* Sender);
    void CloseAllChildren();
    void SaveAllChildren();

    // View options: the checked items that the renderer reads.
    void Thinline1Click(TObject* Sender);
    // The magnification and mark-style items of the small views.
    void N11Click(TObject* Sender);
    void CheckViewWindowItems();
    void Normal1Click(TObject* Sender);
    void ImageFromScreenClick(TObject* Sender);

    // The status bar's key-in mode and unit buttons on panels 3 and 4.
    void StatusBar1DrawPanel(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect);
    void APSModeClick(TObject* Sender);
    void Dedicated1Click(TObject* Sender);
    void CheckApsModeItem(int mode) override;
    void UnitModeClick(TObject* Sender);

    // Board commands of the tool bar and its menus, forwarded to the active
    // board window; without one they do nothing.
    void KeyIn1Click(TObject* Sender);
    void Reverse1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void RotateAPS1Click(TObject* Sender);
    void RotateFixture1Click(TObject* Sender);
    void Input1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void LoadAps1Click(TObject* Sender);
    void LoadPartsFrame1Click(TObject* Sender);
    void Output1Click(TObject* Sender);
    void DrawImageTimerTimer(TObject* Sender);
    // Help, launchers and the about library.
    // Each disables its item when its file is missing; with run (open) true
    // it starts the file or asks the help system for it.
    void ShowHelpFile(bool run, int index);
    void ShowIntroduction(bool run);
    void RunFileManager(bool run);
    void RunSiblingProgram(bool run);
    void UserMenu1Click(TObject* Sender);
    void HelpTopics1Click(TObject* Sender);
    void Introduction1Click(TObject* Sender);
    void XtreeGold1Click(TObject* Sender);
    void QZ551Click(TObject* Sender);
    void MailQuestion1Click(TObject* Sender);
    void CorvaneHomePage1Click(TObject* Sender);
    // Opens a link through the shell's START (or CMD /C START) of the
    // Windows folder; nothing happens when neither is there.
    void OpenLink(const AnsiString& link);
    // With true: the about library's start-up header, and Timer3 started to
    // unload the library; with false: the library unloaded when held.
    void ShowSplash(bool show);
    void Timer3Timer(TObject* Sender);
    void AboutQZ7101Click(TObject* Sender);
    // The active window as a JPEG picture. A file name of more than one
    // character is used as given; otherwise the save dialog asks for one.
    void CopyActiveWindow1Click(TObject* Sender);
    void SaveFormAsJpeg(TObject* Sender, const AnsiString& FileName);
    // The cursors "CURSOR1" and "CURSOR2" as screen cursors 1 and 2.
    void LoadScreenCursors();

    // Compile, net check and key-in.
    void LocateSelectedKeyInNote();
    // A located query becomes a new note, checked open or short.
    void SelectKeyInNote(bool open);
    // Loads or saves the notes of the active board.
    void LoadSaveKeyInNotes(bool save);
    // The note file of a board; false (after the error box) when it could not
    // be written, the notes then stay as they are.
    bool SaveKeyInNotes(TForm2* board);
    void LoadKeyInNotes(TForm2* board);
    // A note was added, changed or deleted since the notes were loaded or
    // saved. Kept in the note panel's Tag.
    void SetKeyInNotesChanged(bool changed);
    bool KeyInNotesChanged() const;
    // Before a board goes (closed, or another board opened in its window):
    // changed notes saved and reported. False when the note file could not be
    // written; the board and its notes must then stay.
    bool SaveChangedKeyInNotes(TForm2* board) override;
    // The report of the active board; tell: 1 shows where it went.
    void CreateKeyInNoteReport(int tell);
    void WriteKeyInNoteReport(TForm2* board, int tell);
    void UpdateCheckStateList() override;
    // The key-in note panel's commands and grid events.
    void OpenCheckBoxClick(TObject* Sender);
    void RepairCheckBoxClick(TObject* Sender);
    void CheckStateChange(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void ModifyButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ClearAllKeyinNoteDataClick(TObject* Sender);
    void CreateNoteReport1Click(TObject* Sender);
    void KeyinNoteStringGridMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void KeyinNoteStringGridSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void KeyinNoteStringGridMouseWheelDown(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void KeyinNoteStringGridMouseWheelUp(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void KeyinNotePanelResize(TObject* Sender);
    // Copies one note row into the panel's controls.
    void ShowKeyInNoteRow(int row);
    void SetCheckStateText(const AnsiString& text);
    // While the program sets the check state text (not a choice of the user).
    bool SettingCheckStateText = false;
    // The key-in note grid: its shape, header row and row numbers.
    void SetupKeyInNoteGrid();
    void SetKeyInNoteGridHeader();
    // Empties the check-state box and every note cell from row 1, column 1 on.
    void ClearKeyInNoteCells() override;

    // Board opening and the recent boards. The menu items of the design get
    // their handlers here.
    void BindBoardOpeningItems();
    void OpenFile1Click(TObject* Sender);
    void OpenBoard();
    // Runs the layer selection dialog on a board folder and a layer list;
    // true when the user confirmed.
    bool SelectLayerFiles(const AnsiString& folder, TStringList* list, bool fillCheckList, bool allLayers) override;
    void LoadBoard();
    void UpdateReopenList();
    void Reopen1Click(TObject* Sender);
    // The Unpack and Pack commands of board archives; this edition neither
    // unpacks nor packs anything yet.
    void UnpackBoard() override;
    void PackBoard(const AnsiString& folder) override;
    // The menu's Unpack, and the tool button: a left release unpacks, a right
    // one packs the active board window's board.
    void UnPack2Click(TObject* Sender);
    void UnPack1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // The layer list, the check list and the board window's layer list
    // become the board's parts-frame layers that exist.
    void AddPartsFrameLayers() override;

    // Shared shell routines.
    // A length in mils shown in the display unit (toMm), or a typed value in
    // the display unit back to mils; unchanged unless the unit is mm.
    long double ConvertUnit(bool toMm, float value) const override;
    // Starts a program or document with its arguments given one by one (a
    // filled-in path stays one argument) and returns at once; false when it
    // could not be started (the callers that must say so do).
    bool RunProgram(const AnsiString& file, const std::vector<AnsiString>& args) override;
    // As RunProgram, then blocks until the started program has ended; it runs
    // in `folder` when one is given, else in this process's current folder.
    // With `bounds` (a program that works on outside input) it runs in a
    // process group of its own that ends with the station, held to them.
    // The program's exit status, kProgramNotStarted when it did not start.
    static constexpr int kProgramNotStarted = -1;
    int RunProgramAndWait(const AnsiString& file, const std::vector<AnsiString>& args,
                          const AnsiString& folder = "",
                          const std::optional<Platform::ChildLimits>& bounds = std::nullopt);
    // Creates every missing level of a folder path; false at the first level
    // that cannot be created (the levels made so far stay).
    bool ForceFolders(const AnsiString& path, LPSECURITY_ATTRIBUTES security = nullptr);

    // Data import.
    void InputGerber1Click(TObject* Sender);
    // A Fabmaster ASC set (any file of it) gathered into "<folder>.brd" beside it.
    void ConvertAscToBoardText(const AnsiString& path);
    void DosApsDataConvertforMania1Click(TObject* Sender);

    // The board tools that a board load switches on go back to their
    // no-board state, and the layer check list empties.
    void ShowNoBoardTools() override;
    // The layer check list: drag mode automatic, no items.
    void ResetLayerCheckList();
    // Shows ProgressBar1 over the status bar with the given maximum, or hides it.
    void ShowProgress(bool show, int maximum) override;

    // The rest of the main window's seam (station/common/MainWindow.h).
    AnsiString ProgramFolderPath() const override;
    AnsiString DataFolderPath() const override;
    bool MakeFolders(const AnsiString& path) override;
    int ShownUnit() const override;
    void SetShownUnit(int unit) override;
    bool EnglishCaptionsShown() const override;
    bool LayerCheckListActive() const override;
    std::vector<TForm2*> BoardWindows() const override;
    int CurrentToolMode() const override;
    TRect WindowBounds() const override;
    TStringList* SharedLayerList() override;
    AnsiString LayerListFileName() const override;
    void LeaveLayerCheckList() override;
    bool LayersUnconverted() const override;
    bool IsBaseEdition() const override;
    bool BoardMarkShown() const override;
    void SetBoardMarkShown(bool shown) override;
    int BoardMarkStyle() const override;
    void SetBoardMarkStyle(int style) override;
    SmallViewLook OverviewLook() const override;
    SmallViewLook ZoomWindowLook() const override;
    int MarkStyleInUse() const override;
    void SetMarkStyleInUse(int style) override;
    void BoardWindowsGone() override;
    TSaveDialog* ExportDialog() override;
    TOpenDialog* DataInputDialog() override;
    TOpenDialog* PartsFrameDialog() override;
    AnsiString PackFolder() const override;
    void SetPackFolder(const AnsiString& folder) override;
    TProgressBar* ShownProgressBar() override;
    std::unique_ptr<TProgressBar> NewBarOverStatusBar(int inset) override;
    ToolAnswers& KeptToolAnswers() override;

private:
    ToolAnswers toolAnswers_;
    void BuildLayout();
    // Steps of the layout, in the order BuildLayout runs them.
    void BuildMenus();
    // The members of the menu items that other code reaches by name.
    void BindMenuItems();
    // The items' commands.
    void BindMenuCommands();
    TMenuItem* FindItem(const char* name) const;
    void BuildToolBar();
    void BuildFunctionBar();
    void BuildStatusBar();
    void BuildColorBar();
    void BuildViewBar();
    void BuildLayerList();
    void BuildKeyInNotePanel();
    void BindKeyInNotePanel();
    void ApplyExtendedEditionLayout();
    // The menu items and speed buttons of that layout.
    void ApplyExtendedEditionItems();
};

// Clears the edition flag: this program is the extended edition.
void SetEditionFlag(TForm1* form);

// Set while a layout switch runs; a switch asked for meanwhile is ignored.
extern bool LayoutSwitchBusy;
// The first checked row of the layer check list at its last check pass.
extern int FirstCheckedLayer;
// The function-bar page seen last, and the tool mode kept for each page
// while the other one is shown.
extern int ToolPageShown;
extern int ToolModePage0;
extern int ToolModePage1;

// The layer folder name of a layer check-list row: the row up to seven
// characters before its last space or dash, which is the text before the
// "  ---  " separator when the tail after it holds neither.
AnsiString LayerNameOfRow(const AnsiString& row);

extern TForm1* Form1;
