#include "tests/fuzz/FuzzArchives.h"

#include "platform/system/text/AnsiString.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/files/Paths.h"
#include "platform/system/folders/PrivateTempFile.h"
#include "platform/system/process/Process.h"
#include "platform/system/process/ProgramStandIns.h"
#include "station/shell/ArchiveCheck.h"
#include "station/shell/ArchiverStandIns.h"
#include "station/shell/BoardArchivers.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kPrefix[] = "wq-fuzz-archive-";
// BOARD.A01 to BOARD.A99 after BOARD.ARJ.
constexpr int kLastVolume = 99;
// Each volume may come twice, once in each case.
constexpr int kMostVolumeFiles = 2 * (kLastVolume + 1);

// How the mark before a piece of an ARJ input names it.
enum class VolumeMark { NextUpper, NextLower, OtherCase };

// The first mark at or after `at` (npos when none), which it is and its
// length.
std::size_t NextVolumeMark(std::string_view input, std::size_t at, VolumeMark& kind, std::size_t& length) {
    const std::pair<VolumeMark, std::string_view> marks[] = {{VolumeMark::NextUpper, kArjVolumeMark},
                                                             {VolumeMark::NextLower, kArjLowerVolumeMark},
                                                             {VolumeMark::OtherCase, kArjOtherCaseMark}};
    std::size_t first = std::string_view::npos;
    for (const auto& [mark, text] : marks) {
        const std::size_t found = input.find(text, at);
        if (found < first) {
            first = found;
            kind = mark;
            length = text.size();
        }
    }
    return first;
}

// "BOARD.ARJ", "BOARD.A01"... or the same in lower case.
std::string VolumeFileName(int volume, bool lower) {
    std::string name = volume == 0 ? "BOARD.ARJ" : (volume < 10 ? "BOARD.A0" : "BOARD.A") + std::to_string(volume);
    if (lower)
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Lexical(const std::string& name) { return fs::path(name).lexically_normal().generic_string(); }

// A name as an extractor that takes "\" for a separator writes it.
std::string Separated(std::string name) {
    for (char& c : name)
        if (c == '\\') c = '/';
    return Lexical(name);
}

// What stays of a name through any conversion of its characters: its ASCII
// characters in order, a dot as an "x", each run of other bytes one "?",
// separators left out and counted ("\" counts in a stored name; in a name
// written here it is no separator). The cabinet extractor turns bytes it
// cannot convert into replacement characters, reads two bytes of a code
// page as one character whose second byte is a "\", writes a "/" of a
// stored name as "\", and the dots that end a name part as "x".
std::string Skeleton(const std::string& name, int& separators, bool backslashSeparates) {
    std::string out;
    separators = 0;
    for (const unsigned char c : name) {
        if (c == '/' || c == '\\') separators += c == '/' || backslashSeparates ? 1 : 0;
        else if (c == '.') out += 'x';
        else if (c < 0x80) out += static_cast<char>(c);
        else if (out.empty() || out.back() != '?') out += '?';
    }
    return out;
}

// The names the check saw, in the forms a file of that name may be written
// under: as stored or from the code page the cabinet extractor is told, with
// "\" a separator or a character of the name. A file written may have fewer
// folders than the name the check saw (two bytes read as one character),
// never more.
class Seen {
public:
    bool operator()(const std::string& name) {
        for (const std::string& form : {name, Platform::ToUtf8(name)})
            for (const std::string& path : {Lexical(form), Separated(form)}) {
                int separators = 0;
                int& most = names_[Skeleton(path, separators, true)];
                most = std::max(most, separators);
            }
        return true;
    }
    bool Has(const std::string& path) const {
        int separators = 0;
        const auto it = names_.find(Skeleton(path, separators, false));
        return it != names_.end() && separators <= it->second;
    }

private:
    std::map<std::string, int> names_;
};

// Runs the archiver Unpack runs, with the arguments and bounds Unpack gives
// it, in `folder`; then every file written there must bear a name the check
// saw, and all of them together hold no more than the `declared` bytes the
// check took from its room.
void ExtractAndCompare(const Platform::NativeCommand& command, const fs::path& folder, const Seen& seen,
                       std::uint64_t declared) {
    const Platform::ChildOptions options{
        .folder = folder.string(), .ownGroup = true, .limits = {.fileSizeBytes = kMostArchiveBytes}};
    Platform::Child archiver = Platform::StartChild(command.program, command.args, options);
    if (!archiver.Started()) {
        std::fprintf(stderr, "%s did not start\n", command.program.c_str());
        std::abort();
    }
    archiver.Wait();
    std::error_code error;
    std::uint64_t written = 0;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error)) continue;
        const std::string name = fs::relative(it->path(), folder).generic_string();
        if (!seen.Has(name)) {
            std::fprintf(stderr, "%s wrote %s, a name the check did not see\n", command.program.c_str(),
                         name.c_str());
            std::abort();
        }
        if (fs::is_regular_file(it->symlink_status(error))) written += it->file_size(error);
    }
    if (written > declared) {
        std::fprintf(stderr, "%s wrote %llu bytes, more than the %llu its archive declared\n",
                     command.program.c_str(), static_cast<unsigned long long>(written),
                     static_cast<unsigned long long>(declared));
        std::abort();
    }
}

}  // namespace

int FuzzArchiveCab(const std::uint8_t* data, std::size_t size) {
    const Platform::PrivateTempFolder work(kPrefix);
    const fs::path archive = fs::path(work.Path()) / "BOARD.CAB";
    const fs::path out = fs::path(work.Path()) / "out";
    WriteFile(archive, {reinterpret_cast<const char*>(data), size});
    fs::create_directory(out);
    Seen seen;
    const AnsiString path = Platform::WindowsPath(archive.string());
    std::uint64_t room = kMostArchiveBytes;
    if (!ArchiveCheck::CabinetStaysInside(path, room, std::ref(seen))) return 0;
    ExtractAndCompare(CabarcCommand({"-p", "x", path}), out, seen, kMostArchiveBytes - room);
    return 0;
}

int FuzzArchiveArj(const std::uint8_t* data, std::size_t size) {
    const Platform::PrivateTempFolder work(kPrefix);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const fs::path out = fs::path(work.Path()) / "out";
    fs::create_directory(out);
    int volume = 0;
    bool lower = input.starts_with(kArjLowerVolumeMark);
    std::size_t at = lower ? kArjLowerVolumeMark.size() : 0;
    for (int files = 1;; ++files) {
        VolumeMark kind = VolumeMark::NextUpper;
        std::size_t length = 0;
        const std::size_t mark = NextVolumeMark(input, at, kind, length);
        WriteFile(fs::path(work.Path()) / VolumeFileName(volume, lower), input.substr(at, mark - at));
        if (mark == std::string_view::npos || files == kMostVolumeFiles) break;
        at = mark + length;
        if (kind == VolumeMark::OtherCase) {
            lower = !lower;
        } else {
            lower = kind == VolumeMark::NextLower;
            if (++volume > kLastVolume) break;
        }
    }
    Seen seen;
    const AnsiString path = Platform::WindowsPath((fs::path(work.Path()) / "BOARD.ARJ").string());
    std::uint64_t room = kMostArchiveBytes;
    if (!ArchiveCheck::ArjSetStaysInside(path, room, std::ref(seen))) return 0;
    ExtractAndCompare(ArjCommand({"x", "-y", "-va", path, Platform::WindowsPath(out.string())}), out, seen,
                      kMostArchiveBytes - room);
    return 0;
}
