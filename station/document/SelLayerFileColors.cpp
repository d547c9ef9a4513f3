// The colours of the "Select Layer" dialog: the defaults, the swatches and
// the colour files (*.ncl).
#include "station/document/SelLayerFile.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Shapes.h"
#include "platform/system/text/StringList.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "platform/system/files/TextFiles.h"
#include "platform/system/files/AtomicFile.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MessageRows.h"

#include <string>

// Entry i colours layer i + 1 and the last one belongs to BackgroundIndex. A shorter list would
// still compile, with zero in the entries left out.
const TColor TSelLayerFile::DefaultColors[ColorCount] = {
    clAqua, clBlue, clGreen, clGray, clPurple, clRed, clYellow, clFuchsia, clOlive,
    clSilver, clNavy, clMaroon, clLime, clWhite, clTeal, clBlack,
    clBlack,  // background
};

// Null until a dialog is first shown and again after it is destroyed, which is why ColorCommand
// tests each entry before using it. There is one array for all dialogs, so only one may be shown
// at a time.
TShape* SelLayerSwatches[TSelLayerFile::ColorCount] {};

namespace ColorFiles {

// Writes the title and 17 numbers, 18 lines in all, each ended by CR LF.
AnsiString Text(const TColor (&colors)[TSelLayerFile::ColorCount]) {
    std::string text = std::string(Title) + "\r\n";
    for (TColor color : colors) text += std::to_string(static_cast<long long>(color)) + "\r\n";
    return AnsiString(text);
}

bool Read(const AnsiString& text, TColor (&colors)[TSelLayerFile::ColorCount]) {
    TStringList lines;
    lines.Text = text;
    if (lines.Count < 1 || lines[0] != Title) return false;
    for (int i = 0; i < TSelLayerFile::ColorCount && i + 1 < lines.Count; ++i) {
        int value = 0;
        // A line that is no integer keeps its colour.
        if (TryStrToInt(lines[i + 1], value)) colors[i] = static_cast<TColor>(value);
    }
    return true;
}

}  // namespace ColorFiles

namespace {

// The folder that holds the board folder: colour files live beside boards.
AnsiString ColorFileFolder(const AnsiString& boardFolder) {
    // Without stripping the backslash the path would come back unchanged. "C:\JOBS\B1\" becomes
    // "C:\JOBS\B1" and then "C:\JOBS\".
    return ExtractFilePath(ExcludeTrailingBackslash(boardFolder));
}

}  // namespace

// Moves colours between the defaults, Colors, the swatches and a file: -1 is defaults to Colors, 0
// defaults to swatches, 1 swatches to Colors, 20 swatches to file, 30 file to swatches. Another
// code, such as 99, builds the swatches from Colors. Only -1 and 1 write Colors, so a loaded file
// or restored defaults take effect through OK alone.
void TSelLayerFile::ColorCommand(int code) {
    switch (code) {
    case -1:
        for (int i = 0; i < ColorCount; ++i) Colors[i] = DefaultColors[i];
        return;
    case 0:
        for (int i = 0; i < ColorCount; ++i)
            if (SelLayerSwatches[i]) SelLayerSwatches[i]->Brush->Color = DefaultColors[i];
        return;
    case 1:
        for (int i = 0; i < ColorCount; ++i)
            if (SelLayerSwatches[i]) Colors[i] = SelLayerSwatches[i]->Brush->Color;
        return;
    case 20: {
        // Saves what the swatches show, even if OK has not confirmed it yet; a missing swatch
        // falls back on Colors.
        TColor shown[ColorCount];
        for (int i = 0; i < ColorCount; ++i) shown[i] = SelLayerSwatches[i] ? SelLayerSwatches[i]->Brush->Color : Colors[i];
        const AnsiString text = ColorFiles::Text(shown);
        SaveDialog1->InitialDir = ColorFileFolder(BoardFolder);
        SaveDialog1->Title = MessageText(MessageRow::SaveColorFile);
        if (!SaveDialog1->Execute()) return;
        if (!Platform::WriteFileAtomically(SaveDialog1->FileName, text.str()))
            ShowFileErrorBox(Handle, SaveDialog1->FileName);
        return;
    }
    case 30: {
        OpenDialog1->InitialDir = ColorFileFolder(BoardFolder);
        OpenDialog1->Title = MessageText(MessageRow::OpenColorFile);
        if (!OpenDialog1->Execute()) return;
        std::string bytes;
        TColor read[ColorCount];
        // Starts from the shown colours because Read leaves a colour untouched when its line is
        // missing or is no integer; an unfilled array would then hold garbage.
        for (int i = 0; i < ColorCount; ++i) read[i] = SelLayerSwatches[i] ? SelLayerSwatches[i]->Brush->Color : Colors[i];
        // An unreadable file and a wrong title end in the same message, and the swatches stay as
        // they were.
        if (!Platform::ReadWholeFile(OpenDialog1->FileName, bytes) || !ColorFiles::Read(AnsiString(bytes), read)) {
            ShowMessage("Format Error ...");
            return;
        }
        for (int i = 0; i < ColorCount; ++i)
            if (SelLayerSwatches[i]) SelLayerSwatches[i]->Brush->Color = read[i];
        return;
    }
    default:
        break;
    }
    // Show: one swatch per colour beside the check list.
    const int left = CheckListBox1->Left + CheckListBox1->Width + 10;
    for (int i = 0; i < ColorCount; ++i) {
        // A second show of the same form finds its earlier swatches here; on the first show the
        // entries are null and the delete does nothing.
        delete SelLayerSwatches[i];
        auto* swatch = new TShape(this);
        swatch->Parent = this;
        // The background sits on top at 3 and the layers follow every 16 pixels from 24. At 17
        // high, neighbours overlap by one pixel; the last layer, i = 15, runs from 264 to 281.
        swatch->SetBounds(left, i == BackgroundIndex ? 3 : 16 * i + 24, 50, 17);
        swatch->Brush->Color = Colors[i];
        swatch->Hint = i == BackgroundIndex ? AnsiString("Background") : "Layer " + IntToStr(i + 1);
        swatch->ShowHint = true;
        if (FullMode)
            swatch->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { Shape1MouseUp(s, b, sh, x, y); };
        SelLayerSwatches[i] = swatch;
    }
}
