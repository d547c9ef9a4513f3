/*
 * Parses the filter text of the file dialogs and works out the extension for a name typed without
 * one. SaveExtension chooses the extension from the parsed entries, and WithDefaultExt appends an
 * extension to a name.
 */
#include "platform/dialogs/FileFilter.h"

#include "platform/system/files/SysFiles.h"

namespace Platform::Dialogs {
namespace {

// Empty parts are kept, so "a||b" gives three parts and descriptions stay paired with their
// patterns. Empty text gives one empty part.
std::vector<AnsiString> Split(const AnsiString& text, char separator) {
    std::vector<AnsiString> parts;
    std::string current;
    for (char c : text.str()) {
        if (c == separator) {
            parts.emplace_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.emplace_back(current);
    return parts;
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(const AnsiString& filter) {
    std::vector<FileFilterEntry> entries;
    if (filter.IsEmpty()) return entries;
    const std::vector<AnsiString> parts = Split(filter, '|');
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        FileFilterEntry entry{parts[i], {}};
        if (i + 1 < parts.size())
            for (const AnsiString& p : Split(parts[i + 1], ';'))
                if (!p.Trim().IsEmpty()) entry.patterns.push_back(p.Trim());
        // Keeps patterns non-empty, which the front() call in SaveExtension relies on.
        if (entry.patterns.empty()) entry.patterns.push_back("*");
        entries.push_back(std::move(entry));
    }
    return entries;
}

AnsiString WithDefaultExt(const AnsiString& fileName, const AnsiString& defaultExt) {
    AnsiString ext = defaultExt;
    while (!ext.IsEmpty() && ext[1] == '.') ext.Delete(1, 1);
    // "report" with ".txt" becomes "report.txt"; "report.doc" is returned as it is, and so is any
    // name when the extension is only dots.
    if (ext.IsEmpty() || fileName.IsEmpty() || !ExtractFileExt(fileName).IsEmpty()) return fileName;
    const AnsiString name = ExtractFileName(fileName);
    if (name.IsEmpty()) return fileName;   // a folder
    return fileName + "." + ext;
}

AnsiString SaveExtension(const AnsiString& filter, int filterIndex, const AnsiString& defaultExt) {
    if (defaultExt.IsEmpty()) return defaultExt;
    const std::vector<FileFilterEntry> entries = ParseFileFilter(filter);
    if (entries.empty()) return defaultExt;
    const bool inRange = filterIndex >= 1 && static_cast<std::size_t>(filterIndex) <= entries.size();
    const AnsiString& pattern = entries[inRange ? filterIndex - 1 : 0].patterns.front();
    const std::string& text = pattern.str();
    // "*.tar.gz" gives "gz". "*" has no dot and "*.*" gives a wildcard, so both fall back to
    // defaultExt.
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos) return defaultExt;
    const std::string ext = text.substr(dot + 1);
    if (ext.empty() || ext.find_first_of("*?") != std::string::npos) return defaultExt;
    return AnsiString(ext);
}

}  // namespace Platform::Dialogs
