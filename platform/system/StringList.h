#pragma once
// The class library's string list: 0-based, compared without regard to case,
// optionally kept sorted, with "name=value" lines, comma text and files whose
// lines end in CR LF. A bad index throws EStringListError.
#include "platform/system/AnsiString.h"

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
    // whole or not at all. Failures throw EFOpenError and EFCreateError.
    void LoadFromFile(const AnsiString& fileName);
    void SaveToFile(const AnsiString& fileName) const;

    AnsiString& operator[](int index) { return TextForChange(index); }
    const AnsiString& operator[](int index) const { return At(index).text; }

    struct CountProperty {
        const TStringList* list;
        operator int() const { return static_cast<int>(list->items_.size()); }
    };
    struct StringsProperty {
        TStringList* list;
        AnsiString& operator[](int index) const { return list->TextForChange(index); }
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
    // Hears every change: an item inserted or deleted at index, moved from
    // index to other, a text that may change at index (before it is written),
    // or anything else (reset).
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
    AnsiString& TextForChange(int index);
    void Notify(Change change, int index = -1, int other = -1) const {
        if (listener_) listener_(change, index, other);
    }

    std::vector<Item> items_;
    bool sorted_ = false;
    Listener listener_;
};
