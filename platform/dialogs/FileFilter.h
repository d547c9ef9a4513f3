#pragma once
// The filter text of the file dialogs: description and pattern pairs separated
// by "|", several patterns of one entry by ";":
//   "Pack Data (*.cab,*.arj,*.a01)|*.cab;*.arj;*.a01|All|*.*"
#include "platform/system/text/AnsiString.h"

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

// The extension a save dialog gives a typed name without one, as the system's
// dialog does: with a default extension set, that of the first pattern of the
// chosen filter entry (filterIndex from 1; the first entry when out of
// range), or the default extension itself when that pattern has none or a
// wildcard ("*.*"). Without a default extension, none.
AnsiString SaveExtension(const AnsiString& filter, int filterIndex, const AnsiString& defaultExt);

}  // namespace Platform::Dialogs
