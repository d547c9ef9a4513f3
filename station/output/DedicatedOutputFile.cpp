/*
 * Writes a finished output file and tells the user how it went. Text is first converted to bytes
 * and then takes the same path as binary data, so both share one failure box; a writer calls the
 * success box itself once its files are in place.
 */
#include "station/output/DedicatedOutputFile.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/files/AtomicFile.h"
#include "station/document/Form2.h"
#include "station/output/UniversalWriters.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MessageRows.h"

namespace {

constexpr int kSavedAsRow = 163;  // "Test Program Save as ..."

}  // namespace

bool PutDedicatedFile(TForm2* board, const AnsiString& path, std::string_view bytes) {
    if (Platform::WriteFileAtomically(path, bytes)) return true;
    ShowFileErrorBox(board->Handle, path);
    return false;
}

// For example, the four bytes of "A\nB\n" go to the file as six.
bool PutDedicatedText(TForm2* board, const AnsiString& path, std::string_view text) {
    return PutDedicatedFile(board, path, UniversalTest::TextModeBytes(text));
}

void ShowDedicatedFilesSaved(TForm2* board, const std::vector<AnsiString>& paths) {
    AnsiString text = MessageText(kSavedAsRow);
    for (const AnsiString& path : paths) text = text + "\n" + path;
    MessageBox(board->Handle, text.c_str(), MessageText(MessageRow::MessageCaption).c_str(),
               MB_OK | MB_ICONINFORMATION);
}
