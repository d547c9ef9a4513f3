/*
 * Translates between drive-letter paths in the current code page and native UTF-8 paths. A path
 * going in is cut by Split into a root and names, then Map walks the names from the root down,
 * converting each to UTF-8 and looking it up in the folder reached so far. WindowsPath goes the
 * other way by text alone, without looking at the disk. Nothing is cached here: the environment,
 * the code page and the folders are consulted anew, so a result can go stale when one of them
 * changes.
 */
#include "platform/system/files/Paths.h"

#include "platform/system/text/CodePage.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Platform {
namespace {

// A lone "/" is kept, since cutting it would turn the root into an empty, relative path.
std::string WithoutTrailingSlashes(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// A variable that is set but empty counts as unset. With just HOME=/home/u the base is
// /home/u/.local/share/wqzqrnx/drives; without HOME it is relative to the current folder.
std::string DrivesBase() {
    if (const char* d = std::getenv("WQZQRNX_DRIVES"); d && *d) return WithoutTrailingSlashes(d);
    std::string data;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) data = x;
    else if (const char* h = std::getenv("HOME"); h && *h) data = std::string(h) + "/.local/share";
    else data = ".local/share";
    return WithoutTrailingSlashes(data) + "/wqzqrnx/drives";
}

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// lstat looks at the entry itself, so a dangling link still counts as a name that is taken.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The name on disk of `name` inside `folder`: the exact name when it exists,
// else the first (in byte order) that matches without regard to case, else
// empty.
std::string NameOnDisk(const std::string& folder, const std::string& name) {
    const std::string dir = folder.empty() ? "." : folder;
    if (Exists(dir + "/" + name)) return name;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return {};
    std::string best;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        // readdir promises no order, so the smallest match is kept: with "Board" and "BOARD" on
        // disk, "board" gives "BOARD".
        if (SameNameIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    ::closedir(d);
    return best;
}

struct SplitPath {
    std::string root;                   // native root: a drive folder, "/" or empty (relative)
    std::vector<std::string> names;     // components in the current code page
};

// Works on the text alone. "C:\A\..\B" gives the folder of drive C and the single name "B"; "C:X"
// and "C:\X" come out alike, because the empty name before a separator is dropped.
SplitPath Split(const AnsiString& windowsPath) {
    // A path ends at its first NUL, as it would in the system's calls.
    const std::string_view full = windowsPath.c_str();
    SplitPath out;
    std::string_view rest = full;
    if (full.size() >= 2 && std::isalpha(static_cast<unsigned char>(full[0])) && full[1] == ':') {
        out.root = DriveRoot(full[0]);
        rest.remove_prefix(2);
    } else if (!full.empty() && full[0] == '/') {
        out.root = "/";
    } else if (!full.empty() && full[0] == '\\') {
        out.root = DriveRoot('c');
    }
    const bool rooted = !out.root.empty();

    // "\" can be the trail byte of a double-byte character, so split by characters.
    const int cp = CurrentCodePage();
    std::string current;
    auto finish = [&] {
        if (current.empty() || current == ".") {
        } else if (current == "..") {
            // ".." takes back the name before it. With none left it is dropped under a root but
            // kept in a relative path: "C:\..\X" is X on drive C, while "..\..\X" keeps both.
            if (!out.names.empty() && out.names.back() != "..") out.names.pop_back();
            else if (!rooted) out.names.push_back(current);
        } else {
            out.names.push_back(current);
        }
        current.clear();
    };
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        // Both bytes are taken at once, so the trail byte is not tested as a separator. A lead
        // byte that ends the path has no partner and is added alone.
        if (IsLeadByte(cp, static_cast<unsigned char>(c)) && i + 1 < rest.size()) {
            current += c;
            current += rest[++i];
        } else if (c == '\\' || c == '/') {
            finish();
        } else {
            current += c;
        }
    }
    // The last name has no separator after it to finish it.
    finish();
    return out;
}

// An empty folder stands for a relative path: a slash put before the name would make it start at
// the native root.
std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// Once a name is not found, the names after it are added as given, without reading folders that
// cannot exist. If drive C holds only "Board", "C:\BOARD\New\F.TXT" ends in "c/Board/New/F.TXT".
std::string Map(const AnsiString& windowsPath, bool lastAsGiven) {
    const SplitPath split = Split(windowsPath);
    std::string path = split.root;
    bool parentExists = true;
    for (std::size_t i = 0; i < split.names.size(); ++i) {
        const std::string name = ToUtf8(split.names[i]);
        // Split leaves ".." only at the front of a relative path, where there is no letter case to
        // look up.
        if (name == "..") { path = Join(path, name); continue; }
        const bool matchCase = !(lastAsGiven && i + 1 == split.names.size());
        std::string onDisk;
        if (parentExists && matchCase) onDisk = NameOnDisk(path, name);
        parentExists = !onDisk.empty();
        path = Join(path, onDisk.empty() ? name : onDisk);
    }
    // Nothing is left of an empty path or of "A\..": both mean the current folder.
    if (path.empty()) return ".";
    return path;
}

}  // namespace

