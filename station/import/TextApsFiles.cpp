/*
 * Connects the format functions to real files: opens or reads the chosen input, creates the
 * intermediate text, lets the format add its lines to the sink and then finishes the text. The
 * single-file readers get hold of their input before they create the text, while the side readers
 * create the text first and then take up to two inputs in turn. A failed file step shows a box
 * naming the file concerned.
 */
#include "station/import/TextApsFiles.h"

#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/common/FileErrorBox.h"

namespace TextAps {

namespace {

void TellFileError(TForm2* form, const AnsiString& path) { ShowFileErrorBox(BoxOwner(form), path); }

// The text created, then `readSide` run on each chosen file in turn (side 0
// and 1), an empty path passed over; it tells its own failures, and false
// from it ends the reading with nothing written.
template <class ReadSide>
bool ReadSides(TForm2* form, const AnsiString& first, const AnsiString& second, const AnsiString& textPath,
               ReadSide&& readSide) {
    TextOut out(form, textPath);
    if (!out.Create()) return false;
    // The two arrays run in parallel: the file's place in the call, not its content, decides its
    // side code.
    const AnsiString files[] = {first, second};
    const int sides[] = {kFirstSide, kSecondSide};
    for (int i = 0; i < 2; ++i)
        if (!files[i].IsEmpty() && !readSide(files[i], sides[i], out.Lines())) return false;
    return out.Finish();
}

}  // namespace

// Without a form the box gets a null owner and so belongs to no window.
HWND BoxOwner(TForm2* form) { return form ? static_cast<HWND>(form->Handle) : nullptr; }

bool ReadChosenFile(TForm2* form, const AnsiString& path, std::string& bytes) {
    if (Platform::ReadWholeFile(path, bytes)) return true;
    TellFileError(form, path);
    return false;
}

bool OpenChosenFile(TForm2* form, const AnsiString& path, Scanner& in) {
    if (in.Open(path)) return true;
    TellFileError(form, path);
    return false;
}

bool TextOut::Create() {
    if (file_.Open(path_, Platform::File::Access::Create)) return true;
    TellFileError(form_, path_);
    return false;
}

bool TextOut::Finish() {
    // Hands over the last lines, which never filled a block. The sink remembers earlier failures,
    // so this result covers the blocks written during the reading too.
    const bool written = lines_.Flush();
    // Close stands first in the condition so that the file is closed even when a write has failed.
    if (file_.Close() && written) return true;
    TellFileError(form_, path_);
    return false;
}

// The input is opened before the text is created, so an input that cannot be opened leaves an
// existing text as it was.
bool ReadTextFileIntoText(TForm2* form, const AnsiString& input, const AnsiString& textPath, const TextFormat& format) {
    Scanner in;
    if (!OpenChosenFile(form, input, in)) return false;
    TextOut out(form, textPath);
    if (!out.Create()) return false;
    format(in, out.Lines());
    // The scanner reads while the format runs, so a read error can show only now. It has to be
    // asked for, since to the format a broken read may look like the end of the file.
    if (in.Failed()) {
        TellFileError(form, input);
        return false;
    }
    return out.Finish();
}

bool ReadBinaryFileIntoText(TForm2* form, const AnsiString& input, const AnsiString& textPath,
                            const BinaryFormat& format) {
    std::string bytes;
    // The whole file is in memory before the text is touched, so no read can fail once the format
    // runs.
    if (!ReadChosenFile(form, input, bytes)) return false;
    TextOut out(form, textPath);
    if (!out.Create()) return false;
    format(bytes, out.Lines());
    return out.Finish();
}

bool ReadTextSideFilesIntoText(TForm2* form, const AnsiString& first, const AnsiString& second,
                               const AnsiString& textPath, const TextSideFormat& format) {
    return ReadSides(form, first, second, textPath, [&](const AnsiString& path, int side, LineSink& lines) {
        Scanner in;
        // True here means "go on": the user has been told, and the other side is still read. If
        // neither file opens, the text is finished empty.
        if (!OpenChosenFile(form, path, in)) return true;
        format(path, in, side, lines);
        if (!in.Failed()) return true;
        // Part of the file is in the text already: nothing is imported.
        TellFileError(form, path);
        return false;
    });
}

bool ReadBinarySideFilesIntoText(TForm2* form, const AnsiString& first, const AnsiString& second,
                                 const AnsiString& textPath, const BinarySideFormat& format) {
    return ReadSides(form, first, second, textPath, [&](const AnsiString& path, int side, LineSink& lines) {
        std::string bytes;
        // A failed read adds no lines, so unlike the text reader this one never has to stop the
        // import half-way.
        if (ReadChosenFile(form, path, bytes)) format(path, bytes, side, lines);
        return true;
    });
}

}  // namespace TextAps
