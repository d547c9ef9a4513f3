#pragma once
// Properties: a small proxy member bound to its owner's getter and setter, so
// that the system's code reads `Edit1->Text = s`, `if (CheckBox1->Checked)`,
// and `Edit1->Text.get().Trim()` where a real value is needed.
//
// Declaring one inside a class (the getter may be virtual):
//     Property<AnsiString> Text = BindProperty<&TEdit::GetText, &TEdit::SetText>(this);
//     ReadOnlyProperty<int> Count = BindReadOnly<&TList::GetCount>(this);
// A property is bound to its object for life, so classes that hold one are
// neither copyable nor movable.
#include <type_traits>
#include <utility>

template <class T>
class Property {
public:
    using Getter = T (*)(const void*);
    using Setter = void (*)(void*, const T&);

    Property(void* self, Getter get, Setter set) : self_(self), get_(get), set_(set) {}
    Property(const Property&) = delete;

    T get() const { return get_(self_); }
    void set(const T& value) { set_(self_, value); }
    operator T() const { return get(); }

    // Copies the value, as `Edit1->Text = Edit2->Text` does.
    Property& operator=(const Property& other) { set(other.get()); return *this; }
    Property& operator=(const T& value) { set(value); return *this; }
    template <class U>
        requires(std::is_constructible_v<T, U> && !std::is_same_v<std::decay_t<U>, T> &&
                 !std::is_same_v<std::decay_t<U>, Property>)
    Property& operator=(U&& value) { set(T(std::forward<U>(value))); return *this; }

    template <class U> Property& operator+=(const U& v) { set(get() + v); return *this; }
    template <class U> Property& operator-=(const U& v) { set(get() - v); return *this; }
    Property& operator++() requires std::is_integral_v<T> { set(get() + 1); return *this; }
    Property& operator--() requires std::is_integral_v<T> { set(get() - 1); return *this; }
    T operator++(int) requires std::is_integral_v<T> { T old = get(); set(old + 1); return old; }
    T operator--(int) requires std::is_integral_v<T> { T old = get(); set(old - 1); return old; }

    // `Form->ActiveControl->Name` for properties that hold an object.
    T operator->() const requires std::is_pointer_v<T> { return get(); }

    // `Edit1->Text == "abc"`: compares the value, with no detour through
    // conversions that could make the call ambiguous.
    template <class U>
        requires(!std::is_same_v<std::decay_t<U>, Property> && requires(const T& t, const U& u) { t == u; })
    friend bool operator==(const Property& p, const U& v) { return p.get() == v; }

private:
    void* self_;
    Getter get_;
    Setter set_;
};

template <class T>
class ReadOnlyProperty {
public:
    using Getter = T (*)(const void*);
    ReadOnlyProperty(const void* self, Getter get) : self_(self), get_(get) {}
    ReadOnlyProperty(const ReadOnlyProperty&) = delete;
    ReadOnlyProperty& operator=(const ReadOnlyProperty&) = delete;

    T get() const { return get_(self_); }
    operator T() const { return get(); }
    T operator->() const requires std::is_pointer_v<T> { return get(); }
    template <class U>
        requires(!std::is_same_v<std::decay_t<U>, ReadOnlyProperty> && requires(const T& t, const U& u) { t == u; })
    friend bool operator==(const ReadOnlyProperty& p, const U& v) { return p.get() == v; }

private:
    const void* self_;
    Getter get_;
};

// `Components[i]`, `MDIChildren[i]`: an indexed read-only property.
template <class T>
class IndexedProperty {
public:
    using Getter = T (*)(const void*, int);
    IndexedProperty(const void* self, Getter get) : self_(self), get_(get) {}
    IndexedProperty(const IndexedProperty&) = delete;
    IndexedProperty& operator=(const IndexedProperty&) = delete;
    T operator[](int index) const { return get_(self_, index); }

private:
    const void* self_;
    Getter get_;
};

namespace Platform::Detail {
template <class M> struct GetterTraits;
template <class C, class R> struct GetterTraits<R (C::*)() const> {
    using Class = C;
    using Value = std::decay_t<R>;
};
template <class C, class R> struct GetterTraits<R (C::*)(int) const> {
    using Class = C;
    using Value = std::decay_t<R>;
};
}  // namespace Platform::Detail

template <auto Get, auto Set, class Self>
auto BindProperty(Self* self) {
    using Traits = Platform::Detail::GetterTraits<decltype(Get)>;
    using C = typename Traits::Class;
    using T = typename Traits::Value;
    return Property<T>(
        static_cast<C*>(self),
        [](const void* p) -> T { return (static_cast<const C*>(p)->*Get)(); },
        [](void* p, const T& v) { (static_cast<C*>(p)->*Set)(v); });
}

template <auto Get, class Self>
auto BindReadOnly(const Self* self) {
    using Traits = Platform::Detail::GetterTraits<decltype(Get)>;
    using C = typename Traits::Class;
    using T = typename Traits::Value;
    return ReadOnlyProperty<T>(static_cast<const C*>(self),
                               [](const void* p) -> T { return (static_cast<const C*>(p)->*Get)(); });
}

template <auto Get, class Self>
auto BindIndexed(const Self* self) {
    using Traits = Platform::Detail::GetterTraits<decltype(Get)>;
    using C = typename Traits::Class;
    using T = typename Traits::Value;
    return IndexedProperty<T>(static_cast<const C*>(self),
                              [](const void* p, int i) -> T { return (static_cast<const C*>(p)->*Get)(i); });
}
