#include "converter/TextPieces.h"

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;
}

TextPieceReader::TextPieceReader() : block_(kBlockSize) {}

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
    while (piece.size() < kTextPieceMax) {
        if (pos_ == len_ && !Fill()) break;
        // Copy up to a line end, a CR or the piece's room, whichever comes first.
        const char* start = block_.data() + pos_;
        const std::size_t room = std::min(len_ - pos_, kTextPieceMax - piece.size());
        std::size_t n = 0;
        while (n < room && start[n] != '\n' && start[n] != '\r') ++n;
        piece.append(start, n);
        pos_ += n;
        if (n == room) continue;
        const char end = block_[pos_++];
        if (end == '\r') {
            // A CR is kept unless a line feed follows it.
            if (pos_ == len_) Fill();
            if (pos_ < len_ && block_[pos_] == '\n') continue;
            piece.push_back('\r');
            continue;
        }
        piece.push_back('\n');
        break;
    }
    return !piece.empty();
}
