#pragma once
// The code page of the current language and conversions between it and UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

// 1252 English, 932 Japanese, 950 traditional Chinese, 936 simplified Chinese.
int CurrentCodePage();
void SetCurrentCodePage(int codePage);

bool IsDoubleByteCodePage(int codePage);
bool IsLeadByte(int codePage, unsigned char byte);

// The longest start of `bytes` of at most `maxBytes` bytes that ends between
// two characters: a double-byte character that the cut would split is left
// out whole, and so is a lead byte that ends the text without its trail byte.
std::string_view CutAtCharacter(std::string_view bytes, std::size_t maxBytes, int codePage);
inline std::string_view CutAtCharacter(std::string_view bytes, std::size_t maxBytes) {
    return CutAtCharacter(bytes, maxBytes, CurrentCodePage());
}

// Bytes that do not convert are replaced, never dropped.
std::string ToUtf8(std::string_view bytes, int codePage);
std::string FromUtf8(std::string_view utf8, int codePage);
inline std::string ToUtf8(std::string_view bytes) { return ToUtf8(bytes, CurrentCodePage()); }
inline std::string FromUtf8(std::string_view utf8) { return FromUtf8(utf8, CurrentCodePage()); }

}  // namespace Platform
