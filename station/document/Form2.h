#pragma once
// The board window: the MDI child that holds one open board as its document.
// Every subsystem works on these members directly, so they are public and
// keep one name each; the arrays are plain blocks with counts and capacities,
// allocated when a file is loaded and freed when the board closes.
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/Files.h"
#include "records/BoardRecords.h"
#include "station/common/PointSets.h"
#include "station/common/ViewWindowWords.h"
#include "station/document/BoardViewState.h"

#include <cstddef>
#include <cstdint>

class NetExtentParts;
class ImageIndexes;
class TBitmap;
class TMainMenu;
class TMenuItem;
class TPaintBox;
class TPopupMenu;
class TStringList;
class TTimer;
struct PadExportOptions;
namespace LayerFiles {
struct LayerWriteChoices;
}

class TForm2 : public TForm {
public:
    using POINT_FILE_HEADER = BoardRecords::POINT_FILE_HEADER;
    using POINT_DATA = BoardRecords::POINT_DATA;
    using POINT_DATA_1999 = BoardRecords::POINT_DATA_1999;
    using OLD_POINT_FILE_HEADER = BoardRecords::OLD_POINT_FILE_HEADER;
    using OLD_POINT_DATA = BoardRecords::OLD_POINT_DATA;
    using ICT_GRID_DATA = BoardRecords::ICT_GRID_DATA;
    using LAYER_HEAD_DATA = BoardRecords::LAYER_HEAD_DATA;
    using IMAGE_OBJ_DATA = BoardRecords::IMAGE_OBJ_DATA;
    using QZL_DCODE = BoardRecords::QZL_DCODE;
    using TEST_POINT_DATA = BoardRecords::TEST_POINT_DATA;
    using NET_CHNB_DATA = BoardRecords::NET_CHNB_DATA;
    using OUT_FOREVER_DATA = BoardRecords::OUT_FOREVER_DATA;
    using COMPILE_DATA_INDEX = BoardRecords::COMPILE_DATA_INDEX;
    using POLYGON_DATA_INDEX = BoardRecords::POLYGON_DATA_INDEX;
    using FLOAT_XYVAL = BoardRecords::FLOAT_XYVAL;
    using FRAME_NAME_DATA = BoardRecords::FRAME_NAME_DATA;

    // One point's link to the other point set of a net comparison.
    struct POINT_LINK_DATA {
        std::int32_t Count = 0;   // points of the other set that matched
        std::int32_t Net = -1;    // net of the nearest of them
        std::int32_t Index = -1;  // its index in the other set
    };

    // Slots of the layer table.
    static constexpr int MaxLayers = 64;
    // Side: the top is shown; turning the view negates it.
    static constexpr int ViewTopSide = 1;
    // ViewFlipX and ViewFlipY: drawn as the board lies (-1 mirrored).
    static constexpr int ViewNotFlipped = 1;

    explicit TForm2(TComponent* owner);
    ~TForm2() override;

    // Design components, created by BuildLayout (the menus by
    // BuildMenus in Form2MenuLayout.cpp).
    TMainMenu* MainMenu1 {};
    TPopupMenu* PopupMenu1 {};
    TPaintBox* PaintBox1 {};
    TTimer* MouseWheelTimer {};

