// The readers still to come: each reads nothing and returns 0, so that its
// conversion is reported as failed. A reader's own file replaces its line.
#include "cadreader/import/CadReaders.h"

namespace QzRdCad {

int ReadFabmasterNails(const AnsiString&, const AnsiString&) { return 0; }
int ReadFabmasterParts(const AnsiString&, const AnsiString&) { return 0; }
int ReadCadence(const AnsiString&, const AnsiString&) { return 0; }

}  // namespace QzRdCad
