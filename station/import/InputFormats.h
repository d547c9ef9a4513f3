#pragma once
// The APS formats of the Input command, in the order of the input dialog's
// filter: the filter index (from 1) chooses the reader, the files it takes
// and its last argument.
#include "platform/system/text/AnsiString.h"

#include <span>

class TForm2;
struct ChosenInput;

enum class ApsReader {
    BoardPointFiles,   // TForm2::ImportBoardPointFiles(first, second, output, model flag)
    ViaPointText,      // TForm2::ImportViaPointText(first, second, output, filter index)
    JmtData,           // TForm2::ImportJmtData(first, output)
    AtgAtfData,        // TForm2::ImportAtgAtfData(first, output)
    HiokiSpd,          // ReadHiokiSpdData(first, second, output, data kind)
    QtFat,             // ReadQtFatData(first, output, grid mode)
    OwnApsFile,        // TForm2::ImportOwnApsFile(first, output)
    EmmaIpc,           // ReadEmmaIpcData(first, output)
    ProbotHls,         // ReadProbotHlsData(first, output)
    QznReport,         // TForm2::ImportQznReport(first, output)
    NxyMap,            // TForm2::ImportNxyMap(first, second, output)
};

// No last argument.
inline constexpr int kNoArgument = -1;

struct InputFormat {
    const char* description;
    const char* pattern;
    ApsReader reader;
    bool takesSecond;      // the second chosen file is handed on
    int lastArgument;      // model flag, filter index, data kind or grid mode
};

// Index 0 is filter index 1.
std::span<const InputFormat> InputFormats();
// Null for a filter index outside the list.
const InputFormat* InputFormatAt(int filterIndex);
// "description|pattern|..." for the open dialog.
AnsiString InputFilterText();

// The reader of `format` on the chosen files, as the Input command runs it:
// true when it wrote `output`.
bool RunApsReader(TForm2& form, const InputFormat& format, const ChosenInput& files, const AnsiString& output);
