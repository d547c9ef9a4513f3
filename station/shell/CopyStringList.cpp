/*
 * Replaces one string list's contents with another's; the two must differ, since the destination
 * is cleared first.
 */
#include "station/shell/Form1.h"

#include "platform/system/StringList.h"

void TForm1::CopyStringList(TStringList* destination, const TStringList* source) {
    destination->Clear();
    for (int i = 0; i < source->Count; ++i) destination->Add((*source)[i]);
}
