/*
 * Checks TStringList through its public face: editing, sorted lookup, name=value lines, line and
 * comma text, files, reordering and change reports. Most tests load a list, act on it and compare
 * its whole content through Items, so a failure shows every string at once. The file test prepares
 * and reads files natively under Drive() while the list reaches the same files through C: paths in
 * another case. Every test builds its own lists, so the tests need no order among themselves.
 */
#include "platform/system/text/StringList.h"
#include "platform/system/types/SysErrors.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/platform/TestDrives.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Items(const TStringList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count; ++i) out.push_back(list[i].str());
    return out;
}

// Clears first, so one list can serve all rows of a table. Items go in through Add, so the given
// order is kept only while the list is unsorted.
void Fill(TStringList& list, const std::vector<std::string>& items) {
    list.Clear();
    for (const auto& s : items) list.Add(AnsiString(s));
}

}  // namespace

TEST(StringList, AddInsertDeleteAndBadIndexes) {
    TStringList list;
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add("c"), 1);
    list.Insert(0, "a");
    // An index equal to Count is valid and appends: Count is 3 here. Further down, 5 with Count 3
    // is refused.
    list.Insert(3, "d");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b", "c", "d"}));
    list.Delete(1);
    list.Strings[0] = "A";
    EXPECT_EQ(Items(list), (std::vector<std::string>{"A", "c", "d"}));
    EXPECT_EQ(list.Count, 3);

    int dummy = 0;
    list.Objects[2] = &dummy;
    EXPECT_EQ(list.Objects[2], &dummy);
    EXPECT_EQ(list.Objects[0], nullptr);

    EXPECT_THROW(list.Strings[3], EStringListError);
    // A negative index is expected to raise another exception type than one at or past Count.
    EXPECT_THROW(list[-1], ERangeError);
    EXPECT_THROW(list.Delete(3), EStringListError);
    EXPECT_THROW(list.Insert(5, "x"), EStringListError);
    EXPECT_THROW(list.Names[3], EStringListError);
    list.Clear();
    EXPECT_EQ(list.Count, 0);
    EXPECT_THROW(list[0], EStringListError);
}

TEST(StringList, SortedListsFindWithoutRegardToCase) {
    TStringList list;
    Fill(list, {"pear", "Apple", "banana", "apple2", "Cherry"});
    // Setting the flag also sorts the items already present, and case does not count: "apple2"
    // falls between "Apple" and "banana".
    list.Sorted = true;
    EXPECT_EQ(Items(list), (std::vector<std::string>{"Apple", "apple2", "banana", "Cherry", "pear"}));
    EXPECT_EQ(list.Add("BANANA"), 2) << "dupIgnore gives the index of the one present";
    EXPECT_EQ(list.Count, 5);
    // Goes in behind "banana" at 2, which moves "Cherry" to 4 and "pear" to 5. The table below
    // relies on these positions.
    EXPECT_EQ(list.Add("Berry"), 3);

    struct Case { const char* key; bool found; int index; };
    // On a miss, index is the place where the key would be inserted: "c" sorts after "Berry" at 3
    // and before "Cherry", so 4, and "zebra" gives 6, the Count.
    const Case cases[] = {
        {"apple", true, 0}, {"APPLE2", true, 1}, {"berry", true, 3}, {"PEAR", true, 5},
        {"aaa", false, 0}, {"c", false, 4}, {"zebra", false, 6},
    };
    for (const auto& c : cases) {
        // No row expects -1, so this start value shows up if Find leaves index unset on a miss.
        int index = -1;
        EXPECT_EQ(list.Find(c.key, index), c.found) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
        EXPECT_EQ(list.IndexOf(c.key), c.found ? c.index : -1) << c.key;
    }

    list.Duplicates = dupError;
    EXPECT_THROW(list.Add("cherry"), EStringListError);
    list.Duplicates = dupAccept;
    // The accepted duplicate takes index 4, the place of the equal "Cherry". Count goes from 6 to
    // 7, which also shows that the refused Add before it left nothing behind.
    EXPECT_EQ(list.Add("cherry"), 4);
    EXPECT_EQ(list.Count, 7);
    // Index 0 is in range, but a sorted list refuses it because a chosen position could break the
    // order.
    EXPECT_THROW(list.Insert(0, "x"), EStringListError);
}

TEST(StringList, UnsortedIndexOfTakesTheFirstMatch) {
    TStringList list;
    Fill(list, {"LAYER1", "Top", "layer1"});
    EXPECT_EQ(list.IndexOf("layer1"), 0);
    EXPECT_EQ(list.IndexOf("TOP"), 1);
    EXPECT_EQ(list.IndexOf("bottom"), -1);
    // Sort orders the items once and leaves Sorted false, unlike setting the flag.
    list.Sort();
    EXPECT_EQ(Items(list), (std::vector<std::string>{"LAYER1", "layer1", "Top"})) << "equal keys keep their order";
    EXPECT_FALSE(list.Sorted);
}

