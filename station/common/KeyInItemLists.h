#pragma once
// The parameter form's Key In page item lists: the check states a note can
// give an open and a short, a line each as typed. Empty without the form.
#include "platform/system/text/AnsiString.h"

#include <vector>

struct KeyInItemLists {
    std::vector<AnsiString> open;    // OpenItemMemo
    std::vector<AnsiString> shorts;  // ShortItemMemo
};

KeyInItemLists ReadKeyInItemLists();
