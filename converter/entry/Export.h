#pragma once
// The library's one export. Each argument is a caller-owned buffer of
// kArgTextSize bytes holding a NUL-terminated text; on result 1 the fourth
// receives the chosen input file and the fifth the job folder, on any other
// result both are emptied. Result: 1 a conversion finished, 0 the open
// dialog was cancelled, -1 nothing was converted (also for a text with no
// end within its buffer).
#include <cstdint>

extern "C" [[gnu::visibility("default")]] std::int32_t LmExt2Qrn(char* first, char* second, char* third, char* fourth,
                                                                 char* fifth);
