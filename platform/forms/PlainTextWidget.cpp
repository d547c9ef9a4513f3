/*
 * Reads a document's raw text and replaces each line or paragraph separator by one LF in place, so
 * positions stay the same.
 */
#include "platform/forms/PlainTextWidget.h"

#include <QTextDocument>

namespace Platform::Forms {

bool EndsLine(QChar c) {
    return c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QString PlainTextOf(const QTextDocument& document) {
    QString text = document.toRawText();
    for (QChar& c : text)
        if (EndsLine(c)) c = QLatin1Char('\n');
    return text;
}

}  // namespace Platform::Forms
