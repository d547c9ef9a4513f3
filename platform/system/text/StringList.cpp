/*
 * Keeps the lines of a string list, each with an object pointer and a state number, in one vector,
 * and tells a listener about changes to it once they are made. Single additions pass through
 * AddObject, which asks Find for the place when the list is sorted. Text, CommaText, Values and
 * Sorted are small objects that point back to their list: reading one works from the items, and
 * assigning Text or CommaText clears the list and adds the parts one by one, so sorting and
 * Duplicates apply to them too. Find relies on the items being in CompareText order.
 */
#include "platform/system/text/StringList.h"

#include "platform/system/files/AtomicFile.h"
#include "platform/system/text/Blanks.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/text/SysText.h"
#include "platform/system/files/TextFiles.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// The part before the first "=", or empty when there is none.
AnsiString NameOf(const AnsiString& s) {
    // Pos counts from 1 and gives 0 when there is no "=", so "a=b" yields "a" and "=b" yields an
    // empty name.
    const int eq = s.Pos("=");
    return eq > 0 ? s.SubString(1, eq - 1) : AnsiString();
}

// Comma text quotes an item holding a blank, a control character, a quote or a comma.
bool NeedsQuotes(const std::string& s) {
    const int cp = Platform::CurrentCodePage();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A two-byte character is passed whole, so its second byte is not tested as a character of
        // its own.
        if (Platform::IsLeadByte(cp, c) && i + 1 < s.size()) { ++i; continue; }
        if (Platform::IsBlankOrControl(s[i]) || c == '"' || c == ',') return true;
    }
    return false;
}

bool IsCommaBlank(char c) { return c >= 1 && c <= ' '; }

}  // namespace

TStringList::Item& TStringList::At(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()))
        throw EStringListError(fmt::format("List index out of bounds ({})", index));
    return items_[static_cast<std::size_t>(index)];
}

const TStringList::Item& TStringList::At(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size()))
        throw EStringListError(fmt::format("List index out of bounds ({})", index));
    return items_[static_cast<std::size_t>(index)];
}

// Leaves index and order to the caller. The new Item is built from s before the vector shifts, and
// its state starts at 0.
void TStringList::InsertItem(int index, const AnsiString& s, void* object) {
    items_.insert(items_.begin() + index, Item{s, object});
    Notify(Change::Inserted, index);
}

void TStringList::SetText(int index, const AnsiString& text) {
    At(index).text = text;
    Notify(Change::Text, index);
}

int TStringList::Add(const AnsiString& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const AnsiString& s, void* object) {
    int index = static_cast<int>(items_.size());
    // Find sets index to the place for s even when it returns false. Duplicates counts only on a
    // sorted list; dupIgnore returns the present item's index and drops the new object, dupAccept
    // inserts before the equal ones.
    if (sorted_ && Find(s, index)) {
        if (Duplicates == dupIgnore) return index;
        if (Duplicates == dupError) throw EStringListError("String list does not allow duplicates");
    }
    InsertItem(index, s, object);
    return index;
}

void TStringList::Insert(int index, const AnsiString& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const AnsiString& s, void* object) {
    if (sorted_) throw EStringListError("Operation not allowed on sorted string list");
    // An index equal to the size is allowed and appends.
    if (index < 0 || index > static_cast<int>(items_.size()))
        throw EStringListError(fmt::format("List index out of bounds ({})", index));
    InsertItem(index, s, object);
}

void TStringList::Delete(int index) {
    // Called only for its bounds check, since erase does not check the position.
    At(index);
    items_.erase(items_.begin() + index);
    Notify(Change::Deleted, index);
}

void TStringList::Move(int curIndex, int newIndex) {
    // Equal indexes return before the checks, so they do not throw even on a sorted list or out of
    // range.
    if (curIndex == newIndex) return;
    if (sorted_) throw EStringListError("Operation not allowed on sorted string list");
    Item item = At(curIndex);
    // Checked before the erase, so a bad newIndex throws with the list unchanged.
    At(newIndex);
    items_.erase(items_.begin() + curIndex);
    // newIndex is the place in the finished list: moving 0 to 2 in a, b, c gives b, c, a.
    items_.insert(items_.begin() + newIndex, std::move(item));
    Notify(Change::Moved, curIndex, newIndex);
}

