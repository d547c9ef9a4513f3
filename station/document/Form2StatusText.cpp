#include "station/document/Form2.h"

#include "platform/forms/StatusBar.h"
#include "station/shell/Form1.h"

namespace {
constexpr int kStatusTextPanel = 5;
}

void TForm2::SetStatusText(const AnsiString& text) {
    if (!Form1 || !Form1->StatusBar1 || Form1->StatusBar1->Panels->Count <= kStatusTextPanel) return;
    Form1->StatusBar1->Panels[kStatusTextPanel]->Text = text;
}
