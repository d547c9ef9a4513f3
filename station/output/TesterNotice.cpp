/*
 * Shows the collected notices one box after another, std::visit picking the ShowNotice overload by
 * the kind each variant holds.
 */
#include "station/output/TesterNotice.h"

#include "platform/dialogs/MessageBoxes.h"

namespace UniversalTest {
namespace {

constexpr char kNetTableText[] = "Memory Error\nNet Used Buffer";
constexpr char kNetTableCaption[] = "Error";

// std::visit needs a call operator for each alternative of TesterNotice, so a kind added there
// needs one here.
struct ShowNotice {
    HWND owner;
    void operator()(const OutOfTesterRange& fault) const { ShowOutOfTesterRange(fault); }
    void operator()(TecnostWarning warning) const { ShowTecnostWarning(warning); }
    void operator()(ForeverNetTableRefused) const {
        MessageBox(owner, kNetTableText, kNetTableCaption, MB_OK | MB_ICONERROR);
    }
    void operator()(const ForeverTwoPointNotice& notice) const { ShowForeverTwoPointNotice(notice); }
};

}  // namespace

void ShowTesterNotices(HWND owner, const std::vector<TesterNotice>& notices) {
    for (const TesterNotice& notice : notices) std::visit(ShowNotice{owner}, notice);
}

}  // namespace UniversalTest
