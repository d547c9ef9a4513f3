/*
 * Replaces one list's lines with another's; the two must be different objects, as the destination
 * is emptied before the source is read.
 */
#include "station/common/CopyStringList.h"

#include "platform/system/text/StringList.h"

void CopyStringList(TStringList* destination, const TStringList* source) {
    destination->Clear();
    for (int i = 0; i < source->Count; ++i) destination->Add((*source)[i]);
}
