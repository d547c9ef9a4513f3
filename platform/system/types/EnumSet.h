/*
 * Keeps a set of enumerators as bits of one 32-bit word, so adding, removing and testing are
 * single mask operations. The shift operators change the set in place, while +, * and - work on
 * copies and return union, intersection and difference.
 */
#pragma once
// A small set of enumeration values, used the way the class library's sets
// are: `TShiftState() << ssShift`, `Shift.Contains(ssCtrl)`.
#include <cstdint>
#include <initializer_list>

template <class E>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> values) {
        for (E v : values) bits_ |= Bit(v);
    }

    constexpr EnumSet& operator<<(E v) { bits_ |= Bit(v); return *this; }
    constexpr EnumSet& operator>>(E v) { bits_ &= ~Bit(v); return *this; }
    constexpr bool Contains(E v) const { return (bits_ & Bit(v)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr void Clear() { bits_ = 0; }

    friend constexpr EnumSet operator+(EnumSet a, EnumSet b) { a.bits_ |= b.bits_; return a; }
    friend constexpr EnumSet operator*(EnumSet a, EnumSet b) { a.bits_ &= b.bits_; return a; }
    friend constexpr EnumSet operator-(EnumSet a, EnumSet b) { a.bits_ &= ~b.bits_; return a; }
    friend constexpr bool operator==(EnumSet a, EnumSet b) { return a.bits_ == b.bits_; }

private:
    // Enumerator 3 becomes mask 8. Values must lie in 0 to 31, as a larger shift is undefined.
    static constexpr std::uint32_t Bit(E v) { return std::uint32_t{1} << static_cast<unsigned>(v); }
    std::uint32_t bits_ = 0;
};
