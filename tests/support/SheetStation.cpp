// The station's side of a workbook conversion, for the tests that kill it
// in the middle of one:
//   sheet_station WORKBOOK
// converts the workbook's first sheet as the spreadsheet BOM loader does
// (the "soffice" found on PATH) and prints how it ended.
#include "platform/system/workbook/SpreadsheetText.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WORKBOOK\n", argv[0]);
        return 2;
    }
    const Platform::SheetText sheet = Platform::ConvertFirstSheet(argv[1]);
    const bool converted = sheet.failure == Platform::SheetTextFailure::None;
    std::printf("%s\n", converted ? sheet.sheetFile.c_str() : sheet.detail.c_str());
    return converted ? 0 : 1;
}
