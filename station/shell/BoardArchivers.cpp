/*
 * Runs one archiver to its end and turns its exit status into a plain success or failure, showing
 * the error box itself so that callers need not report again.
 */
#include "station/shell/BoardArchivers.h"

#include "platform/system/process/Process.h"
#include "platform/system/types/WinErrors.h"
#include "station/common/FileErrorBox.h"
#include "station/shell/Form1.h"

namespace {

constexpr int kArchiverSucceeded = 0;

}  // namespace

bool RunArchiver(TForm1& form, const char* archiver, const std::vector<AnsiString>& args, const AnsiString& folder,
                 const AnsiString& archive) {
    const AnsiString program = form.ProgramFolder + "\\" + archiver;
    const Platform::ChildLimits bounds{.fileSizeBytes = kMostArchiveBytes};
    const int status = form.RunProgramAndWait(program, args, folder, bounds);
    // Not starting is told apart from a failed run, because the system's error text explains only
    // the first; without such text the box names just the program.
    if (status == TForm1::kProgramNotStarted) {
        const std::string& reason = Platform::LastErrorText();
        ShowFileErrorBox(form.Handle, reason.empty() ? program : program + "\n" + AnsiString(reason));
    } else if (status != kArchiverSucceeded) {
        ShowFileErrorBox(form.Handle, archive);
    }
    return status == kArchiverSucceeded;
}
