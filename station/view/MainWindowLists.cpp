/*
 * Hands out the main form's layer check list and reopen menu items, or null and empty values
 * without Form1.
 */
#include "station/view/MainWindowLists.h"

#include "station/shell/Form1.h"

TCheckListBox* LayerCheckList() { return Form1 ? Form1->CheckListBox1 : nullptr; }

ReopenItems MainReopenItems() {
    if (!Form1) return {};
    return {Form1->ReopenFile1,
            {Form1->Reopen1, Form1->Reopen2, Form1->Reopen3, Form1->Reopen4, Form1->Reopen5, Form1->Reopen6},
            Form1->N4};
}
