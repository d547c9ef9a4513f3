// The key-in locate engine on the board window: the query rewritten for its
// mode and the Key In window's settings, its points found, and the result
// shown in the zoom windows, the marks, the status bar and the view.
#include "station/document/Form2.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Menus.h"
#include "station/common/KeyInNoteHandOver.h"
#include "station/common/KeyInSettings.h"
#include "station/common/MessageRows.h"
#include "station/common/SmallViewShared.h"
#include "station/repair/KeyInForm.h"
#include "station/repair/KeyInQuery.h"
#include "station/repair/KeyInView.h"
#include "station/view/SmallViews.h"

namespace {

using KeyInModes::ApsNet;
using KeyInModes::Dedicated;
using KeyInModes::PanelDistance;
using KeyInModes::Read;
using KeyInModes::RealDistance;

// Reader numbers become channels (mode 0) and panel positions board positions
// (mode 2); then the decimal point and the factor of the Key In window.
AnsiString RewriteQuery(TForm2& board, AnsiString text, int& mode, const KeyInSettings& settings) {
    if (mode == Read) {
        text = TForm2::ConvertReadKeyIn(text);
        mode = Dedicated;
    }
    if (mode == PanelDistance) {
        text = board.ConvertPanelKeyIn(text);
        mode = RealDistance;
    }
    if (settings.thousandths) {
        if (settings.unitText == "mm") text = TForm2::ConvertKeyInMm(text);
        else if (settings.unitText == "mils") text = TForm2::ConvertKeyInMils(text);
    }
    if (IsCoordinateKeyInMode(mode)) text = TForm2::ScaleKeyInNumbers(text, KeyInScaleExponent(settings));
    return text;
}

void ShowError(const TForm2& board, const AnsiString& text) {
    MessageBox(board.GetHandle(), text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}

void ShowResult(TForm2& board, const KeyInResult& result, const KeyInSettings& settings) {
    // The copy of the back buffer takes away the previous query's marks.
    board.Fresh2Click(board.Fresh1);
    for (int p = 0; p < 2; ++p) {
        const KeyInPoint& point = result.points[p];
        if (point.Found()) continue;
        const AnsiString& named = IsCoordinateKeyInMode(result.mode) ? point.text : point.token;
        ShowError(board, "Data(" + named + ") not found...");
        board.ClearPaintBox(ZoomWindowBox(p));
    }
    // Channels and nets replace every mark; the other modes keep the Show Net pair.
    if (result.mode == Dedicated || result.mode == ApsNet) ClearZoomMarks(&board);
    for (int w = 0; w < 2; ++w) {
        const KeyInPoint& point = result.InWindow(w);
        SetZoomWindowCaption(w, point.label);
        board.MarkedNets[w] = point.net;
        board.MarkKind[w] = point.MarkSide();
    }
    board.SetStatusText(result.status);

    if (board.KeyInFromDialog == 1) {
        board.KeyInFromDialog = 0;
        if (result.BothFound())
            HandKeyInToNotes(result.points[0].net == result.points[1].net, settings.autoCreateNote);
    }

    // The marks' places only: the view is drawn once, below.
    board.DeferRedraw = true;
    for (int w = 0; w < 2; ++w) DrawZoomWindow(&board, 0, w, result.InWindow(w).posX, result.InWindow(w).posY);
    board.DeferRedraw = false;
    ShowKeyInView(board, result, settings);
}

}  // namespace

void TForm2::KeyInLocate(const AnsiString& text, int mode) {
    const KeyInSettings settings = ReadKeyInSettings();
    if (mode < 0 || mode >= TKeyInForm::ModeCount) mode = Dedicated;
    const AnsiString query = RewriteQuery(*this, text, mode, settings);
    const KeyInResult result = FindKeyInPoints(*this, query, mode);
    switch (result.outcome) {
    case KeyInResult::Outcome::Nothing: return;
    case KeyInResult::Outcome::BoardMarker: ShowMessage(result.message); return;
    case KeyInResult::Outcome::NoArray: ShowError(*this, result.message); return;
    case KeyInResult::Outcome::Searched: ShowResult(*this, result, settings); return;
    }
}

void TForm2::RunKeyIn(const AnsiString& text, int mode) {
    KeyInFromDialog = 0;
    KeyInLocate(text, mode);
}
