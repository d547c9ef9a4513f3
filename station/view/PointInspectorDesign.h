#pragma once
// The design of the two point inspectors (PointInspector.h):
// panels of labelled rows, each row a coordinate group, a number field or a
// text field, with the decimal fields ending where the net field ends.
#include "platform/forms/Control.h"
#include "platform/forms/ModalResult.h"
#include "station/view/CoordinateGroup.h"

class TButton;
class TCheckBox;
class TComponent;
class TEdit;
class TLabel;
class TMaskEdit;
class TPanel;
class TPopupMenu;
class TWinControl;

namespace PointInspectorDesign {

inline constexpr int kMargin = 8;
inline constexpr int kLabelLeft = 6;
inline constexpr int kFieldLeft = 62;
inline constexpr int kNumberWidth = 67;
// The net field's right edge, where the decimal fields end.
inline constexpr int kFieldRight = kFieldLeft + kNumberWidth;
inline constexpr int kTextWidth = 112;
inline constexpr int kPanelWidth = 180;
inline constexpr int kPanelGap = 4;
// Two panels side by side.
inline constexpr int kClientWidth = kMargin + kPanelWidth + kPanelGap + kPanelWidth + kMargin;
inline constexpr int kButtonWidth = 75;
inline constexpr int kButtonHeight = 25;

constexpr int RowTop(int row) { return 6 + 26 * row; }
constexpr int PanelHeight(int rows) { return RowTop(rows) + 2; }

TPanel* NewFieldPanel(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int rows);
TLabel* NewRowLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int row);
CoordinateGroup NewCoordinateRow(TComponent* owner, TWinControl* parent, const CoordinateGroupNames& names, int row);
TMaskEdit* NewNumberRow(TComponent* owner, TWinControl* parent, const char* name, const char* mask, int row);
TEdit* NewTextRow(TComponent* owner, TWinControl* parent, const char* name, int maxLength, int row);
TButton* NewButton(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                   TModalResult result);

// The rows both four-row inspectors add: the channel under the net in the
// first panel, parts ID and contents under the second pair, and the contents'
// value-unit menu.
struct PointTextRows {
    TLabel* chnbLabel;
    TMaskEdit* chnb;
    TLabel* partsIdLabel;
    TEdit* partsId;
    TLabel* contentsLabel;
    TEdit* contents;
    TPopupMenu* unitMenu;
};
PointTextRows NewPointTextRows(TComponent* owner, TWinControl* firstPanel, TWinControl* secondPanel,
                               const TNotifyEvent& unitClick);
// A check box of the row under the panels.
TCheckBox* NewRowBox(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                     int width);

}  // namespace PointInspectorDesign
