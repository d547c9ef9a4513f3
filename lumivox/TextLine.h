#pragma once
// A line of text of the library's forms: a label of fixed size on a panel,
// empty until filled, with a font of its own.
#include "platform/forms/BasicControls.h"

inline TLabel* TextLine(TComponent* owner, TPanel* panel, const char* name, int left, int top, int width,
                        int height) {
    auto* label = new TLabel(owner);
    label->Name = name;
    label->Parent = panel;
    label->SetBounds(left, top, width, height);
    label->AutoSize = false;
    label->Caption = "";
    label->ParentFont = false;
    return label;
}
