#pragma once
// One record of an IPC-D-356A file as the reader sees it: its operation
// code, the net-name rewrite (N123 becomes NET123, N/C becomes NET0), where
// its net is found, and whether it lies in the standard's fixed columns.
#include "converter/InchUnits.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ipc356 {

// Operation codes the reader acts on; every other code may be a test record.
constexpr int kConductorCode = 378;
constexpr int kOutlineCode = 389;
constexpr int kAdjacencyCode = 379;
constexpr int kConductorMoreCode = 78;
constexpr int kOutlineMoreCode = 89;
constexpr int kAdjacencyMoreCode = 79;

constexpr std::size_t kNoPosition = std::string::npos;

// The name of the outline that becomes the board-edge layer.
constexpr const char* kBoardEdge = "BOARD_EDGE";

struct Record {
    std::string text;              // after the net-name rewrite
    int code = 0;                  // the leading digits of the first three characters
    bool parameter = false;        // a "P" record
    // A net given by name (GND, VCC, +3V3), read from column 4 to the first
    // blank; empty when the net is the number after the record's first "NET".
    std::string name;
    // In the standard's fixed columns (column 39 held "A"): where the
    // mid-point mark and the plating letter are, and where the search for
    // the drill, access, position, size and rotation fields starts.
    bool fixedLayout = false;
    char midPointMark = ' ';
    char platingMark = ' ';
    std::size_t fieldsFrom = 0;
};

// Reads one piece of the file into `record`.
void TakeRecord(const std::string& piece, Record& record);

// The integer at `pos` as the C library's atoi reads it (leading white
// space, a sign, digits); 0 when there is none or pos lies beyond the text.
// Values beyond 32 bits are held at the nearest end.
std::int32_t IntegerAt(std::string_view text, std::size_t pos);

std::size_t Find(const std::string& text, char c, std::size_t from);

// A length or coordinate of the file, in 0.0001 inch, as mils.
using InchUnits::Mils;

// The numbers given to named nets: each distinct name (with regard to case)
// the next number above the highest numbered net, in order of first
// appearance.
class NetNames {
public:
    void Note(const std::string& name);
    void NoteNumber(std::int32_t net);
    // Gives the names their numbers; call once all are noted.
    void Number();
    std::int32_t NumberOf(const std::string& name) const;
    std::size_t Count() const { return order_.size(); }

private:
    std::unordered_map<std::string, std::int32_t> numbers_;
    std::vector<std::string> order_;
    std::int32_t highestNumbered_ = 0;
};

// A record that is none of the drawn, continuation or adjacency records and
// has a net and an "A" (after a named net).
bool IsTestRecord(const Record& record);

struct NetField {
    bool found = false;
    std::int32_t number = 0;
    std::size_t after = 0;   // where the record goes on after the net
};

// The record's net: by its name, else the integer right after its first "NET".
NetField FindNet(const Record& record, const NetNames& names);

}  // namespace Ipc356
