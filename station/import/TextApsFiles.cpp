#include "station/import/TextApsFiles.h"

#include "platform/system/TextFiles.h"
#include "station/document/Form2.h"
#include "station/import/TextApsFormats.h"
#include "station/shell/FileErrorBox.h"

namespace TextAps {

namespace {

void TellFileError(TForm2* form, const AnsiString& path) { ShowFileErrorBox(BoxOwner(form), path); }

}  // namespace

HWND BoxOwner(TForm2* form) { return form ? static_cast<HWND>(form->Handle) : nullptr; }

bool ReadChosenFile(TForm2* form, const AnsiString& path, std::string& bytes) {
    if (Platform::ReadWholeFile(path, bytes)) return true;
    TellFileError(form, path);
    return false;
}

bool TextOut::Create() {
    if (file_.Open(path_, Platform::File::Access::Create)) return true;
    TellFileError(form_, path_);
    return false;
}

bool TextOut::Finish(std::string_view text) {
    const bool written = file_.Write(text.data(), text.size()) == text.size();
    if (file_.Close() && written) return true;
    TellFileError(form_, path_);
    return false;
}

bool ReadOneFileIntoText(TForm2* form, const AnsiString& input, const AnsiString& textPath, const OneFileFormat& format) {
    std::string bytes;
    if (!ReadChosenFile(form, input, bytes)) return false;
    TextOut out(form, textPath);
    if (!out.Create()) return false;
    std::string text;
    format(bytes, text);
    return out.Finish(text);
}

bool ReadSideFilesIntoText(TForm2* form, const AnsiString& first, const AnsiString& second, const AnsiString& textPath,
                           const SideFileFormat& format) {
    TextOut out(form, textPath);
    if (!out.Create()) return false;
    std::string text;
    const AnsiString files[] = {first, second};
    const int sides[] = {kFirstSide, kSecondSide};
    for (int i = 0; i < 2; ++i) {
        std::string bytes;
        if (files[i].IsEmpty() || !ReadChosenFile(form, files[i], bytes)) continue;
        format(files[i], bytes, sides[i], text);
    }
    return out.Finish(text);
}

}  // namespace TextAps
