#include "tests/cadreader/GridRows.h"

#include "platform/forms/StringGrid.h"
#include "tests/cadreader/IpcFixture.h"

#include <iterator>
#include <sstream>

namespace CadReaderTest {

namespace {

// The record fields in the order of the grid's columns from "Parts/Pins"
// to "Shape": name, contents, X, Y, length, width, net, layer, shape.
constexpr int kGridOrder[] = {6, 7, 0, 1, 2, 3, 4, 5, 8};

}  // namespace

std::vector<GridRow> ExpectedRows(const std::string& expectedText) {
    std::vector<GridRow> rows;
    std::istringstream lines(expectedText);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        const RecordFields fields{std::istream_iterator<std::string>(words), {}};
        GridRow row;
        for (const int field : kGridOrder) row.push_back(fields.at(static_cast<std::size_t>(field)));
        rows.push_back(row);
    }
    return rows;
}

std::vector<GridRow> GridRows(TfrmWork& work) {
    std::vector<GridRow> rows;
    for (int row = 1; row < work.StrGrid->RowCount; ++row) {
        GridRow cells;
        for (int col = 1; col <= static_cast<int>(std::size(kGridOrder)); ++col)
            cells.push_back(work.StrGrid->Cells[col][row].str());
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace CadReaderTest
