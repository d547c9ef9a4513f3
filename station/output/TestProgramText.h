#pragma once
// The four forms of the in-circuit test program and the report of untested
// parts beside it, as text whose lines end in "\n" (the writer turns them into
// CR LF).
#include "records/BoardRecords.h"

#include <string>
#include <string_view>

namespace TestProgramText {

using BoardRecords::POINT_DATA;
using BoardRecords::POINT_FILE_HEADER;

enum class Form {
    Pro,        // every record, by channel
    Qzn,        // records with a channel, by channel
    Itp,        // named pins of parts, by part name; also any unknown extension
    Zpc931Itp,  // every listed name, by part name, without negative channels
};
// The form of an extension, compared exactly: ".PRO", ".QZN", "_ZPC931.ITP";
// anything else is ".ITP".
Form FormOf(std::string_view extension);

// The column header, "// START " and one line per record the form admits.
std::string ProgramLines(Form form, const POINT_DATA* records, int count);
// The closing block of ".PRO" and ".QZN": the board's extents from the header.
std::string LocationLines(const POINT_FILE_HEADER& header);

// "REPORT_ICT.TXT": the parts with untested pins among the records in their
// order, and the rate of tested parts.
std::string UntestedPartsReport(const POINT_DATA* records, int count);

}  // namespace TestProgramText
