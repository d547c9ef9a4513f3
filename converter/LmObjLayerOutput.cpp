// Where an object file's layer records go: the layer selection of the modes,
// the merging of numbered layers into one output slot, and the folders.
#include "converter/LmObjConvert.h"

#include "converter/LayerSlots.h"
#include "converter/TextChars.h"
#include "converter/entry/ConverterState.h"

#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"

#include <algorithm>

namespace {

bool IsListed(const AnsiString& name) {
    return std::find(LayerSelectList.begin(), LayerSelectList.end(), name) != LayerSelectList.end();
}

// Makes the slot its own target. LayerTargetName is filled here because ResolveOutputLayer
// searches it, so a numbered layer resolved later can merge into this slot.
void TakeOwnSlot(int slot, int& outputSlot) {
    LayerSlot& s = LayerSlotTable[slot];
    outputSlot = slot;
    s.LayerOutputSlot = slot;
    s.LayerTargetName = s.FolderName;
}

}  // namespace

// Blanks around the name and digits at its end go, and the rest is upper-cased: " l12c3 " becomes
// "L12C". A name of digits alone keeps them, as nothing would be left to compare.
AnsiString NormaliseLayerName(const AnsiString& name) {
    const AnsiString trimmed = name.Trim().UpperCase();
    int end = trimmed.Length();
    while (end > 0 && IsDigit(trimmed[end])) --end;
    return end == 0 ? trimmed : trimmed.SubString(1, end);
}

// With neither mode set, or an empty list, each layer passes. ReloadMode decides the form compared
// even when SelectMode is set too; only the layer's name is normalised, so list entries match only
// in normalised form.
bool LmObjLayerSelected(const AnsiString& name) {
    if (!(SelectMode || ReloadMode) || LayerSelectCount() <= 0) return true;
    return IsListed(ReloadMode ? NormaliseLayerName(name) : name);
}

void ResolveOutputLayer(int slot, int count, int& outputSlot) {
    LayerSlot& s = LayerSlotTable[slot];
    // The first answer is kept, so later records of the layer go to the same slot without a new
    // search.
    if (s.LayerOutputSlot >= 0) {
        outputSlot = s.LayerOutputSlot;
        return;
    }
    if (count < 1) return TakeOwnSlot(slot, outputSlot);
    const AnsiString& name = s.FolderName;
    if (SelectMode && LayerSelectCount() > 0 && IsListed(name)) {
        // A listed layer is written under its own name, never merged.
        outputSlot = slot;
        s.LayerOutputSlot = slot;
        return;
    }
    if (name.Length() < 2 || !IsDigit(name[name.Length()])) return TakeOwnSlot(slot, outputSlot);
    int letter = 1;
    while (letter <= name.Length() && IsDigit(name[letter])) ++letter;
    if (letter > name.Length()) return TakeOwnSlot(slot, outputSlot);
    // The prefix runs through the first non-digit, so "12C3" looks for "12C" and cannot land in a
    // slot targeted at "1C" or "120C". The lowest matching slot wins.
    const std::string_view prefix = std::string_view(name).substr(0, static_cast<std::size_t>(letter));
    for (int k = 0; k < count; ++k) {
        const LayerSlot& candidate = LayerSlotTable[k];
        if (candidate.Used >= 1 && std::string_view(candidate.LayerTargetName).starts_with(prefix)) {
            outputSlot = k;
            s.LayerOutputSlot = k;
            return;
        }
    }
    TakeOwnSlot(slot, outputSlot);
}

// -1 means the slot has nothing to create, -2 that a folder was refused or could not be made;
// WriteLayerRecord rejects the layer on -2 only.
int CreateLayerFolder(int slot, const AnsiString& jobFolder) {
    const LayerSlot& s = LayerSlotTable[slot];
    if (s.Used < 1 || s.FolderName.IsEmpty()) return -1;
    // A name that is not one plain component would put the folder elsewhere.
    if (!Platform::IsPlainComponent(s.FolderName)) return -2;
    const AnsiString job = ExcludeTrailingBackslash(jobFolder);
    if (!DirectoryExists(job) && !ForceDirectories(job)) return -2;
    const AnsiString folder = job + "\\" + s.FolderName;
    return DirectoryExists(folder) || CreateDir(folder) ? 1 : -2;
}
