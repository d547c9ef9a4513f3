#pragma once
// What the board window, its tools and the commands outside the shell need of
// the main window; the shell's main window answers, through TheMainWindow().
// Nothing outside the shell includes the main window's own header.
#include "platform/graphics/Geometry.h"
#include "platform/system/text/AnsiString.h"
#include "station/common/ToolAnswers.h"

#include <memory>
#include <vector>

class TForm2;
class TOpenDialog;
class TProgressBar;
class TSaveDialog;
class TStringList;

// A small view's magnification and the mark style it draws with.
struct SmallViewLook {
    int scale;
    int markStyle;
};

class MainWindowSeam {
public:
    // Lengths: the unit they are shown in (LengthUnit), and a length in mils
    // shown in that unit (toMm) or a typed one taken back in mils.
    virtual int ShownUnit() const = 0;
    virtual void SetShownUnit(int unit) = 0;
    virtual long double ConvertUnit(bool toMm, float value) const = 0;

    // The program's folder and the data folder; starting a program or document
    // with its arguments one by one (false when it did not start); making
    // every missing level of a folder path (false at the first that fails).
    virtual AnsiString ProgramFolderPath() const = 0;
    virtual AnsiString DataFolderPath() const = 0;
    virtual bool RunProgram(const AnsiString& file, const std::vector<AnsiString>& args) = 0;
    virtual bool MakeFolders(const AnsiString& path) = 0;

    // Captions in English rather than the other language.
    virtual bool EnglishCaptionsShown() const = 0;

    // The tool mode of the function bar, and where the main window stands on
    // the screen.
    virtual int CurrentToolMode() const = 0;
    virtual TRect WindowBounds() const = 0;

    // The layer list the main window keeps for the open board, the file it is
    // kept in, and the layer selection dialog (true when confirmed).
    virtual TStringList* SharedLayerList() = 0;
    virtual AnsiString LayerListFileName() const = 0;
    virtual bool SelectLayerFiles(const AnsiString& folder, TStringList* list, bool fillCheckList, bool allLayers) = 0;
    // Whether keys go to the layer check list rather than to the board, and
    // sending them to the board again.
    virtual bool LayerCheckListActive() const = 0;
    virtual void LeaveLayerCheckList() = 0;
    // The list, the check list and the active board window's list become the
    // board's parts-frame layers that exist.
    virtual void AddPartsFrameLayers() = 0;
    virtual bool LayersUnconverted() const = 0;
    virtual bool IsBaseEdition() const = 0;

    // The marks: the board window's, the small views' looks, and the style
    // the mark being drawn uses.
    virtual bool BoardMarkShown() const = 0;
    virtual void SetBoardMarkShown(bool shown) = 0;
    virtual int BoardMarkStyle() const = 0;
    virtual void SetBoardMarkStyle(int style) = 0;
    virtual SmallViewLook OverviewLook() const = 0;
    virtual SmallViewLook ZoomWindowLook() const = 0;
    virtual int MarkStyleInUse() const = 0;
    virtual void SetMarkStyleInUse(int style) = 0;

    // The key-in notes of a board that goes: false when changed notes could
    // not be saved. Then the note panel empties and its check states follow.
    virtual bool SaveChangedKeyInNotes(TForm2* board) = 0;
    virtual void ClearKeyInNoteCells() = 0;
    virtual void UpdateCheckStateList() = 0;

    // The key-in mode menu checks the mode's item.
    virtual void CheckApsModeItem(int mode) = 0;

    // Board windows, open ones first, and board archives.
    virtual std::vector<TForm2*> BoardWindows() const = 0;
    virtual void BoardWindowsGone() = 0;
    virtual void ShowNoBoardTools() = 0;
    virtual void UnpackBoard() = 0;
    virtual void PackBoard(const AnsiString& folder) = 0;

    // File dialogs the commands share: the export dialog keeps its folder
    // and entry between exports; the pack folder is where pack data and test
    // programs were last chosen.
    virtual TSaveDialog* ExportDialog() = 0;
    virtual TOpenDialog* DataInputDialog() = 0;
    virtual TOpenDialog* PartsFrameDialog() = 0;
    virtual AnsiString PackFolder() const = 0;
    virtual void SetPackFolder(const AnsiString& folder) = 0;

    // Progress: the bar over the status bar shown with `maximum` steps or
    // hidden, that bar while it is shown (else null), and a new bar of the
    // caller's laid over the status bar.
    virtual void ShowProgress(bool show, int maximum) = 0;
    virtual TProgressBar* ShownProgressBar() = 0;
    virtual std::unique_ptr<TProgressBar> NewBarOverStatusBar(int inset) = 0;

    // What the board tools offer again at their next use, on any board.
    virtual ToolAnswers& KeptToolAnswers() = 0;

protected:
    MainWindowSeam() = default;
    ~MainWindowSeam() = default;
    MainWindowSeam(const MainWindowSeam&) = default;
    MainWindowSeam& operator=(const MainWindowSeam&) = default;
};

// The main window, or null before it exists and after it has gone.
MainWindowSeam* TheMainWindow();

// The answers the board tools offer again: the main window's, or without one
// `alone`, which then lasts for this use only.
inline ToolAnswers& KeptToolAnswersOr(ToolAnswers& alone) {
    MainWindowSeam* mainWindow = TheMainWindow();
    return mainWindow ? mainWindow->KeptToolAnswers() : alone;
}
