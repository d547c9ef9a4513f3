// The source of every language library. Libraries differ only in the table
// data that the build generates for them and in the name of their export.
#include "messages/MessageTableExports.h"

#include "MessageTableData.inc"

#include <iterator>

static_assert(std::size(MessageTable) == kMessageRowCount);

extern "C" const char* const* WQ_LANGUAGE_EXPORT_NAME() { return MessageTable; }
