#include "station/document/LayerMergeSetting.h"

#include "station/common/ImageLayerCounts.h"
#include "station/common/ValueText.h"

namespace {

constexpr int kNoMerge = 1;

}  // namespace

int MergedLayerSetting(MergedLayerBox box) {
    const std::optional<ImageLayerCounts> counts = ReadImageLayerCounts();
    if (!counts) return kNoMerge;
    // TextToInt gives -1 or 0 for a text without a number (an empty or missing
    // box too): both mean no merge.
    const int merged = TextToInt(box == MergedLayerBox::Top ? counts->topMerged : counts->bottomMerged);
    return merged > kNoMerge ? merged : kNoMerge;
}
