#pragma once
// How a dedicated brand's writer puts its file in place: whole or not at
// all, through a temporary file beside it. A file that cannot be written is
// reported in the box every dedicated writer shows: "File Open Error." with
// the path on the next line, captioned "Error Message", and an old file of
// that name stays as it was.
#include "platform/system/text/AnsiString.h"

#include <string_view>
#include <vector>

class TForm2;

// The bytes as they are (a binary file). True when the file is in place.
bool PutDedicatedFile(TForm2* board, const AnsiString& path, std::string_view bytes);

// Text as the C library writes it in text mode: each "\n" becomes CR LF.
bool PutDedicatedText(TForm2* board, const AnsiString& path, std::string_view text);

// The box that lists the files a writer has put in place: "Test Program
// Save as ..." and one path a line, captioned "Message...".
void ShowDedicatedFilesSaved(TForm2* board, const std::vector<AnsiString>& paths);
