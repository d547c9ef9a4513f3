/*
 * Keeps the state of one call in globals, whose initial values match what ResetCallState assigns,
 * so a new one needs both. TakeModeText leaves the text that DebugMode compares, and the temporary
 * paths follow WorkFolder as it is when they are asked for.
 */
#include "cadreader/entry/CallState.h"

namespace QzRdCad {

AnsiString PartsFilePath;
float BoardMaxX = 0;
float BoardMaxY = 0;
float BoardMinX = 0;
float BoardMinY = 0;
AnsiString ModeText;
int FontMode = FontModeDefault;
int RdCadResult = 0;
AnsiString WorkFolder;
bool NetRecWarnOnce = true;

void ResetCallState() {
    PartsFilePath = AnsiString();
    BoardMaxX = BoardMaxY = BoardMinX = BoardMinY = 0;
    ModeText = AnsiString();
    FontMode = FontModeDefault;
    RdCadResult = 0;
    WorkFolder = AnsiString();
    NetRecWarnOnce = true;
}

void TakeModeText(const AnsiString& mode) {
    AnsiString s = mode.Trim();
    const AnsiString prefix = s.SubString(1, 8).UpperCase();
    // With neither prefix FontMode keeps its value, so the default has to come from ResetCallState
    // beforehand.
    if (prefix == "CHINESE_") FontMode = FontModeChinese;
    else if (prefix == "ENGLISH_") FontMode = FontModeDefault;
    if (const int underscore = s.LastDelimiter("_"); underscore > 0) s = s.SubString(underscore + 1, s.Length());
    ModeText = s;
}

bool DebugMode() { return ModeText.Trim().UpperCase() == "DEBUG"; }

AnsiString TmpDatPath() { return WorkFolder + "\\$TmpDat$.tmp"; }
AnsiString TmpEdtPath() { return WorkFolder + "\\$TmpEdt$.tmp"; }

}  // namespace QzRdCad
