#include "platform/testing/LibraryStandIn.h"

#include "platform/system/program/DynLoad.h"

#include <utility>

namespace Platform::Testing {

LibraryStandIn::LibraryStandIn(std::string windowsName, const std::string& standInName)
    : windowsName_(std::move(windowsName)) {
    replaced_ = Detail::SetLibraryStandIn(windowsName_, standInName);
}

LibraryStandIn::~LibraryStandIn() { Detail::SetLibraryStandIn(windowsName_, replaced_); }

}  // namespace Platform::Testing
