#pragma once
// The filter text of the file dialogs: description and pattern pairs separated
// by "|", several patterns of one entry by ";":
//   "Pack Data (*.cab,*.arj,*.a01)|*.cab;*.arj;*.a01|All|*.*"
#include "platform/system/AnsiString.h"

#include <vector>

namespace Platform::Dialogs {

struct FileFilterEntry {
    AnsiString description;
    std::vector<AnsiString> patterns;
};

// A description without patterns (an odd count of parts) gets "*".
std::vector<FileFilterEntry> ParseFileFilter(const AnsiString& filter);

// The extension that a typed name without one gets: DefaultExt without a
// leading ".". Names that have an extension stay as they are.
AnsiString WithDefaultExt(const AnsiString& fileName, const AnsiString& defaultExt);

}  // namespace Platform::Dialogs
