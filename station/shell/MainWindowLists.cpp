/*
 * Gives access to the main form's layer list and reopen menu items, with null or empty results
 * while there is no form.
 */
#include "station/common/MainWindowLists.h"

#include "platform/forms/CheckListBox.h"
#include "platform/system/text/StringList.h"
#include "station/shell/Form1.h"

TCheckListBox* LayerCheckList() { return Form1 ? Form1->CheckListBox1 : nullptr; }

// Copies the texts of the ticked rows in list order, so later changes to the list do not affect
// the result.
std::vector<AnsiString> CheckedLayerRows() {
    std::vector<AnsiString> rows;
    const TCheckListBox* list = LayerCheckList();
    if (!list) return rows;
    for (int i = 0; i < list->Items->Count; ++i)
        if (list->Checked[i]) rows.push_back((*list->Items)[i]);
    return rows;
}

ReopenItems MainReopenItems() {
    if (!Form1) return {};
    return {Form1->ReopenFile1,
            {Form1->Reopen1, Form1->Reopen2, Form1->Reopen3, Form1->Reopen4, Form1->Reopen5, Form1->Reopen6},
            Form1->N4};
}
