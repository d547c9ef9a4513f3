/*
 * Carries out file and folder work on Windows paths through POSIX calls, and takes such paths
 * apart as text. What touches the disk first maps its path with NativePath, so a name given in
 * another letter case still reaches the existing entry. The functions that cut or extend names
 * work on the string alone, with positions that count from 1 and 0 for "not found". A search reads
 * its folder once, in FindFirst, which filters and sorts the entries; FindNext then hands them out
 * from memory, so later changes to the folder do not show.
 */
#include "platform/system/files/SysFiles.h"

#include "platform/system/files/AtomicFile.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/folders/EntryRenames.h"
#include "platform/system/files/Files.h"
#include "platform/system/files/Paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace Platform {

// The listing FindFirst took and the place reached in it. Records share it by pointer, so a copy
// of a TSearchRec moves through the same listing as the one it was copied from.
struct FindState {
    std::vector<TSearchRec> entries;
    std::size_t next = 0;
};

}  // namespace Platform

namespace {

constexpr int kErrorFileNotFound = 2;
constexpr int kErrorPathNotFound = 3;
constexpr int kErrorNoMoreFiles = 18;

// stat follows links: a link to a folder counts as a folder, and a dangling link fails.
bool StatOf(const std::string& native, struct stat& st) { return ::stat(native.c_str(), &st) == 0; }

bool IsDirectory(const std::string& native) {
    struct stat st {};
    return StatOf(native, st) && S_ISDIR(st.st_mode);
}

// Positions outside the string answer false, so a caller may pass the Length() of an empty string.
// A "\" that is the second byte of a double-byte character is no separator.
bool IsSeparator(const AnsiString& s, int index) {
    if (index < 1 || index > s.Length()) return false;
    const char c = s[index];
    return (c == '\\' || c == '/') && !s.IsTrailByte(index);
}

bool IsPathOrDrive(const AnsiString& s, int index) {
    return IsSeparator(s, index) || (index >= 1 && index <= s.Length() && s[index] == ':' && !s.IsTrailByte(index));
}

// The characters of a name in the current code page (a double-byte character is one).
std::vector<std::string> Characters(const std::string& s) {
    const int cp = Platform::CurrentCodePage();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (Platform::IsLeadByte(cp, static_cast<unsigned char>(s[i])) && i + 1 < s.size()) {
            out.push_back(s.substr(i, 2));
            ++i;
        } else {
            const char c = s[i];
            // Raising a to z on both sides makes the match ignore their case. Double-byte
            // characters took the branch above with both bytes untouched, since a trail byte can
            // look like a letter.
            out.emplace_back(1, c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        }
    }
    return out;
}

bool Matches(const std::vector<std::string>& name, const std::vector<std::string>& pattern) {
    // Greedy match with one back-track point for the last "*".
    std::size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == "*") {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == "?" || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            // The last "*" takes in one more character and the rest of the pattern is tried again.
            // For "AXBXC" and "A*XC" the "*" first takes nothing, fails at "B", and succeeds once
            // it has taken "XB".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == "*") ++p;
    return p == pattern.size();
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    const auto chars = Characters(name);
    auto pat = Characters(pattern);
    if (Matches(chars, pat)) return true;
    // "X*.*" also finds names without an extension.
    if (pat.size() >= 2 && pat[pat.size() - 2] == "." && pat.back() == "*") {
        // "README" fails against "*.*" for want of a dot; cut to "*" the pattern matches it.
        pat.resize(pat.size() - 2);
        return Matches(chars, pat);
    }
    // "X*." finds only names without an extension.
    if (pat.size() >= 2 && pat.back() == "." && pat[pat.size() - 2] != ".") {
        pat.pop_back();
        // "*." is cut to "*", which would match any name, so the dot has to be ruled out
        // separately: "NETS" is found, "NETS.ASC" is not.
        return name.find('.') == std::string::npos && Matches(chars, pat);
    }
    return false;
}

// Copies the fields one by one, because the stored entries have no State of their own and
// assigning a whole entry would drop the listing. Past the end the record keeps its last entry and
// the result stays 18.
int ReturnNext(TSearchRec& found) {
    auto state = found.State;
    if (!state || state->next >= state->entries.size()) return kErrorNoMoreFiles;
    const TSearchRec& e = state->entries[state->next++];
    found.Size = e.Size;
    found.Attr = e.Attr;
    found.Name = e.Name;
    found.NativeName = e.NativeName;
    return 0;
}

}  // namespace

