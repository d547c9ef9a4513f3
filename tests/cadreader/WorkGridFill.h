#pragma once
// A work grid filled as a converted CAD export leaves it: the eleven titled
// columns, one row per part pin with its load order in "Item", mils shown,
// modify mode and the commands of a converted export enabled. Shared by the
// grid tools' tests and the work grid driver.
#include "platform/system/text/AnsiString.h"

#include <initializer_list>
#include <vector>

class TfrmWork;

namespace CadReaderTest {

// The cells of one row after "Item": Parts/Pins, Contents, Xval, Yval,
// Length, Width, Net, Layer, Shape (TP(Y/N) is "0").
struct PinRow {
    const char* name;
    const char* contents = "NET";
    const char* x = "100.0";
    const char* y = "200.0";
    const char* length = "10.0";
    const char* width = "10.0";
    const char* net = "1";
    const char* layer = "0";
    const char* shape = "2";
};

// The columns as the fill lays them out.
namespace WorkColumn {
inline constexpr int Item = 0, Name = 1, Contents = 2, X = 3, Y = 4, Length = 5, Width = 6, Net = 7, Layer = 8,
                     Shape = 9, TestPoint = 10;
}  // namespace WorkColumn

// A row of each name, its other cells as PinRow gives them.
std::vector<PinRow> Named(std::initializer_list<const char*> names);

void FillWorkGrid(TfrmWork& work, const std::vector<PinRow>& rows);

// The texts of a column from row 1 down.
std::vector<AnsiString> ColumnTexts(TfrmWork& work, int column);

}  // namespace CadReaderTest
