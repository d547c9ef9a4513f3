// The library's export: the caller's five texts in, the import window shown
// modally, the chosen input file and the job folder out.
#include "converter/entry/Export.h"

#include "converter/LayerSlots.h"
#include "converter/entry/ConverterState.h"
#include "converter/entry/MainForm.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/forms/Application.h"

#include <cstdint>
#include <cstring>

namespace {

// The text of a caller's buffer; false when it has no end within the buffer.
bool TakeText(const char* buffer, AnsiString& text) {
    if (!buffer) {
        text = "";
        return true;
    }
    const std::size_t length = strnlen(buffer, kArgTextSize);
    if (length >= kArgTextSize) return false;
    text = AnsiString(buffer, length);
    return true;
}

void Empty(char* buffer) {
    if (buffer) buffer[0] = '\0';
}

void PutText(char* buffer, const AnsiString& text) {
    if (buffer) std::memcpy(buffer, text.c_str(), static_cast<std::size_t>(text.Length()) + 1);
}

void FreeWindow() {
    TMainForm* window = MainForm;
    MainForm = nullptr;
    if (window) window->Free();
}

}  // namespace

std::int32_t LmExt2Qrn(char* first, char* second, char* third, char* fourth, char* fifth) {
    AnsiString texts[5];
    const char* const buffers[5] = {first, second, third, fourth, fifth};
    for (int i = 0; i < 5; ++i) {
        if (TakeText(buffers[i], texts[i])) continue;
        Empty(fourth);
        Empty(fifth);
        return kNothingConverted;
    }
    try {
        ArgText1 = texts[0];
        ArgText2 = texts[1];
        ArgText3 = texts[2];
        ArgText4 = texts[3];
        ArgText5 = texts[4];
        if (!ArgText1.IsEmpty()) ArgText5 = ArgText1;
        // The library may have stayed loaded since an earlier call: each call
        // starts from the layer slots, highest net and box of a fresh load.
        ResetConversionState();
        if (!Application) return kNothingConverted;
        MainForm = new TMainForm(Application);
        MainForm->ShowModal();
        std::int32_t result = ExportResult;
        const AnsiString chosen = MainForm->OpenDialog1->FileName;
        // Only a result that fits the caller's buffers is handed back.
        if (result == kConversionFinished && (chosen.Length() > kArgTextMax || ArgText4.Length() > kArgTextMax))
            result = kNothingConverted;
        if (result == kConversionFinished) {
            PutText(fourth, chosen);
            PutText(fifth, ArgText4);
        } else {
            Empty(fourth);
            Empty(fifth);
        }
        FreeWindow();
        return result;
    } catch (...) {
        try {
            FreeWindow();
        } catch (...) {
        }
        return kNothingConverted;
    }
}
