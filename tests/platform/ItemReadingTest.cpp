// Controls that show a string list hear of its changes, and only of those:
// reading the items through the list, as the program does everywhere, queues
// no rebuild or repaint. A control that heard reads as changes kept the idle
// program busy for ever.
#include "platform/forms/Application.h"
#include "platform/forms/CheckListBox.h"
#include "platform/forms/Choices.h"
#include "platform/forms/Form.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/Memo.h"
#include "platform/script/Input.h"
#include "platform/system/text/StringList.h"
#include "platform/testing/QueuedCalls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct ShownList {
    TWinControl* control;
    TStringList* items;
};

struct ReadCase {
    const char* name;
    std::function<ShownList(TForm&)> make;
};

template <class Control>
ShownList WithItems(TForm& form) {
    auto* control = new Control(&form);
    return {control, control->Items};
}

const ReadCase kReadCases[] = {
    {"ListBox", WithItems<TListBox>},
    {"ComboBox", WithItems<TComboBox>},
    {"CheckListBox", WithItems<TCheckListBox>},
    {"RadioGroup", WithItems<TRadioGroup>},
    {"Memo", [](TForm& form) {
         auto* memo = new TMemo(&form);
         return ShownList{memo, memo->Lines};
     }},
};

TEST(ItemReading, ReadingEveryItemQueuesNothingAndAWriteStillShows) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        TForm form(nullptr);
        const ShownList shown = c.make(form);
        shown.control->SetBounds(0, 0, 150, 150);
        shown.items->CommaText = "a,b,c";
        form.Show();
        Platform::Testing::RunQueuedCalls();

        TStringList& items = *shown.items;
        std::string seen;
        for (int i = 0; i < items.Count; ++i) {
            seen += items[i].str();
            seen += items.Strings[i].str();
            const AnsiString copy = items[i];
            seen += copy.str();
        }
        EXPECT_EQ(seen, "aaabbbccc");
        EXPECT_EQ(Platform::Testing::RunQueuedCalls(), 0);

        items[1] = "B";
        items.Strings[2] += "z";
        Application->ProcessMessages();
        if (c.name == std::string("Memo")) {
            EXPECT_EQ(Script::screenText(*shown.control), "a\nB\ncz");
        } else {
            EXPECT_EQ(Script::screenItems(*shown.control), (std::vector<std::string>{"a", "B", "cz"}));
        }
    }
}

}  // namespace
