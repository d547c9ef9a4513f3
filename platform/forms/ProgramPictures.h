#pragma once
// The program's own pictures: SVG files built into it as resources under
// /pictures (wq_add_pictures in platform/CMakeLists.txt), found by name.
// Only the layer's .cpp files include this header.
#include <QPixmap>
#include <QString>

namespace Platform::Forms {

// The named picture drawn on a see-through square of `side` pixels, sharp at
// the screen's device pixel ratio `ratio`; null when the program holds no
// picture of that name.
QPixmap ProgramPicture(const QString& name, int side, qreal ratio);

}  // namespace Platform::Forms
