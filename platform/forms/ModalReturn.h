#pragma once
// The keys go back where they were when a modal window closes (a modal form,
// a message box, a common dialog, or a box of Qt's own over one of them):
// the window that was active as it opened is active again, with the keys in
// the control that held them. A window manager does this by itself; without
// one nothing does, and the keys typed next would reach no window until a
// click.

namespace Platform::Forms {

// From now on, for every modal window of the application object; called
// once the application object exists.
void ReturnKeysAfterModalWindows();

}  // namespace Platform::Forms