TEST(StringList, NamesAndValues) {
    TStringList list;
    // The first '=' splits a line, so "Mode==x" has the name "Mode" and the value "=x".
    Fill(list, {"Width=100", "Height=", "note", "Mode==x", "=empty name"});
    EXPECT_EQ(list.Names[0], "Width");
    EXPECT_EQ(list.Names[1], "Height");
    EXPECT_EQ(list.Names[2], "");
    EXPECT_EQ(list.Names[3], "Mode");
    EXPECT_EQ(list.Values["WIDTH"].get(), "100");
    EXPECT_EQ(list.Values["mode"].get(), "=x");
    EXPECT_EQ(list.Values["Height"].get(), "");
    EXPECT_EQ(list.Values["note"].get(), "") << "a line without '=' has no name";
    // An empty value and a missing name both read as "", so only IndexOfName tells "Height=" from
    // "note".
    EXPECT_EQ(list.IndexOfName("height"), 1);
    EXPECT_EQ(list.IndexOfName("note"), -1);

    // The whole line is rewritten with the caller's spelling of the name, so "Width=100" becomes
    // "width=200". A name not yet present is appended instead, as "Depth" is at index 5.
    list.Values["width"] = "200";
    EXPECT_EQ(list[0], "width=200");
    list.Values["Depth"] = "5";
    EXPECT_EQ(list[5], "Depth=5");
    list.Values["HEIGHT"] = "";
    EXPECT_EQ(list.IndexOfName("Height"), -1) << "an empty value removes the line";
    // Five lines, plus "Depth", minus "Height".
    EXPECT_EQ(list.Count, 5);
    const AnsiString depth = list.Values["depth"];
    EXPECT_EQ(depth, "5");
}

TEST(StringList, TextJoinsWithCrLfAndSplitsAnyLineEnd) {
    TStringList list;
    Fill(list, {"a", "", "b c"});
    // Each item is followed by CR LF, the last one too, so the empty item shows as a bare CR LF.
    EXPECT_EQ(list.Text.get(), "a\r\n\r\nb c\r\n");

    struct Case { const char* text; std::vector<std::string> items; };
    // A line end closes an item and does not open another: "a\r\nb\r\n" gives two items, "\r\n"
    // one empty item, and empty text none.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        list.Text = c.text;
        EXPECT_EQ(Items(list), c.items) << c.text;
    }
}

TEST(StringList, CommaTextQuotesAsTheClassLibraryDoes) {
    struct Out { std::vector<std::string> items; const char* text; };
    // A blank, tab, comma or quote makes an item quoted, and inner quotes are doubled. A lone
    // empty item must be written as a quoted pair, since empty text already stands for an empty
    // list.
    const Out outs[] = {
        {{"a", "b", "c"}, "a,b,c"},
        {{"a b", "c,d", "say \"hi\"", "tab\there"}, "\"a b\",\"c,d\",\"say \"\"hi\"\"\",\"tab\there\""},
        {{"a", "", "b"}, "a,,b"},
        {{""}, "\"\""},
        {{}, ""},
        {{"\x83\x5C", "x=1"}, "\x83\x5C,x=1"},
    };
    TStringList list;
    for (const auto& o : outs) {
        Fill(list, o.items);
        EXPECT_EQ(list.CommaText.get(), o.text);
    }

    struct In { const char* text; std::vector<std::string> items; };
    // Reading is not the exact mirror of writing: a trailing comma adds no empty item, and a
    // closing quote ends the item even with no separator after it, so "ab"cd gives two.
    const In ins[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a b  c", {"a", "b", "c"}},                       // blanks separate too
        {"  a , b ,c  ", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a"}},
        {"\"a b\",\"c,d\"", {"a b", "c,d"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"open", {"open"}},                               // no closing quote: the rest
        {"\"ab\"cd", {"ab", "cd"}},
        {"\"\"", {""}},
        {"", {}},
    };
    for (const auto& i : ins) {
        list.CommaText = i.text;
        EXPECT_EQ(Items(list), i.items) << i.text;
    }

    // Round trip of awkward items.
    Fill(list, {"a b", "", "\"", ",", "x"});
    // By the rules above the text is "a b",,"""",",",x and the empty item survives as the gap
    // between two commas.
    const AnsiString text = list.CommaText;
    TStringList back;
    back.CommaText = text;
    EXPECT_EQ(Items(back), (std::vector<std::string>{"a b", "", "\"", ",", "x"}));
}

TEST(StringList, FilesAreReadWithAnyLineEndAndWrittenWithCrLf) {
    fs::create_directories(Drive() + "/Board");
    // Binary mode keeps the mixed line ends as written. The last line has none and must still be
    // read.
    std::ofstream(Drive() + "/Board/LayerName.QRN", std::ios::binary) << "TOP\nlayer2\r\nBOTTOM";
    TStringList list;
    list.LoadFromFile("C:\\BOARD\\LAYERNAME.QRN");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"TOP", "layer2", "BOTTOM"}));

    list.Add("INNER");
    list.SaveToFile("C:\\BOARD\\LAYERNAME.QRN");
    // Reading through the native spelling shows that the save went to the existing file and did
    // not create a second one in capitals.
    std::ifstream in(Drive() + "/Board/LayerName.QRN", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "TOP\r\nlayer2\r\nBOTTOM\r\nINNER\r\n");

    EXPECT_THROW(list.LoadFromFile("C:\\BOARD\\MISSING.QRN"), EFOpenError);
    EXPECT_EQ(list.Count, 4) << "a failed load keeps the list";
    EXPECT_THROW(list.SaveToFile("C:\\NO\\SUCH\\FOLDER.TXT"), EFCreateError);

    // A list file is small; a huge one (here sparse, so nothing is written) is refused.
    fs::resize_file(Drive() + "/Board/LayerName.QRN", TStringList::kListFileLimit + 1);
    EXPECT_THROW(list.LoadFromFile("C:\\BOARD\\LAYERNAME.QRN"), EFOpenError);
    EXPECT_EQ(list.Count, 4);
}

