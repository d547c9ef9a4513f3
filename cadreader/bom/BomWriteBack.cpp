// The reviewed BOM grid back into the work grid: every work-grid row a grid
// row stands for gets the row's name with its own pin suffix and the BOM's
// contents. Row numbers are checked before anything is written.
#include "cadreader/bom/BomConversion.h"

#include "cadreader/bom/BomText.h"

#include <charconv>
#include <optional>

namespace QzRdCad {

namespace {

std::vector<std::string> TabItems(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t tab = list.find(kTab); tab != std::string::npos; tab = list.find(kTab, start)) {
        items.push_back(list.substr(start, tab - start));
        start = tab + 1;
    }
    return items;
}

std::optional<int> RowNumber(const std::string& text, int workRowCount) {
    int row = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), row);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    if (row < 1 || row >= workRowCount) return {};
    return row;
}

}  // namespace

std::vector<WorkCellWrite> WriteBackCells(const std::vector<BomGridCells>& rows, int workRowCount) {
    std::vector<WorkCellWrite> writes;
    for (const auto& row : rows) {
        if (row.item == kMissingPartItem) continue;
        const auto numbers = TabItems(row.recNoKey);
        const auto suffixes = TabItems(row.pinsBak);
        std::vector<WorkCellWrite> rowWrites;
        bool valid = true;
        for (std::size_t i = 0; i < numbers.size() && valid; ++i) {
            const auto number = RowNumber(numbers[i], workRowCount);
            valid = number.has_value();
            if (valid)
                rowWrites.push_back({*number, row.name + (i < suffixes.size() ? suffixes[i] : std::string()),
                                     row.bomContents});
        }
        if (valid) writes.insert(writes.end(), rowWrites.begin(), rowWrites.end());
    }
    return writes;
}

}  // namespace QzRdCad
