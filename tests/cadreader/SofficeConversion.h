#pragma once
// Workbooks for the tests, written by LibreOffice itself: a source file of
// the test's own converted by "soffice" with a profile in the test's folder.
#include <string>

namespace CadReaderTest {

// The native path of the converted file (`format` is its extension, "xls" or
// "xlsx"), beside the test's other files; a conversion that fails or hangs
// fails the test.
std::string ConvertWithSoffice(const std::string& source, const std::string& format);

}  // namespace CadReaderTest