struct ReorderCase {
    const char* name;
    void (*apply)(TStringList&);
    std::vector<std::string> texts;
};

TEST(StringList, MoveAndExchangeCarryObjectAndItemState) {
    static int objects[4];
    // The second argument of Move is the final index: Move(0, 2) takes "a" out of a b c d and puts
    // it back at 2, giving b c a d.
    const ReorderCase cases[] = {
        {"move down", [](TStringList& l) { l.Move(0, 2); }, {"b", "c", "a", "d"}},
        {"move up", [](TStringList& l) { l.Move(3, 1); }, {"a", "d", "b", "c"}},
        {"exchange", [](TStringList& l) { l.Exchange(0, 3); }, {"d", "b", "c", "a"}},
    };
    for (const ReorderCase& tc : cases) {
        TStringList list;
        const char* texts[] = {"a", "b", "c", "d"};
        for (int i = 0; i < 4; ++i) {
            list.AddObject(texts[i], &objects[i]);
            list.SetItemState(i, 100 + i);
        }
        tc.apply(list);
        EXPECT_EQ(Items(list), tc.texts) << tc.name;
        for (int i = 0; i < 4; ++i) {
            // The letter gives the starting index: "c" is 2, so it must still carry &objects[2]
            // and state 102 wherever it ends up.
            const int original = list[i].str()[0] - 'a';
            EXPECT_EQ(list.Objects[i], &objects[original]) << tc.name;
            EXPECT_EQ(list.ItemState(i), 100u + original) << tc.name;
        }
    }
}

TEST(StringList, ListenerHearsEachChangeAndTextsBeforeTheyAreWritten) {
    TStringList list;
    std::vector<std::string> heard;
    list.SetListener([&](TStringList::Change change, int index, int other) {
        // Indexed by the enum value, so the names must stay in the order of TStringList::Change.
        static const char* names[] = {"ins", "del", "move", "text", "reset"};
        heard.push_back(std::string(names[static_cast<int>(change)]) + " " + std::to_string(index) + " " +
                        std::to_string(other));
    });
    list.Add("x");
    list.Insert(0, "y");
    list.Move(0, 1);
    list.Strings[1] = "z";
    list.Values["k"] = "v";
    // The name now exists at index 2, so this is heard as one text change, not as a delete and an
    // insert.
    list.Values["k"] = "w";
    list.Delete(0);
    // Two items are left, yet a single reset is heard, with -1 for both indexes.
    list.Clear();
    EXPECT_EQ(heard, (std::vector<std::string>{"ins 0 -1", "ins 0 -1", "move 0 1", "text 1 -1", "ins 2 -1",
                                               "text 2 -1", "del 0 -1", "reset -1 -1"}));
}

TEST(StringList, AssignAndAddStringsCopyTextsAndObjects) {
    int object = 0;
    TStringList source;
    source.AddObject("one", &object);
    source.Add("two");
    TStringList list;
    list.Add("old");
    list.Assign(&source);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(list.IndexOfObject(&object), 0);
    // Adding a list to itself must stop at the Count it started with, or the loop would chase its
    // own growth.
    list.AddStrings(&list);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"one", "two", "one", "two"}));
}
