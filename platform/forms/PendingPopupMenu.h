#pragma once
// A pop-up menu that a right press asked for opens at the release, after the
// control under the mouse has had its OnMouseUp. A right release that runs a
// command of its own calls this from that OnMouseUp: the menu stays closed,
// and the keys meant for the command's dialogs reach them.
namespace Platform::Forms {

void DropPendingPopupMenu();

}  // namespace Platform::Forms
