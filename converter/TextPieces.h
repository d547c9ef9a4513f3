#pragma once
// Text inputs of the converters, read as the converters take them: in
// pieces of at most kTextPieceMax characters (or the reader's own limit), so
// that a longer line arrives as several records. A piece ends after its line
// feed; a CR LF line end reads as one line feed. The file is read a block at
// a time, so memory does not grow with it.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/Files.h"

#include <string>
#include <vector>

constexpr std::size_t kTextPieceMax = 119;

class TextPieceReader {
public:
    explicit TextPieceReader(std::size_t pieceMax = kTextPieceMax);
    // False when the file cannot be opened for reading.
    bool Open(const AnsiString& path);
    void Close();
    // Back to the first piece.
    bool Rewind();
    // The next piece into `piece`; false at the end of the file.
    bool Next(std::string& piece);

private:
    bool Fill();

    Platform::File file_;
    std::vector<char> block_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    std::size_t pieceMax_;
};
