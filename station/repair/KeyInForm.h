#pragma once
// The Key In window: created at start and alive for the whole run, shown
// modally by the board window. It holds the entry (one query), the key-in
// list (RichEdit1, one query per line) and the settings the key-in engine
// reads a query with: the mode label (Label1: Tag the key-in mode 0..7, hint
// its plain name), the unit label (Label2: Tag 0 mils, 1 mm) and the scaling
// boxes. Its own Tag is the outcome of a show: 1 run the entry, -1 do not.
#include "platform/forms/Form.h"
#include "platform/system/text/AnsiString.h"
#include "station/common/KeyInModes.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TFindDialog;
class TLabel;
class TMenuItem;
class TOpenDialog;
class TPopupMenu;
class TReplaceDialog;
class TRichEdit;
class TSaveDialog;
class TSpeedButton;

// The open dialog's file types (its filter index): the key-in list file and
// the tester error reports.
namespace KeyInFileTypes {
inline constexpr int KeyInList = 1;
inline constexpr int LmReport = 2;
inline constexpr int SinkReport = 3;
inline constexpr int AtgReport = 4;
inline constexpr int CircuitLineReport = 5;
inline constexpr int OsReport = 6;
}  // namespace KeyInFileTypes

class TKeyInForm : public TForm {
public:
    static constexpr int ModeCount = 8;

    explicit TKeyInForm(TComponent* owner);
    ~TKeyInForm() override;

    TRichEdit* RichEdit1 {};
    TEdit* Edit1 {};
    TLabel* Label1 {};
    TLabel* Label2 {};
    TButton* OKBtn {};
    TButton* CancelBtn {};
    TCheckBox* CheckBox1 {};   // "Real Time"
    TCheckBox* CheckBox2 {};   // "Auto Clear"
    TCheckBox* CheckBox3 {};   // "Board"
    TCheckBox* CheckBox4 {};   // "Net"
    TCheckBox* PartsIdCkBox {};
    TCheckBox* Div1000 {};
    TCheckBox* MultiplicatorCkBox {};
    TCheckBox* DivisorCkBox {};
    TComboBox* NumericalComboBox {};
    TSpeedButton* SpeedButton11 {};   // Load
    TSpeedButton* SpeedButton12 {};   // Save
    TSpeedButton* SpeedButton13 {};   // Clear Buffer
    TPopupMenu* PopupMenu1 {};
    TMenuItem* Modify1 {};
    TMenuItem* N1 {};
    TMenuItem* Search1 {};
    TMenuItem* Replace1 {};
    TOpenDialog* OpenDialog1 {};
    TSaveDialog* SaveDialog1 {};
    TFindDialog* FindDialog1 {};
    TReplaceDialog* ReplaceDialog1 {};

    // Where find and replace go on from, in the list's positions.
    int SearchPos {};
    // The entry was typed rather than taken from the list.
    bool EntryTyped {};
    // The folder of the board that opened the window; the file dialogs start there.
    AnsiString BoardFolder;

    void FormShow(TObject* Sender);
    void FormActivate(TObject* Sender);
    // Upper-cases a typed letter and drops what the mode does not take.
    void Edit1KeyPress(TObject* Sender, char& Key);
    // Runs the entry, or collects it in the list while "Real Time" is clear.
    void OKBtnClick(TObject* Sender);
    // Bound to the list's key release: the caret's line becomes the entry,
    // and Enter runs it.
    void RichEdit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void RichEdit1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Steps the key-in mode (after 7 comes 0) and shows it.
    void Label1Click(TObject* Sender);
    // Toggles the unit between mils and mm.
    void Label2Click(TObject* Sender);
    void SpeedButton11Click(TObject* Sender);
    void SpeedButton12Click(TObject* Sender);
    void SpeedButton13Click(TObject* Sender);
    // Edit mode of the list: read-only or editable.
    void Modify1Click(TObject* Sender);
    void Search1Click(TObject* Sender);
    void Replace1Click(TObject* Sender);
    // Find Next of the find or the replace dialog (the sender).
    void FindDialog1Find(TObject* Sender);
    void ReplaceDialog1Replace(TObject* Sender);
    // "/1000", "* " and "/ " exclude each other.
    void Div1000Click(TObject* Sender);
    void MultiplicatorCkBoxClick(TObject* Sender);
    void DivisorCkBoxClick(TObject* Sender);

    void ShowMode();
    void ShowUnit();
    // Moves the list's caret by a line (-1, 0, 1) and copies its line into
    // the entry: down past the last line wraps to the first, up stays on it.
    void StepLine(int step);
    // Fills the list from a key-in list file (type 1) or a tester report.
    // A file that does not exist empties the list.
    void LoadErrorFile(int fileType, const AnsiString& fileName);
    // Replaces every match of the replace dialog's find text from SearchPos
    // on by its replace text.
    void ReplaceAll();

    // The tester report readers: each clears the list and fills it.
    void ImportLmErrors(const AnsiString& fileName);
    void ImportSinkErrors(const AnsiString& fileName);
    void ImportAtgErrors(const AnsiString& fileName);
    void ImportCircuitLineErrors(const AnsiString& fileName);
    void ImportOsErrors(const AnsiString& fileName);

    // The plain name of a mode ("Dedicated" for any value outside 0..7).
    static const char* ModeName(int mode);

private:
    void BuildLayout();
    // "* ", "/ " and the factor combo box serve modes 1, 2, 4 and 6 only.
    void EnableFactorControls();
    void SetCaptions();
    // With "Board" checked: selects the entry's board marker line.
    void FindBoardMarker(const AnsiString& entry);
    // Finds the dialog's text from SearchPos on; true when something was selected.
    bool FindFromSearchPos(const AnsiString& text, const TFindDialog* dialog);
    // Replaces the first (or every) match from SearchPos on; the count.
    int ReplaceMatches(bool all);
    // Clears the other two scaling boxes when this one is checked.
    void KeepOnlyScalingBox(TCheckBox* box);
};

extern TKeyInForm* KeyInForm;
