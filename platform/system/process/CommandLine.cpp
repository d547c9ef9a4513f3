/*
 * Takes a command line apart under Windows quoting rules. SplitProgramName cuts off the first
 * word, in which backslashes are plain characters, and what it leaves in rest can go to
 * SplitCommandLineArguments, where they can escape quotes.
 */
#include "platform/system/process/CommandLine.h"

#include "platform/system/text/Blanks.h"
#include "platform/system/text/CodePage.h"

namespace Platform {

std::vector<AnsiString> SplitCommandLineArguments(std::string_view text) {
    const int codePage = CurrentCodePage();
    std::vector<AnsiString> args;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (true) {
        while (i < n && IsBlank(text[i])) ++i;
        if (i >= n) break;
        std::string arg;
        bool quoted = false;
        while (i < n && (quoted || !IsBlank(text[i]))) {
            const char c = text[i];
            // Both bytes are copied together, because a trail byte can have the value of a
            // backslash and must not be read as one.
            if (IsLeadByte(codePage, static_cast<unsigned char>(c)) && i + 1 < n) {
                arg.append(text.substr(i, 2));
                i += 2;
            } else if (c == '\\') {
                std::size_t slashes = 0;
                while (i < n && text[i] == '\\') { ++slashes; ++i; }
                if (i < n && text[i] == '"') {
                    // Before a quote, two backslashes give one, and an odd one left over makes the
                    // quote literal: three and a quote give \". After an even number the quote
                    // stays for the next turn, which opens or closes quoting.
                    arg.append(slashes / 2, '\\');
                    if (slashes % 2) { arg += '"'; ++i; }
                } else {
                    arg.append(slashes, '\\');
                }
            } else if (c == '"') {
                if (quoted && i + 1 < n && text[i + 1] == '"') { arg += '"'; i += 2; }
                else { quoted = !quoted; ++i; }
            } else {
                arg += c;
                ++i;
            }
        }
        // Reached for "" too, which gives an empty argument.
        args.emplace_back(std::move(arg));
    }
    return args;
}

AnsiString SplitProgramName(std::string_view commandLine, std::string_view* rest) {
    std::size_t i = 0;
    while (i < commandLine.size() && IsBlank(commandLine[i])) ++i;
    std::size_t start = i, end;
    if (i < commandLine.size() && commandLine[i] == '"') {
        start = i + 1;
        end = commandLine.find('"', start);
        // An unclosed quote runs to the end of the line.
        if (end == std::string_view::npos) end = commandLine.size();
        i = end < commandLine.size() ? end + 1 : end;
    } else {
        while (i < commandLine.size() && !IsBlank(commandLine[i])) ++i;
        end = i;
    }
    if (rest) *rest = commandLine.substr(i);
    return AnsiString(commandLine.substr(start, end - start));
}

}  // namespace Platform