void TStringList::Exchange(int index1, int index2) {
    if (index1 == index2) return;
    std::swap(At(index1), At(index2));
    Notify(Change::Reset);
}

void TStringList::Assign(const TStringList* source) {
    if (source == this) return;
    items_.clear();
    // Items are rebuilt from text and object, so the states start at 0 again instead of following
    // the source.
    for (const Item& item : source->items_) items_.push_back(Item{item.text, item.object});
    // The source may be in another order, and Find needs this one sorted. Duplicates is not
    // applied here, unlike in AddStrings.
    if (sorted_) Sort();
    Notify(Change::Reset);
}

void TStringList::AddStrings(const TStringList* source) {
    const std::vector<Item> copy = source->items_;   // the source may be this list
    // With dupError a duplicate throws midway, and the items added before it stay.
    for (const Item& item : copy) AddObject(item.text, item.object);
}

// Compares pointers only; a null pointer finds the first item that has no object.
int TStringList::IndexOfObject(const void* object) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].object == object) return static_cast<int>(i);
    return -1;
}

void TStringList::Clear() {
    items_.clear();
    Notify(Change::Reset);
}

void TStringList::Sort() {
    // Stable, so texts that differ only in case keep their order. Sorting does not set sorted_, so
    // later additions still go to the end.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return CompareText(a.text, b.text) < 0; });
    Notify(Change::Reset);
}

bool TStringList::Find(const AnsiString& s, int& index) const {
    // A binary search for the first item not below s: in a, c the text "b" gives index 1 and
    // false.
    const auto it = std::lower_bound(items_.begin(), items_.end(), s,
                                     [](const Item& item, const AnsiString& key) { return CompareText(item.text, key) < 0; });
    index = static_cast<int>(it - items_.begin());
    return it != items_.end() && CompareText(it->text, s) == 0;
}

int TStringList::IndexOf(const AnsiString& s) const {
    if (sorted_) {
        int index = 0;
        return Find(s, index) ? index : -1;
    }
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (CompareText(items_[i].text, s) == 0) return static_cast<int>(i);
    return -1;
}

int TStringList::IndexOfName(const AnsiString& name) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const int eq = items_[i].text.Pos("=");
        // Lines without "=" are passed over, so an empty name matches only a line that starts with
        // "=".
        if (eq > 0 && CompareText(items_[i].text.SubString(1, eq - 1), name) == 0) return static_cast<int>(i);
    }
    return -1;
}

void TStringList::LoadFromFile(const AnsiString& fileName) {
    std::string bytes, error;
    // The file is read before the list is touched, so a failed read leaves the old lines in place.
    if (!Platform::ReadWholeFile(fileName, bytes, &error, kListFileLimit))
        throw EFOpenError(fmt::format("Cannot open file {}. {}", fileName.str(), error));
    Text = AnsiString(std::move(bytes));
}

void TStringList::SaveToFile(const AnsiString& fileName) const {
    std::string error;
    if (!Platform::WriteFileAtomically(fileName, Text.get().str(), &error))
        throw EFCreateError(fmt::format("Cannot create file {}. {}", fileName.str(), error));
}

AnsiString TStringList::NamesProperty::operator[](int index) const { return NameOf(list->At(index).text); }

AnsiString TStringList::ValueRef::get() const {
    const int i = list->IndexOfName(name);
    if (i < 0) return {};
    const AnsiString& s = list->items_[static_cast<std::size_t>(i)].text;
    // Only the first "=" divides the line: "a=b=c" has the value "b=c".
    return s.SubString(s.Pos("=") + 1, s.Length());
}

