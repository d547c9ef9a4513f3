#pragma once
// The files of the point file readers: the chosen files read whole, the
// intermediate text created and written, and each failure told to the user
// with the path of the file that failed.
#include "platform/system/AnsiString.h"
#include "platform/system/Files.h"
#include "platform/system/WinTypes.h"

#include <functional>
#include <string>
#include <string_view>

class TForm2;

namespace TextAps {

// The owner of the readers' message boxes: the board window, when there is one.
HWND BoxOwner(TForm2* form);

// False, after the user was told, when the file cannot be read.
bool ReadChosenFile(TForm2* form, const AnsiString& path, std::string& bytes);

// The intermediate text, created (or emptied) before anything is read and
// written at the end.
class TextOut {
public:
    TextOut(TForm2* form, const AnsiString& path) : form_(form), path_(path) {}
    // False, after the user was told, when the file cannot be made.
    bool Create();
    // False, after the user was told, when the text could not be written whole.
    bool Finish(std::string_view text);

private:
    TForm2* form_;
    AnsiString path_;
    Platform::File file_;
};

// The reader of one chosen file: the file read, then the text created, then
// the file's points written to it.
using OneFileFormat = std::function<void(std::string_view file, std::string& text)>;
bool ReadOneFileIntoText(TForm2* form, const AnsiString& input, const AnsiString& textPath, const OneFileFormat& format);

// The reader of one file per side: the text created first, then the first
// and the second chosen file (side 0 and 1) read in turn; an empty path is
// passed over, a file that cannot be read is told and left out.
using SideFileFormat =
    std::function<void(const AnsiString& path, std::string_view file, int side, std::string& text)>;
bool ReadSideFilesIntoText(TForm2* form, const AnsiString& first, const AnsiString& second, const AnsiString& textPath,
                           const SideFileFormat& format);

}  // namespace TextAps
