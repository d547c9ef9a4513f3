#pragma once
// The value units that a Contents field offers in its pop-up menu, "ohm" on
// F1 to "MHz" on F12, and the append that each of them runs. The point
// inspector, the add-point dialog and the hand palette share them.
#include "platform/forms/Control.h"

class TEdit;
class TMenuItem;

// Adds the twelve unit items to `parent` (a pop-up menu's Items), named
// "ohm1" to "MHz1" and owned by `owner`; a click on each runs `onClick`.
void AddValueUnitItems(TComponent* owner, TMenuItem* parent, const TNotifyEvent& onClick);

// Appends the caption of the clicked unit item to the edit's text when the
// result stays within the edit's MaxLength; otherwise nothing changes.
void AppendValueUnit(TEdit* edit, TObject* sender);
