// The cursor readout of the main window's status bar.
#include "station/document/CursorReadout.h"
#include "station/document/Form2.h"

#include "platform/forms/PaintBox.h"
#include "station/common/MainWindow.h"
#include "station/common/LengthUnits.h"
#include "station/common/KeyInState.h"
#include "station/view/StatusPanels.h"

namespace {

// The info text that asks for the key-in mode's name instead.
constexpr const char* kKeyInModeInfo = "-1";

}  // namespace

void TForm2::ShowCursorInfo(int net, const AnsiString& info, float x, float y, std::uint8_t showNet) {
    const CursorReadout r = FormatCursorReadout(net, x, y, showNet != 0, TheMainWindow() ? TheMainWindow()->ShownUnit() : LengthUnit::Mils);
    SetStatusPanelText(kCursorXPanel, r.x);
    SetStatusPanelText(kCursorYPanel, r.y);
    SetStatusPanelText(kNetPanel, r.net);
    const bool modeName = info == kKeyInModeInfo;
    SetStatusPanelText(kKeyInModePanel, modeName ? KeyInModeName() : info);
    if (PaintBox1) PaintBox1->Hint = modeName ? AnsiString() : info;
    SetStatusPanelText(kUnitPanel, r.unit);
}

void TForm2::ShowCursorAtRest() { ShowCursorInfo(-1, kKeyInModeInfo, 0, 0, 0); }
