/*
 * Storage for the texts, flags and result that the export, the window and the job hand to one
 * another.
 */
#include "converter/entry/ConverterState.h"

AnsiString ArgText1;
AnsiString ArgText2;
AnsiString ArgText3;
AnsiString ArgText4;
AnsiString ArgText5;
std::int32_t ExportResult = kNothingConverted;
AnsiString BaseFolder;
bool PaintedFlag = false;
bool StartedFlag = false;
bool CancelledFlag = false;
std::vector<AnsiString> FilterTypeKeys;
AnsiString StatusBanner;
AnsiString BlankStatusText;

std::vector<AnsiString> LayerSelectList;
bool SelectMode = false;
bool ReloadMode = false;
AnsiString JobTypeName;
AnsiString SourceText;
AnsiString JobName;
TFileNameParts InputNameParts;
AnsiString ObjFilePath;
AnsiString InputFilePath;
std::int32_t NetNumberOffset = 0;

AnsiString FilterTypeKey(int filterIndex) {
    // With six keys, 1 gives element 0 and 6 gives element 5; 0 and 7 give an empty text, as does
    // any index before FormShow fills the table.
    if (filterIndex < 1 || filterIndex > static_cast<int>(FilterTypeKeys.size())) return {};
    return FilterTypeKeys[static_cast<std::size_t>(filterIndex - 1)];
}

int LayerSelectCount() { return static_cast<int>(LayerSelectList.size()); }
