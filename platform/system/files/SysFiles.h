#pragma once
// File and folder routines with the class library's names. Every path is a
// Windows path and goes through the path mapping; names are matched without
// regard to case.
#include "platform/system/text/AnsiString.h"

#include <cstdint>
#include <memory>
#include <string>

bool FileExists(const AnsiString& fileName);        // a file, not a folder
bool DirectoryExists(const AnsiString& directory);
bool CreateDir(const AnsiString& directory);        // the parent must exist
bool ForceDirectories(const AnsiString& directory); // every missing level
bool RemoveDir(const AnsiString& directory);        // an empty folder
bool DeleteFile(const AnsiString& fileName);        // a link is removed, never followed
// Fails when newName exists, unless it is oldName in another case.
bool RenameFile(const AnsiString& oldName, const AnsiString& newName);
// The copy is written whole or not at all.
bool CopyFile(const AnsiString& existingName, const AnsiString& newName, bool failIfExists);

// True for a symbolic link itself (never its target), even a dangling one.
bool IsSymbolicLink(const AnsiString& path);
// faReadOnly set or cleared (owner write permission); other bits have no
// meaning here. 0 on success, else the system's error number.
int FileSetAttr(const AnsiString& fileName, int attr);

// Free bytes on a drive: 0 the default drive (C), 1 A, 2 B, 3 C ...; -1 when
// the drive does not exist.
std::int64_t DiskFree(int drive);

AnsiString ExtractFileDrive(const AnsiString& fileName);  // "C:", or empty without a drive letter
AnsiString ExtractFilePath(const AnsiString& fileName);   // up to and with the last "\" or ":"
AnsiString ExtractFileDir(const AnsiString& fileName);    // the same without a final "\" (unless a root)
AnsiString ExtractFileName(const AnsiString& fileName);
AnsiString ExtractFileExt(const AnsiString& fileName);    // with its ".", or empty
AnsiString ChangeFileExt(const AnsiString& fileName, const AnsiString& extension);
AnsiString IncludeTrailingBackslash(const AnsiString& path);
// A path in the four parts of the runtime's path splitter:
// "D:\CAD\B7\NETS.ASC" is "D:", "\CAD\B7\", "NETS" and ".ASC".
struct TFileNameParts {
    AnsiString Drive;    // "D:" or empty
    AnsiString Folder;   // after the drive, up to and with the last "\"
    AnsiString Name;     // without its extension
    AnsiString Ext;      // with its ".", or empty
};
TFileNameParts SplitFileName(const AnsiString& fileName);
// The process's current folder, in drive-letter form under a drive root.
AnsiString GetCurrentDir();
// Makes a folder the process's current folder; false when it cannot be.
bool SetCurrentDir(const AnsiString& dir);
AnsiString ExcludeTrailingBackslash(const AnsiString& path);

constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faVolumeID = 0x08;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

namespace Platform { struct FindState; }

struct TSearchRec {
    std::int64_t Size = 0;
    int Attr = 0;
    AnsiString Name;
    // The name as the folder lists it (UTF-8), which Name may not hold whole:
    // what acts on the entry takes this one.
    std::string NativeName;
    int ExcludeAttr = 0;
    std::shared_ptr<Platform::FindState> State;
};

// Listings are sorted by name without regard to case, and never hold "." or
// "..". "*" and "?" match without regard to case; a final ".*" also matches a
// name without extension. Entries with faHidden, faSysFile or faDirectory come
// only when attr asks for them. A link is listed as a file. Returns 0 when an
// entry was found, else an error code (2 no such file, 3 no such folder, 18 no more).
int FindFirst(const AnsiString& path, int attr, TSearchRec& found);
int FindNext(TSearchRec& found);
void FindClose(TSearchRec& found);
