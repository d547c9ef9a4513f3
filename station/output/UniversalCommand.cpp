// Test Program > Universal: the tester type, the parameters, the writer of
// the tester, and one message that says whether the program was written.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/HourGlass.h"
#include "station/document/Form2.h"
#include "station/output/TesterTypeForm.h"
#include "station/output/UnivTesterParaForm.h"
#include "station/output/UniversalWriters.h"

namespace {

constexpr int kCompleteRow = 653;
constexpr int kFailureRow = 654;

}  // namespace

void TForm2::Universal_ItemClick(TObject*) {
    (new TTesterTypeForm(this))->ShowModal();
    if (TesterCode != TesterNone) GenerateUniversalTestProgram();
}

void TForm2::GenerateUniversalTestProgram() {
    (new TUnivTesterParaForm(this))->ShowModal();
    UniversalTest::WriterResult result {UniversalTest::NothingToWrite};
    if (const UniversalWriter writer = UniversalWriterOf(TesterCode)) {
        const HourGlass busy;
        result = writer(UnivSaveDir, UnivFileName, ApsCount, ApsHeader, ApsPoints, DownXGridShift, DownYGridShift,
                        UpXGridShift, UpYGridShift);
    }
    // Why the writer refused, or what it found, comes before the outcome.
    UniversalTest::ShowTesterNotices(Handle, result.notices);
    ShowMessage(MessageText(result.code > 0 ? kCompleteRow : kFailureRow));
}
