#pragma once
// The Qt widget of the text boxes of several lines (memo and rich edit).
#include "platform/forms/WidgetHost.h"

#include <QPlainTextEdit>

namespace Platform::Forms {

inline QPlainTextEdit* EditOf(const TControl& control) {
    return static_cast<QPlainTextEdit*>(HostOf(control).Widget());
}

}  // namespace Platform::Forms
