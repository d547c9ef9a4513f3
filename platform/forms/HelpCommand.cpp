// The help system: the help file shown by the desktop's opener.
#include "platform/forms/Application.h"
#include "platform/system/files/Paths.h"
#include "platform/system/process/Process.h"

namespace {

constexpr char kDesktopOpener[] = "xdg-open";

}  // namespace

bool TApplication::HelpCommand(int command, long) {
    LastHelpCommand = command;
    if (HelpFile.IsEmpty()) return false;
    // Nobody waits for the opener: a reaper collects it.
    return Platform::StartChild(kDesktopOpener, {Platform::NativePath(HelpFile)}).Started();
}
