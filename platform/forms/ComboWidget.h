#pragma once
// The Qt widget of the combo boxes (the plain one and the drive list).
#include "platform/forms/WidgetHost.h"

#include <QComboBox>

namespace Platform::Forms {

inline QComboBox* ComboOf(const TControl& control) { return static_cast<QComboBox*>(HostOf(control).Widget()); }

}  // namespace Platform::Forms