    // Menu items (design in Form2MenuLayout.cpp), menu by menu.
    TMenuItem *File1 {}, *OpenNewFile1 {}, *OpenFile1 {}, *ReopenFile1 {}, *Reopen1 {}, *Reopen2 {}, *Reopen3 {},
        *N10 {}, *Reopen4 {}, *Reopen5 {}, *Reopen6 {}, *InputGerber1 {}, *CloseFile1 {}, *CloseAll1 {},
        *SaveFile1 {}, *SaveFileAs1 {}, *SaveAll1 {}, *UnPack1 {}, *InputFile1 {}, *OutputFile1 {},
        *GenerateQz720Data {}, *PrintPrv1 {}, *Print1 {}, *PrintSetup1 {}, *CopyActiveWindow1 {}, *Exit1 {};
    TMenuItem *Edit1 {}, *Compile1 {}, *PartsAdvance1 {}, *SetPowerNet1 {}, *FunctionPage1 {}, *WirePage1 {},
        *TextPage1 {}, *SwitchFunctionPage1 {}, *GenerateAPSData1 {}, *GeneratePartsData1 {},
        *GeneratePartsFrame1 {}, *NetCompare1 {}, *ViewReport1 {}, *ChangePins1 {}, *AdjustApsPartsSize1 {},
        *CompileApsParts1 {}, *MultiBoard1 {}, *UnitAdj1 {}, *DeleteDPoint1 {}, *DeleteCoverPoint1 {},
        *InterruptF81 {}, *DeleteNoPartIdPoint1 {}, *Function1 {};
    // Edit > Function: items kept for their shortcuts, which do nothing.
    TMenuItem *WireMap2 {}, *SMDWireMap2 {}, *WireCopy2 {}, *WireInsert2 {}, *ReveWire2 {}, *ClearWire2 {},
        *IndexLine2 {}, *SpeedWire2 {}, *AskPoint2 {}, *Tcode2 {};
    TMenuItem *View1 {}, *Unit1 {}, *ZoomIn1 {}, *ZoomOut1 {}, *GoHome1 {}, *Fresh3 {}, *View2 {}, *DisplayLayer2 {},
        *RSideX2 {}, *RSideY2 {}, *Rotate1 {}, *Mirror1 {}, *Reverse1 {}, *ViewNet2 {}, *CloseNet1 {},
        *ShowAPSData1 {}, *ShowPartData1 {}, *ShowPartLocate1 {}, *LineSwitch1 {}, *Light1 {}, *OldLight1 {},
        *SelectShowNet {}, *CheckCompile_PartialData {}, *CheckCompile_FullData {}, *AlignCross1 {},
        *AlignCross45deg1 {};
    // View > View: hidden, there for its shortcuts.
    TMenuItem *ShiftUp1 {}, *ShiftDown1 {}, *ShiftLeft1 {}, *ShiftDown2 {}, *ShiftUp2 {}, *ShiftDown3 {}, *Space1 {},
        *ShiftLeft2 {}, *ShiftRight1 {}, *Fresh1 {}, *SideHome1 {}, *SideHome2 {}, *SideHome3 {}, *CtrlPgUp1 {},
        *CtrlPgDn1 {};
    TMenuItem *TestData1 {}, *TestProgram1 {}, *Dedicate_Item {}, *Universal_Item {}, *TestProgram2 {},
        *EditZpc931ini {}, *LoadInternalParts {}, *ReplacePartName1 {}, *UpdateChnb1 {}, *Test1 {},
        *GenerateTestData1 {}, *DataStatistic1 {};
    TMenuItem *Option1 {}, *ToolBar1 {}, *FunctionBar1 {}, *ViewBar1 {}, *StatusBar1 {}, *ColorBar1 {}, *AllBar1 {},
        *Enable1 {}, *Disable1 {}, *LayerSwitch1 {}, *ShowImage1 {}, *ShowLayerName1 {}, *ShowKeyinNote1 {},
        *HintText1 {}, *ParaSetup1 {};
    // The board view's popup.
    TMenuItem *DisplayLayer1 {}, *SwitchFunction1 {}, *N19 {}, *RSideX1 {}, *RSideY1 {}, *CloseShowNet1 {},
        *CancelShift1 {}, *Unit2 {}, *GoHome2 {}, *Fresh2 {}, *ViewNet1 {}, *MergeNet1 {}, *DeleteDisplayLayer {},
        *SeparateDisplayLayer {}, *MergeDisplayLayer {}, *ReloadDisplayLayer {}, *AlignCross2 {},
        *AlignCross45deg2 {}, *DrawMark2 {}, *MarkStyle2 {}, *ParaSetup2 {}, *AdjustDisplayLayer {}, *CloseFile2 {};
    TMenuItem *Style11 {}, *Style21 {}, *Style31 {}, *Style41 {}, *Style51 {}, *Style61 {}, *Style71 {},
        *Style81 {};

    // Mouse, measure and numbering state.
    bool MouseDragging {};
    bool MouseEnabled {};
    int DragStartX {};
    int DragStartY {};
    int DragEndX {};
    int DragEndY {};
    bool MeasurePending {};
    bool MeasureLineShown {};
    float MeasureStartX {};
    float MeasureStartY {};
    bool NumberingReverseX {};
    bool NumberingReverseY {};
    bool NumberingAlongRows {};
    int NumberingRowTolerance {};
    AnsiString NumberingPartsId;
    AnsiString NumberingContents;
    bool RubberRectShown {};

    // Layers.
    int LayerCount {};
    LAYER_HEAD_DATA* LayerTable {};          // MaxLayers entries while the window lives
    Platform::File LayerFile[MaxLayers];      // closed: not IsOpen()
    TColor LayerColor[MaxLayers] {};
    std::uint8_t LayerFlag[MaxLayers] {};

    // View state.
    int MarkedNets[4] {};
    int ViewWidth {};
    int ViewHeight {};
    int ViewHalfWidth {};
    int ViewHalfHeight {};
    int ViewOriginX {};
    int ViewOriginY {};
    float ViewScale {};
    float ViewWindow[ViewWindowWords] {};
    TRect BackBufferRect {};
    TBitmap* BackBuffer {};

    // Image buffers.
    IMAGE_OBJ_DATA* TopImage {};
    IMAGE_OBJ_DATA* BottomImage {};
    void* TopImageHandle {};
    void* BottomImageHandle {};
    int TopImageCount {};
    int BottomImageCount {};