std::string DriveRoot(char letter) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return DrivesBase() + "/" + lower;
}

// ASCII names are compared byte by byte, without the cost of decoding them; as soon as one name
// holds another character, both go through Qt, which also matches "Ä" with "ä".
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (IsAscii(a) && IsAscii(b)) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
    const QString qa = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
    const QString qb = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
    return qa.compare(qb, Qt::CaseInsensitive) == 0;
}

// Must agree with SameNameIgnoringCase, or names that match would get different keys: "BÄR" and
// "bär" both give "bär".
std::string FoldedName(std::string_view name) {
    if (IsAscii(name)) {
        std::string folded(name);
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return folded;
    }
    // Each character as the case-blind comparison folds it.
    const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    std::u32string folded;
    for (const uint c : text.toUcs4()) folded.push_back(QChar::toCaseFolded(static_cast<char32_t>(c)));
    return QString::fromUcs4(folded.data(), static_cast<qsizetype>(folded.size())).toUtf8().toStdString();
}

// A folder that cannot be opened gives an empty list, just like one without a match.
std::vector<std::string> NamesInAnyCase(const std::string& folder, const std::string& name) {
    std::vector<std::string> names;
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return names;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view entry = e->d_name;
        if (entry != "." && entry != ".." && SameNameIgnoringCase(entry, name)) names.emplace_back(entry);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

std::string NativePath(const AnsiString& windowsPath) { return Map(windowsPath, false); }

std::string NativePathAsGiven(const AnsiString& windowsPath) { return Map(windowsPath, true); }

// With the base /d/drives, "/d/drives/c/Board/X" becomes "C:\Board\X" and "/d/drives/c" becomes
// "C:\". "/d/drives/cad" is no drive, as more than one letter follows the base, and keeps its
// slashes.
AnsiString WindowsPath(const std::string& nativePath) {
    auto convertEach = [](std::string_view rest, char separator) {
        std::string out;
        std::size_t start = 0;
        while (true) {
            const std::size_t slash = rest.find('/', start);
            out += FromUtf8(rest.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
            if (slash == std::string_view::npos) break;
            out += separator;
            start = slash + 1;
        }
        return out;
    };

    const std::string base = DrivesBase() + "/";
    if (nativePath.size() > base.size() && nativePath.compare(0, base.size(), base) == 0) {
        const char letter = nativePath[base.size()];
        const std::size_t after = base.size() + 1;
        // DriveRoot makes lower-case folder names, so a folder "C" under the base does not stand
        // for a drive.
        if (std::islower(static_cast<unsigned char>(letter)) && (nativePath.size() == after || nativePath[after] == '/')) {
            std::string rest = nativePath.substr(after);
            while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
            std::string out = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))) + ":\\";
            return AnsiString(out + convertEach(rest, '\\'));
        }
    }
    return AnsiString(convertEach(nativePath, '/'));
}

// The length is counted in bytes, so a double-byte character uses up two of maxLen.
bool IsPlainComponent(const AnsiString& name, int maxLen) {
    const std::string& s = name.str();
    if (s.empty() || (maxLen > 0 && s.size() > static_cast<std::size_t>(maxLen))) return false;
    // "PCB..V2" stays in its folder; only "." and ".." name another one.
    if (s == "." || s == "..") return false;
    const int cp = CurrentCodePage();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (IsLeadByte(cp, c) && i + 1 < s.size()) { ++i; continue; }   // the trail byte may be '\'
        if (c < 0x20 || c == 0x7F || c == '\\' || c == '/' || c == ':') return false;
    }
    return true;
}

std::string ProgramFile() {
    std::string buf(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0) return {};
    // readlink writes no ending NUL; its count is what gives the length.
    buf.resize(static_cast<std::size_t>(n));
    return buf;
}

// "/opt/x/tool" gives "/opt/x" and "/tool" gives "/"; when the file is unknown the result is ".",
// the current folder.
std::string ProgramFolder() {
    const std::string file = ProgramFile();
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

}  // namespace Platform
