#pragma once
// The FOREVER test data. The tester's own software lives in "C:\OS2000"; the
// writer works in that folder tree and copies its result beside the file the
// user chose. A ".UGO" file is the own test data run through the tester's
// converter "UF.EXE"; anything else is a Forever ".FAT" or ".BLK" file made
// from the universal test records of every APS point.
#include "platform/system/text/AnsiString.h"
#include "station/output/ForeverFile.h"

class TForm2;

namespace ForeverData {

inline constexpr char Root[] = "C:\\OS2000";
inline constexpr char ConverterName[] = "UF.EXE";

// The UGO route is taken when the chosen file's name (not its folders) holds
// ".UGO", in upper case, from its second character on.
bool TakesUgoRoute(const AnsiString& chosenPath);

// The UGO route's file name W for the chosen file's name: a name of more than
// 8 bytes before its last "." is cut to 8, without splitting a double-byte
// character, and gets ".UGO".
AnsiString UgoFileName(const AnsiString& chosenName);

// The pin code's letter, "A" to "H".
char PinCodeLetter(int pinCodeIndex);

// "150V" -> "150", "3M" -> "3000000", "500K" -> "500000": the first "V"
// removed, then the first "K" and the first "M" written out. Upper case only.
AnsiString ExpandValueSuffix(const AnsiString& text);

// The decimal number of the text's leading digits, 0 when there are none;
// a number beyond int is the largest int.
int LeadingNumber(const AnsiString& text);

// The head's test values: "Format 2" (format index 1) takes the dedicated
// options' stored "Volt", "Imped" and "OpenImped", a missing one counting as
// "250", "1000000" and "25"; other formats the fixed values.
ForeverFile::TestValues TestValuesOf(int formatIndex);

void WriteUgoRoute(TForm2* board, int count, const AnsiString& chosenPath);
void WriteFatRoute(TForm2* board, const AnsiString& chosenPath, int formatIndex);

}  // namespace ForeverData
