#pragma once
// The registry file: plain text, one section per key and one line per value.
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Corvane\WQZQRN]
//   "LangMode"=dword:00000003
//   "Version"=sz:"2.4.0.5"
//   "GridFontSet"=binary:0c000000...
//   "Other"=type(7):4100
//
// In names and texts, control bytes, bytes from 0x7F up and the characters
// % " \ [ ] are written as %HH, so any byte sequence survives the trip.
#include "platform/system/registry/RegistryTree.h"

#include <string>
#include <string_view>

namespace Platform::Registry {

std::string WriteRegistryText(const Key& root);

// Fills root from the text. On a fault returns false with the line number
// and reason in error; root is then left empty.
bool ReadRegistryText(std::string_view text, Key& root, std::string* error);

}  // namespace Platform::Registry
