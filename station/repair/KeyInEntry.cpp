// The Key In window's entry and list: what typing takes, what OK does with
// the entry, taking a line of the list into the entry, and stepping through
// the list line by line.
#include "station/repair/KeyInForm.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FindDialogs.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Menus.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/VirtualKeys.h"

#include <cstring>

namespace {

constexpr char kBackspace = '\b';
constexpr const char* kBoardMarker = "###";

// Taken in every mode: the characters of channels, coordinates and their separators.
bool AlwaysTaken(char c) { return c == kBackspace || (c >= '0' && c <= '9') || (c != '\0' && std::strchr("*+-./", c)); }

}  // namespace

void TKeyInForm::Edit1KeyPress(TObject*, char& Key) {
    const auto code = static_cast<unsigned char>(Key);
    if (code >= 'a' && code <= 127) Key = static_cast<char>(code - ('a' - 'A'));
    EntryTyped = true;
    if (AlwaysTaken(Key)) return;
    const int mode = Label1->Tag;
    if (mode == KeyInModes::Read) {
        if (Key != 'B' && Key != 'T') Key = 0;
        return;
    }
    if (mode == KeyInModes::PartsId || CheckBox3->Checked) return;
    Key = 0;
}

void TKeyInForm::OKBtnClick(TObject*) {
    const AnsiString entry = Edit1->Text;
    if (!entry.IsEmpty()) {
        const bool board = CheckBox3->Checked;
        const bool realTime = CheckBox1->Checked;
        if (board) FindBoardMarker(entry);
        else if (EntryTyped) RichEdit1->Lines->Add(entry);
        if (board && realTime) {
            StepLine(1);
        } else if (!board && !realTime) {
            // A batch of lines is keyed in this way: the window stays open.
            Edit1->Text = "";
            return;
        }
    }
    Tag = 1;
    ModalResult = mrOk;
}

void TKeyInForm::FindBoardMarker(const AnsiString& entry) {
    AnsiString target = entry.LastDelimiter("#") >= 2 ? entry : kBoardMarker + entry;
    if (OpenDialog1->FilterIndex == KeyInFileTypes::OsReport) {
        // An OS report names its boards in full: the marker line ends with the entry.
        const AnsiString wanted = entry.Trim();
        for (int i = 0; i < RichEdit1->Lines->Count; ++i) {
            const AnsiString line = (*RichEdit1->Lines)[i];
            const AnsiString trimmed = line.Trim();
            if (trimmed.Length() >= wanted.Length() && trimmed.SubString(1, 3) == kBoardMarker &&
                trimmed.SubString(trimmed.Length() - wanted.Length() + 1, wanted.Length()) == wanted) {
                target = line;
                break;
            }
        }
    }
    SearchPos = 0;
    RichEdit1->SelStart = 0;
    FindDialog1->FindText = target;
    FindDialog1Find(FindDialog1);
}

void TKeyInForm::RichEdit1KeyDown(TObject*, WORD& Key, TShiftState) {
    SearchPos = RichEdit1->SelStart;
    StepLine(0);
    EntryTyped = false;
    if (Key == VK_RETURN && !Modify1->Checked) {
        Tag = 1;
        ModalResult = mrOk;
    }
}

void TKeyInForm::RichEdit1MouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
    if (Button != mbLeft) return;
    SearchPos = RichEdit1->SelStart;
    StepLine(0);
    EntryTyped = false;
}

// A step puts the caret at the start of the line it reaches, so that the
// next step starts from that line wherever a click had left the caret.
// Past the last line end the caret is on the line after the last.
void TKeyInForm::StepLine(int step) {
    const TRichEditStrings& lines = *RichEdit1->Lines;
    const int count = lines.GetCount();
    int line = RichEdit1->LineOfPosition(RichEdit1->SelStart);
    if (step > 0) {
        line = line + 1 >= count ? 0 : line + 1;
        RichEdit1->SelStart = RichEdit1->LineStart(line);
    } else if (step < 0) {
        if (line > 0) --line;
        RichEdit1->SelStart = RichEdit1->LineStart(line);
    }
    Edit1->Text = line < count ? lines.Get(line) : AnsiString();
}