TStringList::ValueRef& TStringList::ValueRef::operator=(const AnsiString& value) {
    const int i = list->IndexOfName(name);
    if (value.IsEmpty()) {
        if (i >= 0) list->Delete(i);
    } else if (i < 0) {
        list->Add(name + "=" + value);
    } else {
        // Only the text is replaced, so object and state stay. The name takes the spelling given
        // here: writing 2 to "key" turns "Key=1" into "key=2".
        list->SetText(i, name + "=" + value);
    }
    return *this;
}

AnsiString TStringList::TextProperty::get() const {
    std::string out;
    for (const Item& item : list->items_) {
        // The last line gets its CR LF too, so a single empty item differs from an empty list.
        out += item.text.str();
        out += "\r\n";
    }
    return AnsiString(std::move(out));
}

TStringList::TextProperty& TStringList::TextProperty::operator=(const AnsiString& text) {
    list->Clear();
    const std::string& s = text.str();
    std::size_t start = 0;
    while (start < s.size()) {
        std::size_t end = s.find_first_of("\r\n", start);
        if (end == std::string::npos) end = s.size();
        list->Add(AnsiString(s.substr(start, end - start)));
        // CR LF counts as one break, and either one alone also does. "a", CR LF, CR LF, "b" gives
        // three items with an empty one between; a break at the very end adds none.
        if (end < s.size() && s[end] == '\r') ++end;
        if (end < s.size() && s[end] == '\n') ++end;
        start = end;
    }
    return *this;
}

AnsiString TStringList::CommaTextProperty::get() const {
    const auto& items = list->items_;
    // A lone empty item is written as two quotes, because an empty list already gives the empty
    // text.
    if (items.size() == 1 && items[0].text.IsEmpty()) return "\"\"";
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        const std::string& s = items[i].text.str();
        if (!NeedsQuotes(s)) {
            out += s;
            continue;
        }
        out += '"';
        for (const char c : s) {
            if (c == '"') out += '"';   // a quote is doubled; '"' is never a trail byte
            out += c;
        }
        out += '"';
    }
    return AnsiString(std::move(out));
}

TStringList::CommaTextProperty& TStringList::CommaTextProperty::operator=(const AnsiString& text) {
    list->Clear();
    const std::string s = text.c_str();   // ends at a NUL, as in the class library
    const int cp = Platform::CurrentCodePage();
    std::size_t p = 0;
    auto skipBlanks = [&] { while (p < s.size() && IsCommaBlank(s[p])) ++p; };
    skipBlanks();
    while (p < s.size()) {
        std::string item;
        if (s[p] == '"') {
            ++p;
            while (p < s.size()) {
                if (s[p] == '"') {
                    // Two quotes in a row stand for one in the item; a single one ends it. Without
                    // a closing quote the item runs to the end of the text.
                    if (p + 1 < s.size() && s[p + 1] == '"') { item += '"'; p += 2; continue; }
                    ++p;
                    break;
                }
                const bool lead = Platform::IsLeadByte(cp, static_cast<unsigned char>(s[p])) && p + 1 < s.size();
                item.append(s, p, lead ? 2 : 1);
                p += lead ? 2 : 1;
            }
        } else {
            // Blanks separate unquoted items just as commas do, so "a b,c" gives three. Nothing
            // between two commas gives an empty item.
            while (p < s.size() && !Platform::IsBlankOrControl(s[p]) && s[p] != ',') {
                const bool lead = Platform::IsLeadByte(cp, static_cast<unsigned char>(s[p])) && p + 1 < s.size();
                item.append(s, p, lead ? 2 : 1);
                p += lead ? 2 : 1;
            }
        }
        list->Add(AnsiString(std::move(item)));
        skipBlanks();
        // Takes one comma only, so that a second one right after it still yields its empty item.
        if (p < s.size() && s[p] == ',') {
            ++p;
            skipBlanks();
        }
    }
    return *this;
}

TStringList::SortedProperty& TStringList::SortedProperty::operator=(bool sorted) {
    // Sorts only when the list turns from unsorted to sorted, and keeps duplicates already
    // present. Switching off leaves the order as it is.
    if (sorted && !list->sorted_) list->Sort();
    list->sorted_ = sorted;
    return *this;
}
