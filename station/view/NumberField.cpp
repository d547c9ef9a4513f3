/*
 * Converts a number to field text and back, where -3 shows empty and, left untouched, reads back
 * as -3.
 */
#include "station/view/NumberField.h"

#include "station/common/ValueText.h"

AnsiString NumberFieldText(int value) { return value < 0 ? AnsiString() : AnsiString(value); }

int ReadNumberField(const AnsiString& text, const AnsiString& filledText, int recordValue) {
    if (text == filledText) return recordValue;
    const int typed = TextToInt(text);
    return typed >= 0 ? typed : recordValue;
}
