#pragma once
// Where the BOM window keeps its settings, and its conversion settings record
// as stored there whole.
#include <cstddef>
#include <cstdint>

namespace QzRdCad {
// Left (or top) and width (or height) kept on a screen of that size: a
// negative start becomes 0; a window past the far edge is narrowed to the
// screen when wider and moved back to end there.
void KeepOnScreen(int& start, int& size, int screen);
}  // namespace QzRdCad

inline constexpr char kBomSettingsKey[] = "SoftWare\\Corvane\\ReadCad\\Bom Dada";

struct BomSetParameter {
    std::int32_t PartsField;
    std::int32_t ContentsField;
    std::uint8_t CaseDistinct;
    std::uint8_t DeleteOriginal;
    std::uint8_t FullName;
    std::uint8_t UseFileTransform;   // written as 0
};
static_assert(sizeof(BomSetParameter) == 12);
static_assert(offsetof(BomSetParameter, PartsField) == 0);
static_assert(offsetof(BomSetParameter, ContentsField) == 4);
static_assert(offsetof(BomSetParameter, CaseDistinct) == 8);
static_assert(offsetof(BomSetParameter, DeleteOriginal) == 9);
static_assert(offsetof(BomSetParameter, FullName) == 10);
static_assert(offsetof(BomSetParameter, UseFileTransform) == 11);