bool FileExists(const AnsiString& fileName) {
    struct stat st {};
    return StatOf(Platform::NativePath(fileName), st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const AnsiString& directory) { return IsDirectory(Platform::NativePath(directory)); }

bool CreateDir(const AnsiString& directory) {
    return ::mkdir(Platform::NativePath(directory).c_str(), 0777) == 0;
}

// Goes through the path from the left: "/a/b/c" tries "/a", "/a/b" and "/a/b/c". A failure part
// way leaves the levels already made.
bool ForceDirectories(const AnsiString& directory) {
    const std::string native = Platform::NativePath(directory);
    if (native.empty() || native == ".") return false;
    std::string built;
    std::size_t start = 0;
    while (start <= native.size()) {
        const std::size_t slash = native.find('/', start);
        const std::size_t end = slash == std::string::npos ? native.size() : slash;
        built = native.substr(0, end);
        if (!built.empty() && !IsDirectory(built)) {
            // Another process may make the same folder between the check and mkdir; that counts as
            // success, but a file of that name does not.
            if (::mkdir(built.c_str(), 0777) != 0 && !(errno == EEXIST && IsDirectory(built))) return false;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return IsDirectory(native);
}

bool RemoveDir(const AnsiString& directory) { return ::rmdir(Platform::NativePath(directory).c_str()) == 0; }

bool DeleteFile(const AnsiString& fileName) {
    const std::string native = Platform::NativePath(fileName);
    struct stat st {};
    // lstat sees a link to a folder as a link, so it passes the folder check and is itself
    // removed.
    if (::lstat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(native.c_str()) == 0;
}

bool RenameFile(const AnsiString& oldName, const AnsiString& newName) {
    const std::string from = Platform::NativePath(oldName);
    struct stat source {};
    if (::lstat(from.c_str(), &source) != 0) return false;
    // The new name is mapped twice: as given, for the spelling to write, and below by what is on
    // disk, to find an entry that has it in another case. Renaming "board.pcb" to "BOARD.PCB"
    // finds the source itself there and goes on.
    const std::string to = Platform::NativePathAsGiven(newName);
    struct stat existing {};
    if (::lstat(Platform::NativePath(newName).c_str(), &existing) == 0) {
        const bool sameEntry = existing.st_dev == source.st_dev && existing.st_ino == source.st_ino;
        if (!sameEntry) return false;
        if (from == to) return true;
        return ::rename(from.c_str(), to.c_str()) == 0;   // only the case changes
    }
    return Platform::RenameNoReplace(from, to);
}

// The new file is completed by the Commit at the end; each failure before it returns without
// committing.
bool CopyFile(const AnsiString& existingName, const AnsiString& newName, bool failIfExists) {
    if (failIfExists) {
        struct stat st {};
        // lstat makes a dangling link count as existing too.
        if (::lstat(Platform::NativePath(newName).c_str(), &st) == 0) return false;
    }
    Platform::File in;
    if (!in.Open(existingName, Platform::File::Access::Read)) return false;
    Platform::AtomicFileWriter out;
    if (!out.Begin(newName)) return false;
    std::vector<char> buffer(256 * 1024);
    while (true) {
        const std::size_t n = in.Read(buffer.data(), buffer.size());
        if (n == 0) break;
        if (out.Write(buffer.data(), n) != n) return false;
    }
    // The loop stops at a count of 0, which alone does not tell the end of the file from a failed
    // read. Without this check a copy cut short would be committed.
    if (!in.Error().empty()) return false;
    return out.Commit();
}

bool IsSymbolicLink(const AnsiString& path) {
    // With a slash at its end, lstat would follow the link and describe the folder behind it.
    std::string native = Platform::NativePath(path);
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    struct stat st {};
    return ::lstat(native.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int FileSetAttr(const AnsiString& fileName, int attr) {
    const std::string native = Platform::NativePath(fileName);
    struct stat st {};
    // A link's own mode cannot change; its target is not ours to touch.
    if (::lstat(native.c_str(), &st) != 0) return errno;
    if (S_ISLNK(st.st_mode)) return EPERM;
    // Read-only takes the write bits from owner, group and others, but clearing it gives back the
    // owner's alone: 0664 becomes 0444, then 0644.
    const mode_t mode = (attr & faReadOnly) ? (st.st_mode & ~mode_t{S_IWUSR | S_IWGRP | S_IWOTH}) : (st.st_mode | S_IWUSR);
    return ::chmod(native.c_str(), mode & 07777) == 0 ? 0 : errno;
}

// Drive 3 gives 'a' + 2, which is 'c', the same as drive 0. The space counted is what an ordinary
// user may fill, without the blocks reserved for root.
std::int64_t DiskFree(int drive) {
    if (drive < 0 || drive > 26) return -1;
    const char letter = drive == 0 ? 'c' : static_cast<char>('a' + drive - 1);
    const std::string root = Platform::DriveRoot(letter);
    struct statvfs vfs {};
    if (!IsDirectory(root) || ::statvfs(root.c_str(), &vfs) != 0) return -1;
    return static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
}

AnsiString ExtractFileDrive(const AnsiString& fileName) {
    if (fileName.Length() < 2 || fileName[2] != ':') return {};
    const char letter = fileName[1];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return {};
    return fileName.SubString(1, 2);
}

// The four parts joined in order give the file name back. A name that starts with its only dot,
// such as ".cfg", is all Ext and leaves Name empty.
TFileNameParts SplitFileName(const AnsiString& fileName) {
    TFileNameParts parts;
    parts.Drive = ExtractFileDrive(fileName);
    const AnsiString path = ExtractFilePath(fileName);
    parts.Folder = path.SubString(parts.Drive.Length() + 1, INT_MAX);
    parts.Ext = ExtractFileExt(fileName);
    const AnsiString name = ExtractFileName(fileName);
    parts.Name = name.SubString(1, name.Length() - parts.Ext.Length());
    return parts;
}

AnsiString GetCurrentDir() {
    std::string buffer(PATH_MAX, '\0');
    if (!::getcwd(buffer.data(), buffer.size())) return {};
    // getcwd ends the path with a NUL inside the larger buffer; the string is cut there.
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return Platform::WindowsPath(buffer);
}

bool SetCurrentDir(const AnsiString& dir) { return ::chdir(Platform::NativePath(dir).c_str()) == 0; }

AnsiString ExtractFilePath(const AnsiString& fileName) {
    return fileName.SubString(1, fileName.LastDelimiter("\\/:"));
}

AnsiString ExtractFileDir(const AnsiString& fileName) {
    int i = fileName.LastDelimiter("\\/:");
    // The separator goes unless it is the first character or follows another separator or a colon:
    // "C:\X\F" gives "C:\X", but "C:\F" keeps "C:\".
    if (i > 1 && IsSeparator(fileName, i) && !IsPathOrDrive(fileName, i - 1)) --i;
    return fileName.SubString(1, i);
}

AnsiString ExtractFileName(const AnsiString& fileName) {
    return fileName.SubString(fileName.LastDelimiter("\\/:") + 1, INT_MAX);
}

AnsiString ExtractFileExt(const AnsiString& fileName) {
    // Searching for separators as well keeps a dot in a folder name from counting: "C:\V1.2\NETS"
    // has no extension.
    const int i = fileName.LastDelimiter(".\\/:");
    if (i > 0 && fileName[i] == '.') return fileName.SubString(i, INT_MAX);
    return {};
}

AnsiString ChangeFileExt(const AnsiString& fileName, const AnsiString& extension) {
    int i = fileName.LastDelimiter(".\\/:");
    // Without an extension the cut is put just past the end, so "NETS" and ".ASC" give "NETS.ASC".
    // The new extension must bring its own dot.
    if (i == 0 || fileName[i] != '.') i = fileName.Length() + 1;
    return fileName.SubString(1, i - 1) + extension;
}

AnsiString IncludeTrailingBackslash(const AnsiString& path) {
    if (IsSeparator(path, path.Length())) return path;
    return path + "\\";
}

// Takes off a single separator, also that of a root: "C:\" becomes "C:", where ExtractFileDir
// would keep it.
AnsiString ExcludeTrailingBackslash(const AnsiString& path) {
    if (!IsSeparator(path, path.Length())) return path;
    return path.SubString(1, path.Length() - 1);
}

int FindFirst(const AnsiString& path, int attr, TSearchRec& found) {
    // Drops an earlier listing first, so that after a failed search FindNext reports no more files
    // instead of going on with old entries.
    FindClose(found);
    const int split = path.LastDelimiter("\\/:");
    const AnsiString folder = path.SubString(1, split);
    const std::string pattern = path.SubString(split + 1, INT_MAX).str();
    const std::string native = folder.IsEmpty() ? std::string(".") : Platform::NativePath(folder);
    DIR* dir = ::opendir(native.c_str());
    if (!dir) return kErrorPathNotFound;

    // The kinds the caller did not ask for: with attr = faDirectory this is 0x0E, so folders pass
    // and hidden entries do not. Read-only and archive are not in the mask and keep nothing out.
    const int exclude = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
    auto state = std::make_shared<Platform::FindState>();
    while (const dirent* e = ::readdir(dir)) {
        const std::string onDisk = e->d_name;
        if (onDisk == "." || onDisk == "..") continue;
        TSearchRec rec;
        rec.Name = AnsiString(Platform::FromUtf8(onDisk));
        rec.NativeName = onDisk;
        // The pattern is in the code page, so it is compared with the converted name, not with the
        // UTF-8 one.
        if (!MatchesPattern(rec.Name.str(), pattern)) continue;
        struct stat st {};
        // An entry removed since readdir returned it is left out.
        if (::lstat((native + "/" + onDisk).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            rec.Attr = faDirectory;
        } else {
            rec.Attr = faArchive;
            rec.Size = static_cast<std::int64_t>(st.st_size);
        }
        if ((st.st_mode & S_IWUSR) == 0) rec.Attr |= faReadOnly;
        if (onDisk[0] == '.') rec.Attr |= faHidden;
        if (rec.Attr & exclude) continue;
        state->entries.push_back(std::move(rec));
    }
    ::closedir(dir);
    std::sort(state->entries.begin(), state->entries.end(), [](const TSearchRec& a, const TSearchRec& b) {
        const int c = a.Name.AnsiCompareIC(b.Name);
        // Names that differ only in case compare equal at first; the exact comparison gives them a
        // fixed order.
        return c != 0 ? c < 0 : a.Name < b.Name;
    });
    if (state->entries.empty()) return kErrorFileNotFound;
    found.ExcludeAttr = exclude;
    found.State = std::move(state);
    return ReturnNext(found);
}

int FindNext(TSearchRec& found) { return ReturnNext(found); }

// Lets go of this record's share of the listing; copies of the record keep theirs, and a second
// call does nothing.
void FindClose(TSearchRec& found) { found.State.reset(); }
