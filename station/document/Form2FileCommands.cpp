// The board window's own File commands.
#include "station/document/Form2.h"

#include "platform/forms/Application.h"
#include "platform/forms/Menus.h"
#include "station/shell/Form1.h"

void TForm2::SaveFile1Click(TObject*) {
    const TCursor saved = Screen->Cursor;
    Screen->Cursor = crHourGlass;
    SaveAllPointFiles();
    Screen->Cursor = saved;
}

void TForm2::CloseFile1Click(TObject*) { Close(); }

void TForm2::FormActivate(TObject*) { SyncReopenMenu(); }

void TForm2::SyncReopenMenu() {
    if (!Form1 || !Form1->ReopenFile1) return;
    ReopenFile1->Enabled = Form1->ReopenFile1->Enabled.get();
    TMenuItem* const own[] = {Reopen1, Reopen2, Reopen3, Reopen4, Reopen5, Reopen6};
    TMenuItem* const main[] = {Form1->Reopen1, Form1->Reopen2, Form1->Reopen3,
                               Form1->Reopen4, Form1->Reopen5, Form1->Reopen6};
    for (int i = 0; i < 6; ++i) {
        if (!main[i]) continue;
        own[i]->Caption = main[i]->Caption.get();
        own[i]->Visible = main[i]->Visible.get();
    }
    if (Form1->N4) N10->Visible = Form1->N4->Visible.get();
}
