#pragma once
// Asks for one to three labelled texts in a modal dialog sized to them.
// Each text comes in as the row's initial text and goes back as the row's
// text cut to its maximum length, after Cancel as it came. A row is shown
// when its maximum length is 1 or more; row 1 always is. An empty title or
// label takes "Get  Data  Input" or "Data_1".."Data_3". Returns 1 for OK,
// 2 otherwise (Cancel, Escape, the close box, or a failure while the dialog
// is built or shown, which leaves the texts untouched).
#include "platform/system/text/AnsiString.h"

int GetDataInput(const AnsiString& title, const AnsiString& label1, const AnsiString& label2,
                 const AnsiString& label3, AnsiString& text1, AnsiString& text2, AnsiString& text3, int maxLen1,
                 int maxLen2, int maxLen3);
