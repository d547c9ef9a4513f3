/*
 * Copies Font into a QFont, runs Qt's font dialog on it and writes face, size and style back after
 * OK. Under a test script the answer edits Font directly.
 */
#include "platform/dialogs/FontDialog.h"

#include "platform/dialogs/DialogRun.h"
#include "platform/forms/WidgetHost.h"

#include <QFontDialog>

using Platform::Forms::FromQt;
using Platform::Forms::ToQt;

TFontDialog::TFontDialog(TComponent* owner) : TCommonDialog(owner), font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

bool TFontDialog::Execute() {
    if (Script::Active()) {
        // The answer may change Font before it cancels, so this copy restores it.
        TFont before;
        before.Assign(Font);
        if (Platform::Dialogs::PlayScripted(Script::kFontDialog, *this)) return true;
        Font->Assign(&before);
        return false;
    }
    QFont shown(ToQt(Font->Name));
    // QFont needs a size above 0: a Size of 0 is shown as 1 point.
    shown.setPointSize(std::max(1, Font->Size.get()));
    shown.setBold(Font->Style.Contains(fsBold));
    shown.setItalic(Font->Style.Contains(fsItalic));
    shown.setUnderline(Font->Style.Contains(fsUnderline));
    shown.setStrikeOut(Font->Style.Contains(fsStrikeOut));
    QFontDialog dialog(shown, Platform::Dialogs::DialogOwner());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont chosen = dialog.selectedFont();
    Font->Name = FromQt(chosen.family());
    // Qt reports -1 for a font sized in pixels; Font then keeps its size.
    if (chosen.pointSize() > 0) Font->Size = chosen.pointSize();
    TFontStyles style;
    if (chosen.bold()) style << fsBold;
    if (chosen.italic()) style << fsItalic;
    if (chosen.underline()) style << fsUnderline;
    if (chosen.strikeOut()) style << fsStrikeOut;
    Font->Style = style;
    return true;
}
