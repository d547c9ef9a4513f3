// The one reader of the parameter form's key-in item lists.
#include "station/common/KeyInItemLists.h"

#include "platform/forms/Memo.h"
#include "platform/system/text/StringList.h"
#include "station/shell/ParaForm.h"

namespace {

// Copies the lines in their order, blank ones included; a missing memo gives an empty list.
std::vector<AnsiString> Lines(const TMemo* memo) {
    std::vector<AnsiString> lines;
    if (!memo) return lines;
    const TStringList& list = *memo->Lines;
    for (int i = 0; i < list.Count; ++i) lines.push_back(list[i]);
    return lines;
}

}  // namespace

// The result holds its own copies, so later edits in the form do not reach it. The open items must
// come first, as the lists are filled by position.
KeyInItemLists ReadKeyInItemLists() {
    if (!ParaForm) return {};
    return {Lines(ParaForm->OpenItemMemo), Lines(ParaForm->ShortItemMemo)};
}
