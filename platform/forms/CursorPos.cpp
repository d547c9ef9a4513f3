/*
 * Each call asks the running Qt platform anew where the cursor lives: in QCursor when there is a
 * pointer, otherwise in one process-wide point that SetCursorPos and NoteCursorAt write and
 * GetCursorPos reads back.
 */
#include "platform/forms/CursorPos.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

TPoint virtualCursor;

// The headless platforms have no pointer to read or move.
bool HasPointer() {
    const QString name = QGuiApplication::platformName();
    // An empty name, as before the application object exists, counts as no pointer.
    return !name.isEmpty() && name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

}  // namespace

BOOL GetCursorPos(TPoint* point) {
    if (!point) return FALSE;
    if (HasPointer()) {
        const QPoint p = QCursor::pos();
        *point = TPoint(p.x(), p.y());
    } else {
        *point = virtualCursor;
    }
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    if (HasPointer()) QCursor::setPos(x, y);
    else virtualCursor = TPoint(x, y);
    return TRUE;
}

namespace Platform::Forms {
void NoteCursorAt(int x, int y) {
    if (!HasPointer()) virtualCursor = TPoint(x, y);
}
}  // namespace Platform::Forms
