// The board window's own File commands.
#include "station/document/Form2.h"

#include "platform/forms/Application.h"

void TForm2::SaveFile1Click(TObject*) {
    const TCursor saved = Screen->Cursor;
    Screen->Cursor = crHourGlass;
    SaveAllPointFiles();
    Screen->Cursor = saved;
}

void TForm2::CloseFile1Click(TObject*) { Close(); }
