#include "station/output/DedicatedOutputFile.h"

#include "platform/system/AtomicFile.h"
#include "station/document/Form2.h"
#include "station/output/UniversalWriters.h"
#include "station/shell/FileErrorBox.h"

bool PutDedicatedFile(TForm2* board, const AnsiString& path, std::string_view bytes) {
    if (Platform::WriteFileAtomically(path, bytes)) return true;
    ShowFileErrorBox(board->Handle, path);
    return false;
}

bool PutDedicatedText(TForm2* board, const AnsiString& path, std::string_view text) {
    return PutDedicatedFile(board, path, UniversalTest::TextModeBytes(text));
}
