// File > Copy Active Top Window: the active form's client area, as the screen
// shows it, saved as a JPEG picture.
#include "station/shell/Form1.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Application.h"
#include "platform/forms/ClientAreaCopy.h"
#include "platform/forms/Menus.h"
#include "platform/graphics/JpegWriter.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/files/SysFiles.h"
#include "station/common/FileErrorBox.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kLongestShownCaption = 20;
constexpr int kJpegQuality = 100;
constexpr int kBytesPerPixel = 3;
// The picture's rows are a whole number of 4-pixel groups wide.
constexpr int kWidthStep = 4;

// The command's own text, then the form's caption, cut when long. The cut
// never splits a double-byte character.
AnsiString DialogTitle(TObject* sender, const TForm& form) {
    const auto* item = dynamic_cast<const TMenuItem*>(sender);
    const AnsiString command = item ? item->Caption.get() : AnsiString("Copy Window ");
    AnsiString caption = form.Caption;
    if (caption.Length() > kLongestShownCaption)
        caption = AnsiString(Platform::CutAtCharacter(caption.str(), kLongestShownCaption)) + "....";
    return command + " [ " + caption + " ]";
}

// Created for one use and owned by the captured form.
std::unique_ptr<TSaveDialog> JpegSaveDialog(TForm& form, const AnsiString& title) {
    auto dialog = std::make_unique<TSaveDialog>(&form);
    dialog->Title = title;
    dialog->Options = TOpenOptions{ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofEnableSizing};
    dialog->Filter = "JPEG File (*.Jpg)|*.Jpg";
    dialog->FilterIndex = 1;
    dialog->DefaultExt = "JPG";
    return dialog;
}

// Whether a form named before the dialog and the pending messages is still there.
bool StillOpen(const TForm* form) {
    for (int i = 0; i < Screen->FormCount; ++i)
        if (Screen->Forms[i] == form) return !form->Destroying();
    return false;
}

}  // namespace

void TForm1::CopyActiveWindow1Click(TObject* Sender) { SaveFormAsJpeg(Sender, ""); }

void TForm1::SaveFormAsJpeg(TObject* Sender, const AnsiString& FileName) {
    Application->ProcessMessages();
    TForm* form = Screen->ActiveForm;
    if (!form) return;
    const AnsiString title = DialogTitle(Sender, *form);

    AnsiString name = FileName;
    if (name.Length() <= 1) {
        const std::unique_ptr<TSaveDialog> dialog = JpegSaveDialog(*form, title);
        if (!dialog->Execute()) return;
        name = dialog->FileName.UpperCase();
    }
    if (name.IsEmpty()) return;
    if (ExtractFileExt(name).UpperCase().Pos("JPG") == 0) name += ".JPG";

    Application->ProcessMessages();
    if (!StillOpen(form)) return;
    const int clientWidth = form->ClientWidth;
    const int height = form->ClientHeight;
    if (clientWidth <= 0 || height <= 0) return;
    const int width = (clientWidth + kWidthStep - 1) / kWidthStep * kWidthStep;
    // Zeroed: the columns past the client area stay black.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * kBytesPerPixel * height);
    if (!Platform::Forms::CopyClientArea(*form, {rows.data(), width, height})) return;
    if (!write_JPEG_file(name.c_str(), rows.data(), width, height, kJpegFullChroma, kJpegQuality))
        ShowFileErrorBox(form->Handle, name);
}
