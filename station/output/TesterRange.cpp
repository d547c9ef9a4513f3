/*
 * Builds and shows the box that names the channel and value a tester refused.
 */
#include "station/output/TesterRange.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/text/Format.h"
#include "station/common/MessageRows.h"

namespace UniversalTest {

void ShowOutOfTesterRange(const OutOfTesterRange& fault) {
    const AnsiString text =
        Platform::Format("Point out of tester range: channel %d, value %d", fault.channel, fault.value);
    // With no owner, the box leaves the board window enabled while it is open.
    MessageBox(nullptr, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace UniversalTest
