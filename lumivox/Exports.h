#pragma once
// The library's exports, with C linkage.
//   ShowDAboutQZForm: the About box, modal, with the caller's five texts: the
//     box's caption, the program's title, its version, the company and a
//     line of the caller's choice (the station's data folder).
//   ShowAboutQrnXHeader: the program's title and version in a borderless
//     header over the main window, taking no activation; it closes itself
//     after `ms` milliseconds of the layer's clock. Unloading the library
//     closes a header still up.
// Neither lets an exception out.
extern "C" {
[[gnu::visibility("default")]] void ShowDAboutQZForm(const char* caption, const char* title, const char* version,
                                                      const char* company, const char* note);
[[gnu::visibility("default")]] void ShowAboutQrnXHeader(int ms);
}
