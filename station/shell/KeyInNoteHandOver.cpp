/*
 * Passes a key-in to the main window's note controls, either as a note through SelectKeyInNote or
 * by checking the boxes alone.
 */
#include "station/common/KeyInNoteHandOver.h"

#include "platform/forms/Checks.h"
#include "station/shell/Form1.h"

void HandKeyInToNotes(bool open, bool createNote) {
    if (!Form1) return;
    if (createNote) {
        Form1->SelectKeyInNote(open);
        return;
    }
    if (TCheckBox* box = open ? Form1->OpenCheckBox : Form1->ShortCheckBox) box->Checked = true;
    if (Form1->RepairCheckBox) Form1->RepairCheckBox->Checked = true;
}
