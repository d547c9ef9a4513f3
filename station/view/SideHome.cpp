#include "station/document/Form2.h"

#include "platform/forms/Application.h"
#include "station/view/ViewTransform.h"

void TForm2::SideHome(int mode, bool) {
    AtHomeView = true;
    if (mode == 1) {
        // A new window: maximised first, so that the board is fitted to the
        // size it will keep, then loaded and drawn.
        WindowState = wsMaximized;
        Show();
        Application->ProcessMessages();
    }
    LoadBoardView(this, true);
}
