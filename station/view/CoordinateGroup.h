#pragma once
// The three controls of a coordinate group (CoordinateText.h): the integer
// field, the decimal field and the sign box "*-1". Dialogs keep one per
// coordinate and let it fill, read and style its controls.
#include "station/view/CoordinateText.h"

class TCheckBox;
class TComponent;
class TMaskEdit;
class TObject;
class TSpeedButton;
class TWinControl;

struct CoordinateGroup {
    TMaskEdit* IntegerField = nullptr;
    TMaskEdit* FractionField = nullptr;
    TCheckBox* SignBox = nullptr;

    // What the controls hold now.
    CoordinateFields Fields() const;
    // Puts the texts and the sign into the controls (their events fire).
    void Show(const CoordinateFields& fields) const;
    // Masks and widths of the unit: the integer field keeps its left edge,
    // the decimal field ends at `rightEdge`.
    void ApplyStyle(const CoordinateFieldStyle& style, int rightEdge) const;
    // Whether the control is one of the three.
    bool Holds(const TObject* control) const;
};

// The design names of the three controls.
struct CoordinateGroupNames {
    const char* IntegerField;
    const char* FractionField;
    const char* SignBox;
};

// Creates the three controls on `parent` in one row at `top`, in the mils
// style: the integer field at `left`, the decimal field ending at
// `rightEdge`, the sign box beyond it.
CoordinateGroup NewCoordinateGroup(TComponent* owner, TWinControl* parent, const CoordinateGroupNames& names, int left,
                                   int rightEdge, int top);

// The flat button before a coordinate row that sets its value to 0 (hint
// "Set Value = 0"), on `parent` at the given place.
TSpeedButton* NewZeroButton(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left,
                            int top, int width, int height);
