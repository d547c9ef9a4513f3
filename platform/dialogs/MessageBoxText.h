#pragma once
// The text of a message box as the box shows it: within the screen's width
// and height whatever the text holds (a path of thousands of characters, a
// list of thousands of names). The text is measured as the box lays it out:
// a carriage return breaks the line as a line feed does, and a tab goes to
// the next tab stop. Inside the layer only.
#include <QString>

class QFont;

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

BoxText FitBoxText(const QString& text, const QFont& font, const BoxRoom& room);

}  // namespace Platform::Dialogs