    // Point sets.
    POINT_DATA* ApsPoints {};
    POINT_DATA* PartsPoints {};
    void* ApsPointsHandle {};
    void* PartsPointsHandle {};
    int ApsCount {};
    int PartsCount {};
    POINT_FILE_HEADER ApsHeader {};
    POINT_FILE_HEADER PartsHeader {};
    bool ApsChanged {};
    bool PartsChanged {};

    // Side and view flags.
    int ViewFlipY {};
    int ViewFlipX {};
    int Side {};                             // ViewTopSide; 0 or less bottom
    bool AtHomeView {};
    int MarkKind[2] {};
    TColor FirstLayerColor {};
    bool RedrawEnabled {};

    // Tool state.
    int ShiftState {};
    bool ShiftAreaMode {};
    short ShiftSavedCursor {};
    float ShiftArea[4] {};
    AnsiString UdlDensityText;
    // The per-net extent index; null until one is built.
    NetExtentParts* NetIndex {};
    // The spatial indexes of the image layers; null until a view needs one.
    ImageIndexes* ImageIndex {};
    bool RenderProgress {};
    int ProgressNextAt {};
    int ProgressDrawn {};
    int ProgressStep {};
    float ProgressPerStep {};
    bool Printing {};
    bool PaintDuringPrint {};
    AnsiString CheckCompileText;
    short PanSavedCursor {};
    float PanSavedWindow[ViewWindowWords] {};
    float PanSavedScale {};
    bool PanRedrawPending {};
    TRect PanRect {};
    TBitmap* PanScreenImage {};
    TBitmap* PanWorkImage {};
    int ApsCapacity {};
    int PartsCapacity {};

    // Tester output state (the dedicated generator's choices).
    bool FilledEmptyChannel {};
    int StartChnbNo {};
    AnsiString TesterCompany;
    bool AutoView {};
    int PinCodeIndex {};
    int FormatIndex {};
    AnsiString TestOutputFile;
    AnsiString TestOutputFile2;
    AnsiString TcrFileName;
    int VoltIndex {};
    int ImpedIndex {};
    int OpenImpedIndex {};
    int* TcrPinCodes {};
    std::int64_t TcrPinCodeCount {};   // entries of TcrPinCodes
    TEST_POINT_DATA* TestPoints {};
    TEST_POINT_DATA TestPointSwap {};

    // Drawing flags.
    bool AlignCrossShown {};
    bool Drawing {};
    // What the view and its tools remember for the board in the window;
    // fresh for each board loaded into it.
    BoardViewState ViewState;

    // Tester output staging.
    NET_CHNB_DATA NetChnbStage {};
    TEST_POINT_DATA ForeverPointStage {};
    OUT_FOREVER_DATA ForeverOutStage {};

    // Import and compile state.
    bool ObjBoard {};
    POINT_LINK_DATA* ApsPointLinks {};     // one per APS point while a net comparison runs
    POINT_LINK_DATA* PartsPointLinks {};   // one per parts point while a net comparison runs
    COMPILE_DATA_INDEX CompileIndexEntry {};
    POLYGON_DATA_INDEX PolygonIndexEntry {};

    // View caches.
    int MarkStyle {};
    bool DeferRedraw {};
    bool TopHomeCached {};
    bool BottomHomeCached {};
    bool TopOverviewCached {};
    bool BottomOverviewCached {};
    TBitmap* OverviewBitmap {};
    TBitmap* TopOverviewCache {};
    TBitmap* BottomOverviewCache {};
    TBitmap* TopHomeCache {};
    TBitmap* BottomHomeCache {};
    bool CachesStale {};
    int CacheSizes[8] {};
    float NetIndexBox[4] {};
    bool SkipNextPaint {};

    // Board, frames and tester choices.
    FRAME_NAME_DATA* FrameNames {};
    int FrameNameCount {};
    TStringList* LayerList {};
    AnsiString BoardFolder;
    int ShowNetPairIndex {};
    int MaxNetNumber {};
    std::uint32_t TesterCode {};
    float DownXGridShift {};
    float DownYGridShift {};
    float UpXGridShift {};
    float UpYGridShift {};
    AnsiString UnivSaveDir;
    AnsiString UnivFileName;
    AnsiString ForeverDefFileName;
    AnsiString UnivOutputPath;
    bool ForeverTwoPoint {};
    bool ForeverMirrorX {};
    bool ForeverUseDefFile {};
    bool ForeverGenAllPoint {};
    int KeyInFromDialog {};

