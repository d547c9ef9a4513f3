/*
 * Cuts a file into pieces through one block buffer: pos_ and len_ bound its unread part, Next
 * consumes that part and calls Fill when it runs out, and Close and Rewind empty it so that no
 * bytes from the old position are returned.
 */
#include "converter/TextPieces.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;
}

TextPieceReader::TextPieceReader(std::size_t pieceMax) : block_(kBlockSize), pieceMax_(pieceMax) {}

bool TextPieceReader::Open(const AnsiString& path) {
    Close();
    return file_.Open(path, Platform::File::Access::Read);
}

void TextPieceReader::Close() {
    file_.Close();
    pos_ = len_ = 0;
}

bool TextPieceReader::Rewind() {
    pos_ = len_ = 0;
    return file_.Seek(0);
}

bool TextPieceReader::Fill() {
    pos_ = 0;
    len_ = file_.IsOpen() ? file_.Read(block_.data(), block_.size()) : 0;
    return len_ > 0;
}

bool TextPieceReader::Next(std::string& piece) {
    piece.clear();
    while (piece.size() < pieceMax_) {
        if (pos_ == len_ && !Fill()) break;
        const char* start = block_.data() + pos_;
        const std::size_t room = std::min(len_ - pos_, pieceMax_ - piece.size());
        const void* lineFeed = std::memchr(start, '\n', room);
        const std::size_t n = lineFeed ? static_cast<const char*>(lineFeed) - start + 1 : room;
        piece.append(start, n);
        pos_ += n;
        if (lineFeed) {
            if (piece.size() >= 2 && piece[piece.size() - 2] == '\r') piece.erase(piece.size() - 2, 1);
            return true;
        }
    }
    // A CR that ends a full piece is a line end when a line feed follows it.
    if (!piece.empty() && piece.back() == '\r') {
        // The line feed may lie in the next block, so that is loaded before looking. With a limit
        // of 4, "abc\r\n" comes out as "abc\n"; otherwise the line feed would return as a piece of
        // its own.
        if (pos_ == len_) Fill();
        if (pos_ < len_ && block_[pos_] == '\n') {
            piece.back() = '\n';
            ++pos_;
        }
    }
    return !piece.empty();
}
