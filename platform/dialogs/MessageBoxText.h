#pragma once
// The text of a message box as the box shows it: within the screen's width
// and height whatever the text holds (a path of thousands of characters, a
// list of thousands of names). Inside the layer only.
#include <QString>

class QFontMetrics;

namespace Platform::Dialogs {

struct BoxRoom {
    int widest = 0;     // a word wider than this may break anywhere
    int lineWidth = 0;  // the narrowest line the box wraps its text at
    int tallest = 0;    // the greatest height the shown text may take
};

struct BoxText {
    QString shown;
    // Part of the text is left out of what is shown (its middle, marked by
    // an ellipsis); the box then offers the whole text in a detail area.
    bool cut = false;
};

BoxText FitBoxText(const QString& text, const QFontMetrics& metrics, const BoxRoom& room);

}  // namespace Platform::Dialogs
