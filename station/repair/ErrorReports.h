#pragma once
// The testers' error reports read into key-in list lines: one reader per
// tester format, from the report's lines (without their line ends) to the
// list's lines. Lines that fit no form of the format are passed over.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ErrorReports {

using Lines = std::vector<std::string>;

// L&M: a board marker per "|N:" line and the fail pairs of its "|F:" part.
Lines LmLines(const Lines& report);
// Sink (".dft"): the "####" board lines as they stand and the channels in
// pairs joined by "+"; the "#### " of the markers is left for the window's
// replace to make "###".
Lines SinkLines(const Lines& report);
// ATG (".fgf"): "Board S/N." lines with "Auto #" and the "SH (" / "OP (" faults.
Lines AtgLines(const Lines& report);
// Circuit Line (".asc"): "PCB" lines and X/Y point pairs.
Lines CircuitLineLines(const Lines& report);
// OS (".erp"): the faults of each board line, coordinate or plain form.
Lines OsLines(const Lines& report);

// The leading decimal digits of text as a number (0 when text does not begin
// with a digit), text keeping what follows them; nothing when the digits
// are beyond a 32-bit integer (text then keeps what follows them too).
std::optional<int> TakeLeadingNumber(std::string& text);

}  // namespace ErrorReports
