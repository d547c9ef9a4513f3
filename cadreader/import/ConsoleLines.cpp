/*
 * Writes text to standard output by its length, so it needs no terminating zero; only
 * WriteConsoleLine flushes.
 */
#include "cadreader/import/ConsoleLines.h"

#include <cstdio>

namespace QzRdCad {

void WriteConsoleLine(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void WriteConsoleText(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

}  // namespace QzRdCad
