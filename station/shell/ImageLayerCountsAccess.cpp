// The one reader and writer of the parameter form's image-layer count boxes.
#include "station/common/ImageLayerCounts.h"

#include "platform/forms/Choices.h"
#include "station/shell/ParaForm.h"

namespace {

// A missing box reads as empty text, the same as a box left blank.
AnsiString Text(const TComboBox* box) { return box ? box->Text.get() : AnsiString(); }

void SetText(TComboBox* box, const AnsiString& text) {
    if (box) box->Text = text;
}

}  // namespace

// No value means there is no parameter form; empty texts mean the form is there but its boxes are
// blank or missing.
std::optional<ImageLayerCounts> ReadImageLayerCounts() {
    if (!ParaForm) return std::nullopt;
    // Filled by position, so this order must match the fields of ImageLayerCounts; the writer
    // below goes by field name.
    return ImageLayerCounts{Text(ParaForm->TopLayerCount), Text(ParaForm->BotLayerCount),
                            Text(ParaForm->TopLayerCbBox2), Text(ParaForm->BotLayerCbBox2)};
}

// Without the form the counts are dropped, and a missing box does not stop the others from being
// set.
void WriteImageLayerCounts(const ImageLayerCounts& counts) {
    if (!ParaForm) return;
    SetText(ParaForm->TopLayerCount, counts.topMerged);
    SetText(ParaForm->BotLayerCount, counts.bottomMerged);
    SetText(ParaForm->TopLayerCbBox2, counts.topLight);
    SetText(ParaForm->BotLayerCbBox2, counts.bottomLight);
}
