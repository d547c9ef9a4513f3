#pragma once
// The Qt widget of the text boxes of several lines (memo and rich edit), and
// how their text is read from it.
#include "platform/forms/WidgetHost.h"

#include <QPlainTextEdit>
#include <QString>

class QTextDocument;

namespace Platform::Forms {

inline QPlainTextEdit* EditOf(const TControl& control) {
    return static_cast<QPlainTextEdit*>(HostOf(control).Widget());
}

// A character that ends a line, in the document or in text put into it.
bool EndsLine(QChar c);

// The document's text with every line end one LF and every other character
// as it stands: the document's own plain text makes a no-break space a blank.
QString PlainTextOf(const QTextDocument& document);

}  // namespace Platform::Forms