    // Window events.
    void FormCreate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);

    // The parts set's flag for PointSets::Parts, else the APS set's.
    void SetDataChanged(bool value, PointSets which);

    // The layer list file "LayerName.QRN" of the board folder, one name per
    // CR LF line. An empty list never replaces a file that holds names.
    // False when the file could not be written.
    bool SaveLayerListFile(const AnsiString& path) const;

    // Working point files: the parts set's for PointSets::Parts, else the
    // APS set's. Loads return the records loaded, 0 on any failure (reported).
    int LoadApsData();
    int LoadPartsData();
    void FreeApsData();
    // Moves deleted points behind the kept ones of both sets, keeping their
    // order, and cuts the counts; nothing is saved or marked changed.
    void PurgeDeletedPoints();
    void FreePartsData();
    // An empty path saves the set's own file, only when it changed, and clears
    // its flag; a given path is written as it stands. False (reported) when
    // the file could not be written: the old one and the flag are kept.
    bool SavePointFile(POINT_FILE_HEADER& header, int count, POINT_DATA* records, PointSets which,
                       const AnsiString& path);
    // True when every changed set was written; clears only their flags.
    bool SaveAllPointFiles();
    int ReloadPointData(PointSets which);
    static void UpdateDataHeader(POINT_FILE_HEADER& header, int count, const POINT_DATA* records);
    static void UpdateChnbRange(POINT_FILE_HEADER& header, int count, const POINT_DATA* records);
    void ShowChnbRange();
    // A file of the board folder, upper-cased.
    AnsiString BoardFilePath(const AnsiString& name) const;

    // Gerber image layer files. Returns LayerCount, 0 on failure.
    int OpenGerberImage();
    // Closes every layer file and frees both buffers; mode 1 also sets
    // LayerCount to 0.
    void CloseGerberImage(int mode);
    void FreeImageBuffers();
    // One whole layer into a buffer; 1 when read, else negative (buffer null).
    int ReadTopImageBuffer(int index, int& count);
    int ReadBottomImageBuffer(int index, int& count);
    // Several outer layers into a buffer, as many as the parameter form's box
    // says: 1 when merged, negative when the single outer layer is to be read
    // instead, 254 when there was no memory.
    int MergeTopLayers(int& count);
    int MergeBottomLayers(int& count);
    int MergeOuterLayers(bool top, int layers, int& count);
    // Writes `count` records of the top buffer as layer `index`'s file; 1
    // when written, -1 when not (reported; the old file is kept), 0 without a
    // top buffer. The layer stays closed until the layers are reopened.
    int SaveTopImageBuffer(int index, int count);
    // The same for records of one's own, with what a plain save drops kept
    // as `choices` says (the layer copies keep shape-0 records and the polarity).
    int SaveLayerRecords(int index, const IMAGE_OBJ_DATA* records, int count,
                         const LayerFiles::LayerWriteChoices& choices);
    // "<board>\<layer>\QRNW.QZL", upper-cased.
    AnsiString LayerFilePath(int index) const;
    // The layer's name is one plain folder name of the board folder.
    bool LayerNameUsable(int index) const;
    // The per-net extent index of the open layers: per net number the box of
    // its image records and the number of its lines. Always true.
    bool BuildNetIndex();
    // The net's line count; 0 when the index holds no record of the net.
    int GetNetValue(int net) const;
    // The net's box; the outputs are written only when it is found.
    bool GetNetBox(int net, float& minX, float& minY, float& maxX, float& maxY) const;
    // Leave the view on one or two nets (below 1: no net) or on the pins of a
    // part, without drawing; false when nothing was found.
    bool ZoomToNets(int netA, int netB);
    bool ZoomToPart(const AnsiString& name);
    void FreeNetIndex();
    // Drops the image layers' indexes: the layers are read again.
    void FreeImageIndexes();
    // Fits the whole board again and renders unless DeferRedraw is set.
    void RedrawView();

    // Status bar and view.
    void ShowCursorInfo(int net, const AnsiString& info, float x, float y, std::uint8_t showNet);
    // The readout with no cursor over the board: position 0, 0, no net, the
    // key-in mode's name.
    void ShowCursorAtRest();
    // Status panel 5.
    void SetStatusText(const AnsiString& text);
    void SwapLayerOrder();
    // How SideHome brings the board back: a new window is maximised, and its
    // first resize and paint load and draw the board; a window already shown
    // loads and redraws at once.
    enum class SideHomeMode { NewWindow, Reload };
    // Back to the top-side view. clearMarks also clears the zoom windows and
    // marks.
    void SideHome(SideHomeMode mode, bool clearMarks);

    // Paint, zoom, shift, wheel and keys.
    void FormPaint(TObject* Sender);
    void FormResize(TObject* Sender);
    // The redraw request: Sender's Tag 1 renders, 10 copies the back buffer,
    // any other copies it and draws the overlays. Non-menu senders do nothing.
    void Fresh2Click(TObject* Sender);
    void GoHome1Click(TObject* Sender);
    void ZoomOut1Click(TObject* Sender);
    void PaintBox1DblClick(TObject* Sender);
    void ShiftUp1Click(TObject* Sender);
    void ShiftLeft2Click(TObject* Sender);
    void RSideX2Click(TObject* Sender);
    void RSideY1Click(TObject* Sender);
    void SideHome1Click(TObject* Sender);
    void ShowAllLayers();
    void DisplayLayer1Click(TObject* Sender);
    void CtrlPgUp1Click(TObject* Sender);
    void OldLight1Click(TObject* Sender);
    void FormKeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormMouseWheelUp(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void FormMouseWheelDown(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void MouseWheelTimerTimer(TObject* Sender);
    void DrawXorLine(int x1, int y1, int x2, int y2);
    void DrawXorRect(int x1, int y1, int x2, int y2);
    void PrintSetup1Click(TObject* Sender);

    // Mouse gestures, tool dispatch and the align cross.
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void AlignCross1Click(TObject* Sender);
    void DrawAlignCross(int X, int Y, bool draw);
    void CancelShift1Click(TObject* Sender);
    // Drag-pan and drag-zoom (tool modes 61 and 62).
    void DragPanMove();
    void DragPanRelease();
    void DragZoomMove();
    void DragZoomRelease();
    // One slice of the time-sliced drawing that follows a drag.
    void DrawImageStep();

    // Board transforms of one point set: type 0
    // rotates, 1 mirrors, 2 turns the set over to the other side (the APS
    // set only when the user agrees). Rotate and mirror take the viewed side.
    void TransformPoints(int type, PointSets which);

    // Board transforms. (x, y) turned about the centre by the integer sine s
    // and cosine c; every turn of the board is s = -1, c = 0, a quarter turn
    // clockwise with Y upwards.
    static constexpr int QuarterTurnSine = -1;
    static constexpr int QuarterTurnCosine = 0;
    static void RotatePoint(float& x, float& y, int s, int c, float centreX, float centreY);
    // The records of a point set turned a quarter
    // turn about the first layer's box centre, or mirrored across it, and
    // the set marked changed. all: every record, no redraw; otherwise those
    // of the viewed side, then a full redraw. Null records: nothing.
    void RotatePoints(int count, POINT_DATA* records, PointSets which, bool all);
    void MirrorPoints(int count, POINT_DATA* records, PointSets which, bool all);
    // Every record of the set changes side (top and bottom exchange; side -1
    // becomes the bottom), and the set's header takes the channel ranges of
    // the records that changed. all: no redraw.
    void ReverseSidePoints(int count, POINT_DATA* records, PointSets which, bool all);
    // Unit adjust: coordinates and half sizes multiplied or divided by the
    // factor of `index` (UnitFactors); fixture positions stay.
    static constexpr float UnitFactors[] = {2.54f, 10.0f, 100.0f, 1000.0f};
    static constexpr int UnitFactorCount = sizeof(UnitFactors) / sizeof(UnitFactors[0]);
    void ScalePoints(POINT_FILE_HEADER& header, int count, POINT_DATA* records, PointSets which, bool divide,
                     int index);
    // Every open layer file rewritten: its flashes when `flashes`, its other
    // records when `lines`; then the layers reopened and drawn.
    void ScaleImage(bool divide, int index, bool flashes, bool lines);
    void Rotate1Click(TObject* Sender);
    void Mirror1Click(TObject* Sender);
    void Reverse1Click(TObject* Sender);
    void UnitAdj1Click(TObject* Sender);

    // Nets and points: Show Net, board copy, net and point editing.
    void CloseShowNet1Click(TObject* Sender);
    void MultiBoard1Click(TObject* Sender);
    void SetPowerNet1Click(TObject* Sender);
    // Sets the power flag on the points of `net`, or clears every flag with
    // clearAll; marks the set `which` changed.
    void MarkPowerNet(int count, POINT_DATA* points, PointSets which, bool clearAll, int net);
    void NetCompare1Click(TObject* Sender);
    void ViewReport1Click(TObject* Sender);
    void CloseNet1Click(TObject* Sender);
    void SelectShowNetClick(TObject* Sender);
    void MergeNet1Click(TObject* Sender);
    void ChangePins1Click(TObject* Sender);
    void AdjustApsPartsSize1Click(TObject* Sender);
    void DeleteDPoint1Click(TObject* Sender);
    void DeleteCoverPoint1Click(TObject* Sender);
    void DeleteNoPartIdPoint1Click(TObject* Sender);
    // Point clean-up of one set: the points the rule
    // removes are marked deleted, then the set's file is written without them
    // and read back. Null points: nothing. A failed write reloads nothing, so
    // the marks and the changed flag stay for a later save.
    static void DeleteDoublePoints(TForm2* window, POINT_FILE_HEADER& header, int count, POINT_DATA* points,
                                   PointSets which);
    static void DeleteCoverPoints(TForm2* window, POINT_FILE_HEADER& header, int count, POINT_DATA* points,
                                  PointSets which);
    // The parts set only: another set is left as it is.
    static void DeleteNoPartIdPoints(TForm2* window, POINT_FILE_HEADER& header, int count, POINT_DATA* points,
                                     PointSets which);

    // Marks and printing.
    void DrawMark2Click(TObject* Sender);
    void Style11Click(TObject* Sender);
    void Print1Click(TObject* Sender);

    // Captions from the current message table, the document's drawing
    // flags, the marks, the layout items and the main window's key-in note
    // panel, as the window is shown and after a language switch.
    void FormShow(TObject* Sender);
    // Captions again when the language changed meanwhile, then the check
    // marks and the recent boards of the main window.
    void FormActivate(TObject* Sender);
    // The recent boards of the main window's File menu, copied into this one's.
    void SyncReopenMenu();
    // The bar items' check marks from the main window's bars.
    void SyncBarItems();
    // All Bar's Disable offered while a bar other than the function bar is
    // checked, its Enable while one is unchecked.
    void UpdateAllBarItems();

    // Rules run when a top menu opens.
    void File1Click(TObject* Sender);
    void Edit1Click(TObject* Sender);
    void TestData1Click(TObject* Sender);
    // File menu commands of the board window.
    void SaveFile1Click(TObject* Sender);
    void CloseFile1Click(TObject* Sender);
    void UnPack1Click(TObject* Sender);
    // Saves the changed point sets and hands the board folder to the main
    // window's Pack, the layer list in stored order meanwhile.
    void PackData();
    // The main window's Open(External), with the sender.
    void InputGerber1Click(TObject* Sender);
    // Option menu: the main window's bars and hints, and parameter setup.
    void SwitchBar1Click(TObject* Sender);
    void Enable1Click(TObject* Sender);
    void HintText1Click(TObject* Sender);
    void ParaSetup2Click(TObject* Sender);
    // Shows the parameter dialog (page -1: on the page last used) and
    // carries out what it asked: a layer reload, a Run, a redraw.
    void ApplyParaSetup(int page);
    // The main window's function bar between its two pages.
    void SwitchFunction1Click(TObject* Sender);
    // A hidden view-option item (by its Tag: 0 Line Switch, 1 Show Part
    // Locate, 2 Light, 3 Show APS Data, 4 Show Part Data) passes the main
    // window's item of that option to its view-option click; another Tag
    // passes the item itself. A sender that is no menu item does nothing.
    void LineSwitch1Click(TObject* Sender);
    void EditZpc931iniClick(TObject* Sender);
    // The display-layer items of the popup and ObjBoard, from the first line
    // of the layer input list "LayerIn1.ini".
    void UpdateLayerMenu();
    // The layer count file of the board folder, read (false) or written.
    void LoadSaveLayerCount(bool save);
    void ApplyLayerColors();
    void ClearPaintBox(TPaintBox* box);

    // Compile, net check and key-in.
    void ShowKeyInDialog(const AnsiString& entry);
    // Finds the one or two points a query names in the given key-in mode,
    // marks their nets, shows them in the zoom windows and the view, and
    // names the result "Open" or "Short" in the status bar. A query typed in
    // the Key In window (KeyInFromDialog 1) is handed to the key-in notes.
    void KeyInLocate(const AnsiString& text, int mode);
    // A query that does not come from the Key In window.
    void RunKeyIn(const AnsiString& text, int mode);
    // Status panel 6: the channel, net, contents and part pins of a located
    // net, in the key-in modes that name channels, parts and nets.
    void PointInfoText(int net, int index);
    // Rewrites of a query's numbers into the engine's terms. Reader numbers
    // ("T" top, "B" bottom) become channels; a "B" run beyond 32 bits throws
    // EConvertError.
    static AnsiString ConvertReadKeyIn(const AnsiString& text);
    // Numbers typed in thousandths of a millimetre or tenths of a mil.
    static AnsiString ConvertKeyInMm(const AnsiString& text);
    static AnsiString ConvertKeyInMils(const AnsiString& text);
    // Every number times ten to the exponent.
    static AnsiString ScaleKeyInNumbers(const AnsiString& text, int exponent);
    // A coordinate to four decimals (one with "/1000"), trailing zeros dropped.
    static AnsiString FormatKeyInCoordinate(float value);
    // A query relative to one panel of a multi-board array, turned into
    // board coordinates from the board's "Panel_Data.ini"; "Panel: " and
    // the number for a panel the file does not hold (or without the file).
    // A number that does not convert throws EConvertError.
    AnsiString ConvertPanelKeyIn(const AnsiString& text);
    // A position relative to the first panel placed on a panel with its
    // orientation letters and offset (forward), or a board position taken
    // back onto the first panel (backward).
    static void ApplyPanelOrientation(float& x, float& y, bool backward, const AnsiString& text, float panelX,
                                      float panelY);
    // View Net: the view framed on the nets of the Show Net pair.
    void ViewNet2Click(TObject* Sender);
    void ShiftUp2Click(TObject* Sender);
    void Compile1Click(TObject* Sender);
    // Gives every parts point the code of its ICT grid cell ("ICTGrid.BIN"),
    // and parts points without a channel the channel of an APS point of their net.
    void PartsAdvance1Click(TObject* Sender);
    // Gives the parts points inside one grid area (corners in board
    // coordinates) the codes of their cells; a later area overwrites.
    void AssignGridCodes(const ICT_GRID_DATA& record);
    // Makes (x1, y1) the smaller corner, then moves it to where cell column 0
    // and row 0 begin by the order type.
    static void OrderCorners(int& x1, int& y1, int type, int& y2, int& x2);
    void CompileApsParts1Click(TObject* Sender);
    void CheckCompile_PartialDataClick(TObject* Sender);
    void CheckCompile_FullDataClick(TObject* Sender);
    // Compiles one shown set (the parts points, or else the APS points): the
    // compile's result, 1 or -1.
    int CompileData(PointSets which);
    int RunCompile(int count, POINT_DATA* points, PointSets which);
    // Gives each APS point of the shown side the name and contents of the
    // part pins on its pad, and those pins its channel; copyNets also gives
    // the APS point the pin's net. Deleted points take no part.
    void CompileApsParts(bool copyNets);
    // Lists the shown points that lie on no pad and no line of the first
    // layer in CheckCompileText and reports them: full 0 in a box, stopping
    // early; full 1 also line by line in the check dialog.
    void CheckCompile(int full);
    void CheckCompileData(int count, POINT_DATA* points, int full, PointSets which);
    // Binds the points of the shown side of the set `which` to the
    // first layer's pads, traces and polygons, exchanging nets with them.
    // 1 when the run went through; -1 without points or when Esc ended it.
    int CompilePointNets(int count, POINT_DATA* points, PointSets which);
    // vertices: count (X, Y) pairs.
    static bool PointInPolygon(const double (*vertices)[2], int count, double x, double y);
    static bool SegmentsIntersect(double& outX, double& outY, double a1X, double a1Y, double a2X, double a2Y,
                                  double b1X, double b1Y, double b2X, double b2Y);

    // Data import, conversion and parts frames.
    int ConvertTextToWorkingFile(const AnsiString& textPath, const AnsiString& workingPath, PointSets which);
    // The image's pads as the working point file pointPath of the set
    // `which`, reloaded and redrawn; 1 when the file was written.
    int GeneratePartsDataFromPads(const AnsiString& pointPath, PointSets which, PadExportOptions options);
    void SwapSideLayers();
    int FindFrameNetSide(int net, int* side) const;
    void LoadFrameNames();
    void FreeFrameNames();
    // The Input command: the parts set hands the parts point file to the CAD
    // and BOM reader library; any other set imports an APS file of the format
    // chosen in the input dialog.
    void InputData(PointSets which);
    // Load Parts Frame: the pins and part frames of a Fabmaster PINS.ASC
    // (nets from the NETS.ASC beside it) as the frame point file and layers,
    // and the pins as the board's parts point file.
    void LoadPartsFrame();
    // The pins (shape 2) among the records as the board's parts point file,
    // through the parts form of the point text; the pins written, 0 on failure.
    int WritePinsAsPartsText(int count, const POINT_DATA* records, const AnsiString& boardFolder);
    // The frame layers just written: entered and shown on a board without
    // layers, else offered in the layer selection.
    void ShowPartsFrameLayers();
    void GeneratePartsData1Click(TObject* Sender);
    void GeneratePartsFrame1Click(TObject* Sender);
    void LoadInternalPartsClick(TObject* Sender);
    // Importers into a working point file (`output`). Each reports its own
    // failures and keeps the old output file unless it returns success.
    // The reader of the input dialog's format (filterIndex) writes the
    // intermediate point text, which becomes the output; 1 when it did.
    int ImportViaPointText(const AnsiString& first, const AnsiString& second, const AnsiString& output,
                           int filterIndex);
    bool ImportOwnApsFile(const AnsiString& file, const AnsiString& output);
    bool ImportQznReport(const AnsiString& file, const AnsiString& output);
    bool ImportNxyMap(const AnsiString& first, const AnsiString& second, const AnsiString& output);
    // The two-side board point files, first and second (side 0 and 1; an
    // empty name is passed over). modelFlag 1: the QZL-760 tester's files.
    // which: the set the output holds, marked changed when no point was
    // found.
    bool ImportBoardPointFiles(const AnsiString& first, const AnsiString& second, const AnsiString& output,
                               int modelFlag, PointSets which);
    // A copy of a two-side board point file with its second X and Y ten
    // times as large, as an older tester generation needs them.
    bool RescaleBoardPointFile(const AnsiString& source, const AnsiString& destination);
    bool ImportJmtData(const AnsiString& file, const AnsiString& output);
    bool ImportAtgAtfData(const AnsiString& file, const AnsiString& output);
    // Reloads a point set after an import and moves it
    // onto the board when it lies 1000 mils or more off the board's centre.
    void LoadWorkingData(PointSets which);

    // Tester output.
    static int RoundCoordinate(float x);
    // File > Output: the board's points in the format of the entry chosen in
    // the main window's shared save dialog.
    void OutputFile1Click(TObject* Sender);
    // The two-side board point files of the points, one per side, named
    // after fileName; refreshes the header's channel ranges.
    void ExportBoardPointFiles(const AnsiString& fileName, POINT_FILE_HEADER& header, int count, POINT_DATA* points);
    // The QZ-710 fixture map (V2), and the V3 maps (mode 0) or grid files
    // (mode 1) of the APS points.
    void WriteQz710MapV2(const AnsiString& fileName, POINT_FILE_HEADER& header, int count, POINT_DATA* points);
    void WriteQz710MapV3(const AnsiString& fileName, int mode);
    void GenerateQz720DataClick(TObject* Sender);
    void Dedicate_ItemClick(TObject* Sender);
    void Universal_ItemClick(TObject* Sender);
    // Asks the universal parameters, runs the writer of TesterCode and says
    // whether the program was written.
    void GenerateUniversalTestProgram();
    // Test Data > Test Porgram...(ICT): the in-circuit test programs and
    // tester data of the part pins, in the format of the entry chosen in the
    // main window's shared save dialog.
    void TestProgram2Click(TObject* Sender);
    // The TR518A short-group files of the APS points, in the folder "TR518A"
    // beside the chosen file.
    void WriteTr518aSpg(const AnsiString& fileName);
    void GenerateTestData1Click(TObject* Sender);
    void DataStatistic1Click(TObject* Sender);

private:
    int LoadPointSet(PointSets which);
    int ReadOuterImageBuffer(bool top, int index, int& count);
    void BuildLayout();
    void BuildMenus();
    // The members and handlers of the designed items.
    void BindMenuItems();
    // The items whose command belongs to the main window.
    void BindForwarders();
    // The menus of this edition: items hidden or disabled, shortcuts moved.
    void ApplyEditionMenus();
    void FreeViewResources();
};

// Compares the nets of the parts points with those of the APS points and
// writes the comparison report and the key-in lists into the board folder.
void CompareNets(TForm2* board, int apsCount, int partsCount, TForm2::POINT_DATA* apsPoints,
                 TForm2::POINT_DATA* partsPoints);

// Links every APS point with the parts points on its pad (same side) and every
// parts point with the APS pads holding it, into the board's two link arrays,
// which must already hold apsCount and partsCount entries.
void LinkApsToParts(TForm2* board, int apsCount, int partsCount, TForm2::POINT_DATA* apsPoints,
                    TForm2::POINT_DATA* partsPoints);

// The nested names are the board files' records; the layouts they are read
// and written by, including the block fields at +144/+148 of a point and
// +172/+176 of a point file header.
static_assert(sizeof(TForm2::POINT_DATA) == 152 && offsetof(TForm2::POINT_DATA, BlockNumber) == 144 &&
              offsetof(TForm2::POINT_DATA, BlockWord) == 148);
static_assert(sizeof(TForm2::POINT_FILE_HEADER) == 352 && offsetof(TForm2::POINT_FILE_HEADER, BlockCount) == 172 &&
              offsetof(TForm2::POINT_FILE_HEADER, BlockWord) == 176);
// The one board window while it exists; set by the main window's board load.
extern TForm2* Form2;

static_assert(sizeof(TForm2::POINT_LINK_DATA) == 12 && offsetof(TForm2::POINT_LINK_DATA, Net) == 4 &&
              offsetof(TForm2::POINT_LINK_DATA, Index) == 8);
static_assert(sizeof(TForm2::LAYER_HEAD_DATA) == 64 && sizeof(TForm2::IMAGE_OBJ_DATA) == 40);
static_assert(sizeof(TForm2::TEST_POINT_DATA) == 20 && sizeof(TForm2::NET_CHNB_DATA) == 52 &&
              sizeof(TForm2::OUT_FOREVER_DATA) == 68);
static_assert(sizeof(TForm2::COMPILE_DATA_INDEX) == 20 && sizeof(TForm2::POLYGON_DATA_INDEX) == 24 &&
              sizeof(TForm2::FLOAT_XYVAL) == 8 && sizeof(TForm2::FRAME_NAME_DATA) == 40);
