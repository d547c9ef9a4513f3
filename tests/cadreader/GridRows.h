#pragma once
// The work grid's rows as the readers' library tests compare them: the
// cells from "Parts/Pins" to "Shape" of every row, and the same cells made
// from the record lines written by hand beside a fixture.
#include "cadreader/work/WorkForm.h"

#include <string>
#include <vector>

namespace CadReaderTest {

using GridRow = std::vector<std::string>;

std::vector<GridRow> ExpectedRows(const std::string& expectedText);
std::vector<GridRow> GridRows(TfrmWork& work);

}  // namespace CadReaderTest
