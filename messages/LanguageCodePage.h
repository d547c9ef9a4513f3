#pragma once
// The code page in which a language mode's message texts are written: 1
// traditional Chinese 950, 2 simplified Chinese 936, 3 Japanese 932, any
// other value English 1252.
constexpr int CodePageOfLangMode(int langMode) {
    switch (langMode) {
    case 1: return 950;
    case 2: return 936;
    case 3: return 932;
    default: return 1252;
    }
}
