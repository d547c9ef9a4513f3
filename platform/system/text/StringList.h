#pragma once
// The class library's string list: 0-based, compared without regard to case,
// optionally kept sorted, with "name=value" lines, comma text and files whose
// lines end in CR LF. A bad index throws EStringListError.
#include "platform/system/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    int Add(const AnsiString& s);
    int AddObject(const AnsiString& s, void* object);
    void Insert(int index, const AnsiString& s);   // not on a sorted list
    void InsertObject(int index, const AnsiString& s, void* object);
    void Delete(int index);
    // The item (text and object) goes to newIndex; not on a sorted list.
    void Move(int curIndex, int newIndex);
    void Exchange(int index1, int index2);
    // Texts and objects of the source replace this list's.
    void Assign(const TStringList* source);
    void AddStrings(const TStringList* source);
    int IndexOfObject(const void* object) const;   // -1 when absent
    void Clear();
    void Sort();
    // Sorted lists only: true when s is present; index is its position or where it would go.
    bool Find(const AnsiString& s, int& index) const;
    int IndexOf(const AnsiString& s) const;          // -1 when absent
    int IndexOfName(const AnsiString& name) const;   // -1 when absent

    // Lines end in CR LF or LF (or a lone CR); the file is written with CR LF,
    // whole or not at all. Failures throw EFOpenError and EFCreateError. A
    // list file is small: one above kListFileLimit bytes is refused unread.
    static constexpr std::size_t kListFileLimit = 4 * 1024 * 1024;
    void LoadFromFile(const AnsiString& fileName);
    void SaveToFile(const AnsiString& fileName) const;

    // One item's text through a list that may be changed. Reading it tells
    // no one; writing it tells the list's listener once the text is in place.
    class StringRef {
    public:
        operator const AnsiString&() const { return get(); }
        const AnsiString& get() const { return list_->At(index_).text; }
        StringRef& operator=(const AnsiString& text) {
            list_->SetText(index_, text);
            return *this;
        }
        StringRef& operator=(const StringRef& other) { return *this = AnsiString(other.get()); }
        StringRef& operator+=(const AnsiString& text) { return *this = get() + text; }

        // The text's reading members, so that list[i].Trim() reads as on the
        // text itself. Changing the text goes through assignment.
        const char* c_str() const { return get().c_str(); }
        const std::string& str() const { return get().str(); }
        int Length() const { return get().Length(); }
        bool IsEmpty() const { return get().IsEmpty(); }
        char operator[](int i) const { return get()[i]; }
        AnsiString SubString(int index, int count) const { return get().SubString(index, count); }
        int Pos(const AnsiString& sub) const { return get().Pos(sub); }
        AnsiString UpperCase() const { return get().UpperCase(); }
        AnsiString LowerCase() const { return get().LowerCase(); }
        AnsiString Trim() const { return get().Trim(); }
        AnsiString TrimLeft() const { return get().TrimLeft(); }
        AnsiString TrimRight() const { return get().TrimRight(); }
        int ToInt() const { return get().ToInt(); }
        int ToIntDef(int def) const { return get().ToIntDef(def); }
        double ToDouble() const { return get().ToDouble(); }
        int AnsiCompare(const AnsiString& o) const { return get().AnsiCompare(o); }
        int AnsiCompareIC(const AnsiString& o) const { return get().AnsiCompareIC(o); }

        friend bool operator==(const StringRef& a, const AnsiString& b) { return a.get() == b; }
        friend bool operator==(const StringRef& a, const char* b) { return a.get() == b; }
        friend AnsiString operator+(const StringRef& a, const AnsiString& b) { return a.get() + b; }
        friend AnsiString operator+(const StringRef& a, const char* b) { return a.get() + b; }
        friend AnsiString operator+(const char* a, const StringRef& b) { return a + b.get(); }
        friend AnsiString operator+(const AnsiString& a, const StringRef& b) { return a + b.get(); }

    private:
        friend class TStringList;
        StringRef(TStringList* list, int index) : list_(list), index_(index) { list->At(index); }
        TStringList* list_;
        int index_;
    };

    StringRef operator[](int index) { return StringRef(this, index); }
    const AnsiString& operator[](int index) const { return At(index).text; }

    struct CountProperty {
        const TStringList* list;
        operator int() const { return static_cast<int>(list->items_.size()); }
    };
    struct StringsProperty {
        TStringList* list;
        StringRef operator[](int index) const { return (*list)[index]; }
    };
    struct ObjectsProperty {
        TStringList* list;
        void*& operator[](int index) const { return list->At(index).object; }
    };
    struct NamesProperty {
        const TStringList* list;
        AnsiString operator[](int index) const;
    };
    struct ValueRef {
        TStringList* list;
        AnsiString name;
        operator AnsiString() const { return get(); }
        AnsiString get() const;
        // An empty value removes the line.
        ValueRef& operator=(const AnsiString& value);
    };
    struct ValuesProperty {
        TStringList* list;
        ValueRef operator[](const AnsiString& name) const { return ValueRef{list, name}; }
    };
    struct TextProperty {
        TStringList* list;
        operator AnsiString() const { return get(); }
        AnsiString get() const;
        TextProperty& operator=(const AnsiString& text);
    };
    struct CommaTextProperty {
        TStringList* list;
        operator AnsiString() const { return get(); }
        AnsiString get() const;
        CommaTextProperty& operator=(const AnsiString& text);
    };
    struct SortedProperty {
        TStringList* list;
        operator bool() const { return list->sorted_; }
        bool get() const { return list->sorted_; }
        SortedProperty& operator=(bool sorted);
    };

    CountProperty Count{this};
    StringsProperty Strings{this};
    ObjectsProperty Objects{this};
    NamesProperty Names{this};
    ValuesProperty Values{this};
    TextProperty Text{this};
    CommaTextProperty CommaText{this};
    SortedProperty Sorted{this};
    TDuplicates Duplicates = dupIgnore;

    // --- For the layer: a control that shows the list ---
    // Hears every change once it is made: an item inserted or deleted at
    // index, moved from index to other, a text written at index, or anything
    // else (reset). Reading never tells.
    enum class Change { Inserted, Deleted, Moved, Text, Reset };
    using Listener = std::function<void(Change change, int index, int other)>;
    void SetListener(Listener listener) { listener_ = std::move(listener); }
    // A number the showing control keeps with each item (a check box's state):
    // it moves with its item and a new item starts with 0.
    std::uint32_t ItemState(int index) const { return At(index).state; }
    void SetItemState(int index, std::uint32_t state) { At(index).state = state; }

private:
    struct Item {
        AnsiString text;
        void* object = nullptr;
        std::uint32_t state = 0;
    };
    Item& At(int index);
    const Item& At(int index) const;
    void InsertItem(int index, const AnsiString& s, void* object);
    void SetText(int index, const AnsiString& text);
    void Notify(Change change, int index = -1, int other = -1) const {
        if (listener_) listener_(change, index, other);
    }

    std::vector<Item> items_;
    bool sorted_ = false;
    Listener listener_;
};
