/*
 * Works on the text of a name alone, without looking at the disk; an empty folder path gets "\".
 */
#include "station/output/SiblingNames.h"

AnsiString NameBeforeLastDot(const AnsiString& name) {
    const std::size_t dot = name.str().rfind('.');
    return dot == std::string::npos ? name : AnsiString(name.str().substr(0, dot));
}

AnsiString SeparatorEnding(const AnsiString& folderPath) {
    return !folderPath.IsEmpty() && folderPath.str().back() == '/' ? "/" : "\\";
}
