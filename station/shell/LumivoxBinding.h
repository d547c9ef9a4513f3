#pragma once
// The station's binding of the about library, loaded by its file name: the
// About box's export takes five texts (the box's caption, the title, the
// version, the company and the data folder), the header's export the time in
// milliseconds it stays up. Both use the C calling convention.
extern "C" {
using AboutBoxFunction = void (*)(const char* caption, const char* title, const char* version, const char* company,
                                  const char* note);
using AboutHeaderFunction = void (*)(int ms);
}

inline constexpr char kLumivoxLibrary[] = "Lumivox.DLL";
inline constexpr char kAboutBoxExport[] = "ShowDAboutQZForm";
inline constexpr char kAboutHeaderExport[] = "ShowAboutQrnXHeader";
