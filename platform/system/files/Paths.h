#pragma once
// Where the system's Windows paths live. A drive letter is a folder under the
// drive root, a path that starts with "/" is native, "\" and "/" both separate,
// and every component that exists is found without regard to case. Names are
// converted from the current code page to UTF-8 one component at a time.
#include "platform/system/text/AnsiString.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Native folder standing for a drive letter (either case): $WQZQRNX_DRIVES/<letter>,
// else $XDG_DATA_HOME/wqzqrnx/drives/<letter> (XDG_DATA_HOME defaults to ~/.local/share).
std::string DriveRoot(char letter);

// Maps a Windows path to a native one. "C:\X\Y" and "C:X\Y" lie under drive C;
// a path rooted at "\" without a drive lies on drive C; a relative path stays
// relative. "." and ".." are resolved by name and never climb above the root.
// Each existing component takes the name it has on disk ("BOARD\APSW.QRN" finds
// "Board/ApsW.QRN"), so creating or replacing a file keeps its existing name.
std::string NativePath(const AnsiString& windowsPath);

// As NativePath, but the last component keeps the case it was given: the target
// of a rename that changes only the case of a name.
std::string NativePathAsGiven(const AnsiString& windowsPath);

// Native path back to the system's form, for display and for joining names:
// under a drive root "C:\X\Y", otherwise the native path in the current code page.
AnsiString WindowsPath(const std::string& nativePath);

// True when a name from outside (a file, an archive, the keyboard) is one plain
// component: not empty, not "." or "..", no "\" or "/", no drive or ":", no
// control character, and at most maxLen bytes when maxLen > 0. Only such names
// may be joined to a folder; dots inside a name ("PCB..V2") leave no folder.
bool IsPlainComponent(const AnsiString& name, int maxLen = 0);

// True when two native (UTF-8) names are the same without regard to case,
// as the mapping above matches them.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// The name in one case, as the comparison above sees it: two names are the
// same without regard to case when their folded names are equal.
std::string FoldedName(std::string_view name);

// Every name in the native folder that is `name` without regard to case, in
// byte order: none, the one, or the same name in more than one letter case.
std::vector<std::string> NamesInAnyCase(const std::string& folder, const std::string& name);

// Native folder of the running program (no trailing slash).
std::string ProgramFolder();

// Native path of the running program's file, empty when unknown.
std::string ProgramFile();

}  // namespace Platform
