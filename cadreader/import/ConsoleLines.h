#pragma once
// The lines the import driver and its readers write to the process's
// standard output: progress and diagnostics that no window shows, read by
// whoever runs a conversion from a console (cad_import).
#include <string_view>

namespace QzRdCad {

// The text and a line end, written at once.
void WriteConsoleLine(std::string_view text);

// The text alone, for a count that overwrites itself; it reaches the console
// with the next line.
void WriteConsoleText(std::string_view text);

}  // namespace QzRdCad
