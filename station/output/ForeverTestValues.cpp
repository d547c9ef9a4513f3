// The test voltage and resistances of the FOREVER head, as the dedicated
// options dialog stored them.
#include "platform/system/registry/Registry.h"
#include "station/output/ForeverData.h"
#include "station/output/TPForm.h"

#include <exception>

namespace ForeverData {
namespace {

constexpr char kDedicateKey[] = "SOFTWARE\\Corvane\\WQZ730\\Dedicate";

struct StoredValue {
    const char* name;
    const char* missing;
    int ForeverFile::TestValues::*field;
};

constexpr StoredValue kStoredValues[] = {
    {"Volt", "250", &ForeverFile::TestValues::volt},
    {"Imped", "1000000", &ForeverFile::TestValues::closeResistance},
    {"OpenImped", "25", &ForeverFile::TestValues::openResistance},
};

// The stored text, or `missing` when the key or the value is not there or
// holds no text.
AnsiString StoredText(TRegistry& registry, bool opened, const StoredValue& value) {
    if (!opened) return value.missing;
    try {
        if (registry.ValueExists(value.name)) return registry.ReadString(value.name);
    } catch (const std::exception&) {
    }
    return value.missing;
}

}  // namespace

ForeverFile::TestValues TestValuesOf(int formatIndex) {
    ForeverFile::TestValues values;
    if (formatIndex != Format2) return values;
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    bool opened = false;
    try {
        opened = registry.OpenKeyReadOnly(kDedicateKey);
    } catch (const std::exception&) {
    }
    for (const StoredValue& value : kStoredValues)
        values.*value.field = LeadingNumber(ExpandValueSuffix(StoredText(registry, opened, value)));
    return values;
}

}  // namespace ForeverData
