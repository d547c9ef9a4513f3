#include "station/document/Form2.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/PaintBox.h"
#include "platform/graphics/Bitmap.h"
#include "platform/system/text/StringList.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"
#include "station/common/ParameterPages.h"
#include "station/common/SmallViewShared.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner) {
    BuildLayout();
    FormCreate(this);

    PaintBox1->Enabled = false;
    MouseEnabled = true;
    NumberingRowTolerance = 10;
    NumberingPartsId = "===";
    NumberingContents = "===";
    ViewFlipY = ViewNotFlipped;
    ViewFlipX = ViewNotFlipped;
    Side = ViewTopSide;
    RedrawEnabled = true;
    MaxNetNumber = -999;
    ShowCursorAtRest();

    ApplyEditionMenus();
    HideComparePage();
    PaintBox1->Enabled = true;
    // The window showed itself as its design state was set, before its menus
    // existed; what its show sets up comes now that it is whole.
    FormShow(this);
}

TForm2::~TForm2() {
    if (Form2 == this) Form2 = nullptr;
    // A window freed without its close still gives back what it holds.
    FreeApsData();
    FreePartsData();
    CloseGerberImage(1);
    FreeViewResources();
    FreeFrameNames();
}

void TForm2::FormCreate(TObject*) {
    LayerTable = new LAYER_HEAD_DATA[MaxLayers]();
    LayerList = new TStringList;
    for (auto& file : LayerFile) file.Close();
    ApplyLayerColors();
    FrameNames = nullptr;
    FrameNameCount = 0;
    PanScreenImage = nullptr;
    PanWorkImage = nullptr;
}

void TForm2::SetDataChanged(bool value, PointSets which) {
    if (which == PointSets::Parts) PartsChanged = value;
    else ApsChanged = value;
}

void TForm2::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = true;
    if (ApsChanged || PartsChanged) {
        const AnsiString text = AnsiString("APS / PARTS Data") + "\n\n" + MessageText(MessageRow::SaveChangedFile);
        const int answer = MessageBox(Handle, text.c_str(), MessageText(MessageRow::MessageCaption).c_str(),
                                      MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        if (answer == IDCANCEL) {
            CanClose = false;
            return;
        }
        if (answer == IDNO) {
            ApsChanged = false;
            PartsChanged = false;
        }
    }
    // A failed save keeps the window, and with it the changed data, open;
    // the save has said what went wrong.
    if (!SaveAllPointFiles()) {
        CanClose = false;
        return;
    }
    // The notes are saved here, not when the window is already going: a note
    // file that cannot be written keeps the window and its notes. Declining
    // to save the point data is no answer about the notes.
    MainWindowSeam* mainWindow = TheMainWindow();
    if (mainWindow && !mainWindow->SaveChangedKeyInNotes(this)) CanClose = false;
}

void TForm2::FormClose(TObject*, TCloseAction& Action) {
    MainWindowSeam* mainWindow = TheMainWindow();
    if (mainWindow) mainWindow->ClearKeyInNoteCells();

    SwapLayerOrder();
    if (mainWindow) SaveLayerListFile(mainWindow->LayerListFileName());

    CloseGerberImage(1);
    FreeApsData();
    FreePartsData();
    ShowCursorAtRest();
    Action = caFree;

    FreeViewResources();
    if (mainWindow) mainWindow->ShowNoBoardTools();
    FreeFrameNames();
}

void TForm2::FormDestroy(TObject*) {
    // A window freed after another board window took its place (an unpacked
    // board replacing this one's folder) leaves the new one's state alone.
    MainWindowSeam* mainWindow = TheMainWindow();
    if (!mainWindow || (Form2 && Form2 != this)) return;
    mainWindow->BoardWindowsGone();
    ClearPaintBox(ZoomWindowBox(0));
    ClearPaintBox(ZoomWindowBox(1));
    ClearPaintBox(OverviewBox());
    ClearZoomWindowCaptions();
}

void TForm2::FreeViewResources() {
    FreeNetIndex();
    FreeImageIndexes();
    for (TBitmap** bitmap : {&OverviewBitmap, &TopOverviewCache, &BottomOverviewCache, &TopHomeCache,
                             &BottomHomeCache, &BackBuffer, &PanScreenImage, &PanWorkImage}) {
        delete *bitmap;
        *bitmap = nullptr;
    }
    delete[] LayerTable;
    LayerTable = nullptr;
    delete LayerList;
    LayerList = nullptr;
}

void TForm2::FreeFrameNames() {
    delete[] FrameNames;
    FrameNames = nullptr;
    FrameNameCount = 0;
}
