#include "station/shell/Form1.h"

#include "platform/system/text/CodePage.h"
#include "platform/system/files/SysFiles.h"

// Paths of any length are handled: a long path is never cut into another one.
// The security attributes have no meaning here; new folders get the user's
// default permissions.
bool TForm1::ForceFolders(const AnsiString& path, LPSECURITY_ATTRIBUTES) {
    const std::string walked = path.str() + "\\";
    std::string prefix;
    std::string element;
    bool first = true;
    const int codePage = Platform::CurrentCodePage();
    for (std::size_t i = 0; i < walked.size(); ++i) {
        const char c = walked[i];
        if (Platform::IsLeadByte(codePage, static_cast<unsigned char>(c)) && i + 2 < walked.size()) {
            // A trail byte is never a separator.
            element += walked.substr(i, 2);
            ++i;
            continue;
        }
        // A native path outside the drives is walked by its "/" as well.
        if (c != '\\' && c != '/') {
            element += c;
            continue;
        }
        if (first) {
            // The drive (or the root of a native path) is taken as existing.
            prefix = element + c;
            first = false;
        } else if (!element.empty()) {
            const std::string next = prefix + element + c;
            if (!DirectoryExists(next) && !CreateDir(next)) return false;
            prefix = next;
        }
        element.clear();
    }
    return true;
}
