/*
 * Serves the bytes of a file or of memory through a window that grows by blocks as callers ask for
 * more. Ahead and Find call Fill until they have enough; Fill drops bytes already read, takes a
 * block from the source and hands it to AddConverted, which rewrites line ends before anything
 * enters the window. Skip only moves `at_`, and `base_` + `at_` is the place in the converted
 * text. The line and word readers are built on these calls. Views handed out point into the
 * window, so a later Fill or Restart can make them stale.
 */
#include "platform/system/files/TextWindow.h"

#include "platform/system/text/Blanks.h"

#include <algorithm>
#include <cstring>

namespace Platform {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

bool TextWindow::Open(const AnsiString& path, LineEnds ends) {
    ends_ = ends;
    owned_.clear();
    viewed_ = {};
    fromMemory_ = false;
    failed_ = false;
    Restart(0);
    return file_.Open(path, File::Access::Read);
}

void TextWindow::Assign(std::string_view bytes, LineEnds ends) {
    ReadFromMemory(ends);
    owned_.assign(bytes);
    ownsMemory_ = true;
}

void TextWindow::View(std::string_view bytes, LineEnds ends) {
    ReadFromMemory(ends);
    viewed_ = bytes;
    ownsMemory_ = false;
}

void TextWindow::ReadFromMemory(LineEnds ends) {
    ends_ = ends;
    file_.Close();
    // Set before Restart, which would otherwise seek in the file just closed.
    fromMemory_ = true;
    failed_ = false;
    Restart(0);
}

void TextWindow::Restart(std::int64_t position) {
    // A converted text can be entered again only at its start.
    if (ends_ != LineEnds::AsTheyAre) position = 0;
    if (fromMemory_) memoryAt_ = static_cast<std::size_t>(std::min<std::int64_t>(position, Memory().size()));
    else file_.Seek(position);
    sourceDone_ = false;
    previous_ = '\0';
    heldCr_ = false;
    window_.clear();
    at_ = 0;
    base_ = position;
}

void TextWindow::MoveTo(std::int64_t position) {
    position = std::max<std::int64_t>(position, 0);
    // A place inside the window, its end included, needs no reading, even when it lies behind the
    // read place: with `base_` 100 and 50 bytes held, 100 to 150 are reached by moving `at_`
    // alone.
    if (position >= base_ && position <= base_ + static_cast<std::int64_t>(window_.size())) {
        at_ = static_cast<std::size_t>(position - base_);
        return;
    }
    if (ends_ == LineEnds::AsTheyAre) {
        Restart(position);
        return;
    }
    // A converted place is found by converting from the start (or from the
    // window on, when it lies ahead), dropping what is passed.
    if (position < base_) Restart(0);
    while (Position() < position) {
        if (Left() == 0 && !Fill()) return;
        Skip(static_cast<std::size_t>(std::min<std::int64_t>(position - Position(), static_cast<std::int64_t>(Left()))));
    }
}

void TextWindow::AddConverted(const char* bytes, std::size_t count) {
    const char* const end = bytes + count;
    switch (ends_) {
    case LineEnds::AsTheyAre:
        window_.append(bytes, count);
        return;
    case LineEnds::CrLf:
        // Every bare LF becomes CR LF.
        while (bytes < end) {
            const auto* lineFeed = static_cast<const char*>(std::memchr(bytes, '\n', static_cast<std::size_t>(end - bytes)));
            const char* stop = lineFeed ? lineFeed : end;
            window_.append(bytes, stop);
            // Kept from block to block: when a CR ends one block and its LF starts the next,
            // `stop` equals `bytes`, `previous_` is still the CR, and no second CR is added.
            if (stop > bytes) previous_ = stop[-1];
            if (!lineFeed) return;
            if (previous_ != '\r') window_.push_back('\r');
            window_.push_back('\n');
            // So that an LF right after this one counts as bare: "\n\n" becomes "\r\n\r\n".
            previous_ = '\n';
            bytes = lineFeed + 1;
        }
        return;
    case LineEnds::Lf:
        // Every CR LF becomes LF; a CR that ends the block waits for the next.
        while (bytes < end) {
            // The byte after a CR decides about it: dropped before an LF, written before anything
            // else. In "\r\r\n" the first CR is written when the second is seen, and the second
            // gives way to the LF, which leaves "\r\n".
            if (heldCr_) {
                heldCr_ = false;
                if (*bytes != '\n') window_.push_back('\r');
            }
            const auto* cr = static_cast<const char*>(std::memchr(bytes, '\r', static_cast<std::size_t>(end - bytes)));
            const char* stop = cr ? cr : end;
            window_.append(bytes, stop);
            if (!cr) return;
            heldCr_ = true;
            bytes = cr + 1;
        }
        return;
    }
}

// True means that the source gave something, not that the window grew: a block of a single CR is
// only held back under Lf. Callers therefore test again in a loop.
bool TextWindow::Fill() {
    if (sourceDone_) return false;
    // What was read goes once it is no smaller than what is left, so that
    // each byte is moved at most once more than it is read.
    if (at_ > 0 && at_ >= Left()) {
        window_.erase(0, at_);
        base_ += static_cast<std::int64_t>(at_);
        at_ = 0;
    }
    block_.resize(kBlockSize);
    std::size_t count = 0;
    if (fromMemory_) {
        const std::string_view memory = Memory();
        count = std::min(kBlockSize, memory.size() - memoryAt_);
        std::memcpy(block_.data(), memory.data() + memoryAt_, count);
        memoryAt_ += count;
    } else {
        count = file_.Read(block_.data(), block_.size());
        if (!file_.Error().empty()) failed_ = true;
    }
    if (count == 0) {
        sourceDone_ = true;
        // The source is finished but a held CR is still owed, so this call reports one more byte
        // and the next one reports the end.
        if (!heldCr_) return false;
        heldCr_ = false;
        window_.push_back('\r');   // a CR at the end of the file stays
        return true;
    }
    AddConverted(block_.data(), count);
    return true;
}

std::string_view TextWindow::Ahead(std::size_t count) {
    while (Left() < count)
        if (!Fill()) break;
    return std::string_view(window_).substr(at_);
}

std::size_t TextWindow::Find(char c, std::size_t from) {
    // Counted from the read place and not from the front of the window, since Fill may erase that
    // front. For the same reason `start` is worked out anew in each round, while bytes already
    // searched are not searched again.
    std::size_t searched = from;
    for (;;) {
        if (searched < Left()) {
            const char* start = window_.data() + at_;
            const void* found = std::memchr(start + searched, c, Left() - searched);
            if (found) return static_cast<std::size_t>(static_cast<const char*>(found) - start);
            searched = Left();
        }
        if (!Fill()) return Left();
    }
}

void TextWindow::Skip(std::size_t count) { at_ += std::min(count, Left()); }

std::string_view TextWindow::RestOfLine(bool& ended) {
    const std::size_t lineFeed = Find('\n');
    // Taken after Find, which may have moved the window's bytes. Skip below moves only `at_`, so
    // the view still holds when it is returned.
    const std::string_view ahead = Ahead(0);
    ended = lineFeed < ahead.size();
    // On "ab\ncd" the LF is at 2, three bytes are passed and "ab" is returned. A CR before the LF
    // stays part of the line.
    Skip(ended ? lineFeed + 1 : lineFeed);
    return ahead.substr(0, lineFeed);
}

void TextWindow::SkipSpace() {
    for (;;) {
        const std::string_view ahead = Ahead(1);
        std::size_t blanks = 0;
        while (blanks < ahead.size() && IsScanSpace(ahead[blanks])) ++blanks;
        Skip(blanks);
        // Blanks up to the very end of the window may go on in the next block, so only another
        // byte or the end of the text stops the loop.
        if (blanks < ahead.size() || ahead.empty()) return;
    }
}

std::string_view TextWindow::WordAhead() {
    std::size_t length = 0;
    for (;;) {
        // One byte more than the word has so far: getting it means there is more to look at, and
        // getting less means the text has ended. The view is fetched anew each round because
        // reading on may move the bytes.
        const std::size_t wanted = length + 1;
        const std::string_view ahead = Ahead(wanted);
        while (length < ahead.size() && !IsScanSpace(ahead[length])) ++length;
        // White space ends the word, and so does the end of the file.
        if (length < ahead.size() || ahead.size() < wanted) return ahead.substr(0, length);
    }
}

bool TextWindow::NextWord(std::string_view& word) {
    SkipSpace();
    word = WordAhead();
    Skip(word.size());
    return !word.empty();
}

}  // namespace Platform
