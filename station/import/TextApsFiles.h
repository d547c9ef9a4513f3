#pragma once
// The files of the point file readers: the chosen files opened (a text file
// read as it is scanned, a binary one read whole), the intermediate text
// created and written as its lines come, and each failure told to the user
// with the path of the file that failed.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/Files.h"
#include "platform/system/types/WinTypes.h"
#include "station/import/TextApsFormats.h"
#include "station/import/TextApsScan.h"

#include <functional>
#include <string>
#include <string_view>

class TForm2;

namespace TextAps {

// The owner of the readers' message boxes: the board window, when there is one.
HWND BoxOwner(TForm2* form);

// False, after the user was told, when the file cannot be read.
bool ReadChosenFile(TForm2* form, const AnsiString& path, std::string& bytes);
// False, after the user was told, when the file cannot be opened.
bool OpenChosenFile(TForm2* form, const AnsiString& path, Scanner& in);

// The intermediate text, created (or emptied) before anything is read and
// written as the reader's lines come.
class TextOut {
public:
    TextOut(TForm2* form, const AnsiString& path) : form_(form), path_(path) {}
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;
    // False, after the user was told, when the file cannot be made.
    bool Create();
    LineSink& Lines() { return lines_; }
    // False, after the user was told, when the text could not be written whole.
    bool Finish();

private:
    TForm2* form_;
    AnsiString path_;
    Platform::File file_;
    LineSink lines_{file_};
};

// The reader of one chosen text file: the file opened, then the text
// created, then the file's points written to it.
using TextFormat = std::function<void(Scanner& in, LineSink& text)>;
bool ReadTextFileIntoText(TForm2* form, const AnsiString& input, const AnsiString& textPath, const TextFormat& format);
// The same for a binary file, read whole.
using BinaryFormat = std::function<void(std::string_view file, LineSink& text)>;
bool ReadBinaryFileIntoText(TForm2* form, const AnsiString& input, const AnsiString& textPath,
                            const BinaryFormat& format);

// The reader of one file per side: the text created first, then the first
// and the second chosen file (side 0 and 1) read in turn; an empty path is
// passed over, a file that cannot be read is told and left out.
using TextSideFormat = std::function<void(const AnsiString& path, Scanner& in, int side, LineSink& text)>;
bool ReadTextSideFilesIntoText(TForm2* form, const AnsiString& first, const AnsiString& second,
                               const AnsiString& textPath, const TextSideFormat& format);
using BinarySideFormat = std::function<void(const AnsiString& path, std::string_view file, int side, LineSink& text)>;
bool ReadBinarySideFilesIntoText(TForm2* form, const AnsiString& first, const AnsiString& second,
                                 const AnsiString& textPath, const BinarySideFormat& format);

}  // namespace TextAps
