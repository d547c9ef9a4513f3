#include "station/document/LayerMergeSetting.h"

#include "platform/forms/Choices.h"
#include "station/shell/ParaForm.h"
#include "station/common/ValueText.h"

namespace {

constexpr int kNoMerge = 1;

}  // namespace

int MergedLayerSetting(MergedLayerBox box) {
    if (!ParaForm) return kNoMerge;
    const TComboBox* count = box == MergedLayerBox::Top ? ParaForm->TopLayerCount : ParaForm->BotLayerCount;
    if (!count) return kNoMerge;
    // TextToInt gives -1 or 0 for a text without a number: both mean no merge.
    const int merged = TextToInt(count->Text);
    return merged > kNoMerge ? merged : kNoMerge;
}
