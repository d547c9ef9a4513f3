#pragma once
// The one export of each language library: the address of its table of
// kMessageRowCount NUL-terminated texts. The table is read-only and lives as
// long as the library; callers never change or free it.

constexpr int kMessageRowCount = 1280;

#define WQ_LANGUAGE_EXPORT [[gnu::visibility("default")]]

extern "C" {
WQ_LANGUAGE_EXPORT const char* const* GetLanguageAddressEng();
WQ_LANGUAGE_EXPORT const char* const* GetLanguageAddressJpn();
WQ_LANGUAGE_EXPORT const char* const* GetLanguageAddressChT();
WQ_LANGUAGE_EXPORT const char* const* GetLanguageAddressChS();
}
