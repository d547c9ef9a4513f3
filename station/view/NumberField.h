#pragma once
// A number field of the point dialogs (net, channel): digits only, so a
// negative number, which means none, shows empty, and a field whose text
// is still as it was filled keeps the record's number, also one that is
// negative or wider than the field's mask.
#include "platform/system/text/AnsiString.h"

AnsiString NumberFieldText(int value);

// The number to store from a field: the record's while the text is as
// filled, else TextToInt of the text when it is 0 or more, else the record's.
int ReadNumberField(const AnsiString& text, const AnsiString& filledText, int recordValue);
