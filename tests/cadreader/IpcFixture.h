#pragma once
// Small IPC-D-356 files for the reader's tests, each field placed at its
// columns, and the record lines a conversion wrote, split into their fields.
#include "platform/system/text/AnsiString.h"

#include <string>
#include <vector>

namespace CadReaderTest {

// One test record; empty fields stay blank.
struct IpcRecord {
    std::string kind = "317";   // columns 1 to 3
    std::string net;            // 4 to 17
    std::string reference;      // 21 to 31: reference, "-" and pin
    std::string hole;           // 33 to 37: "D" and the diameter
    std::string access = "00";  // 40 and 41
    std::string x = "+000000";  // 43 to 49
    std::string y = "+000000";  // 51 to 57
    std::string sizeX;          // 59 to 62
    std::string sizeY;          // 64 to 67
    std::string rotation;       // 69 to 71
};

std::string IpcLine(const IpcRecord& record);

// The lines joined, each ended by lineEnd.
std::string IpcFile(const std::vector<std::string>& lines, const char* lineEnd = "\r\n");

// Fields of one written record line: X, Y, length, width, net, layer, name,
// contents, shape.
using RecordFields = std::vector<std::string>;
namespace RecordField {
inline constexpr int X = 0, Y = 1, Length = 2, Width = 3, Net = 4, Layer = 5, Name = 6, Contents = 7, Shape = 8;
}  // namespace RecordField

// The file "C:\IMPORT\<name>" with these bytes; its path.
AnsiString WriteImportFile(const char* name, const std::string& bytes);

// Converts the file with the IPC-D-356 reader through the import driver; the
// records written, or nothing when the driver failed.
std::vector<RecordFields> ConvertIpc(const std::string& bytes, int* result = nullptr);

std::vector<RecordFields> ReadRecordLines(const AnsiString& path);

}  // namespace CadReaderTest
