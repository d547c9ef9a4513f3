// The design of the start-up header: a raised panel filling the window, the
// title large and bold, the version under it, centred over the main window.
#include "lumivox/AboutQrnXHeader.h"
#include "lumivox/TextLine.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Timer.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"

namespace {

constexpr int kClientWidth = 420;
constexpr int kClientHeight = 96;
constexpr int kTextLeft = 12;
constexpr int kTextWidth = kClientWidth - 2 * kTextLeft;
constexpr int kTitleTop = 18, kTitleHeight = 30;
constexpr int kVersionTop = 56, kVersionHeight = 18;
constexpr int kTitlePoints = 14;

TLabel* CentredLine(TAboutQrnXHeader* form, TPanel* panel, const char* name, int top, int height) {
    TLabel* label = TextLine(form, panel, name, kTextLeft, top, kTextWidth, height);
    label->Alignment = taCenter;
    label->Font->Color = clNavy;
    return label;
}

}  // namespace

void TAboutQrnXHeader::BuildLayout() {
    Name = "AboutQrnXHeader";
    // No caption: the header is no window that a user or a script looks for by name.
    Caption = "";
    BorderStyle = bsNone;
    Position = poMainFormCenter;
    ClientWidth = kClientWidth;
    ClientHeight = kClientHeight;

    Panel1 = new TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->Parent = this;
    Panel1->Align = alClient;
    Panel1->BevelOuter = bvRaised;
    Panel1->BevelInner = bvLowered;
    Panel1->Color = clBtnFace;
    Panel1->Caption = "";

    TitleLabel = CentredLine(this, Panel1, "TitleLabel", kTitleTop, kTitleHeight);
    TitleLabel->Font->Size = kTitlePoints;
    TitleLabel->Font->Style = TFontStyles{fsBold};
    VersionLabel = CentredLine(this, Panel1, "VersionLabel", kVersionTop, kVersionHeight);

    CloseTimer = new TTimer(this);
    CloseTimer->Name = "CloseTimer";
    CloseTimer->Enabled = false;
    CloseTimer->OnTimer = [this](TObject* s) { CloseTimerTimer(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
}
