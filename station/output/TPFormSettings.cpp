// The options dialog's settings in the registry: the choices of the last
// confirmed run come back when the dialog is shown.
#include "station/output/TPForm.h"

#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/types/SysErrors.h"

#include <exception>
#include <utility>

namespace {

constexpr char kDedicateKey[] = "SOFTWARE\\Corvane\\WQZ730\\Dedicate";
constexpr char kSide[] = "Side";
constexpr char kForeverFileName[] = "ForeverFileName";

// Reads a stored value into its control; a value the key lacks, or holds
// with another type or out of range, is stored from the control instead.
template <class Read, class Store>
void ReadOrStore(TRegistry& registry, const char* name, Read read, Store store) {
    if (registry.ValueExists(name)) {
        try {
            read();
            return;
        } catch (const ERegistryException&) {
        }
    }
    store();
}

// Reads a stored value into its control when the key has a readable one.
template <class Read>
void ReadWhenPresent(TRegistry& registry, const char* name, Read read) {
    if (!registry.ValueExists(name)) return;
    try {
        read();
    } catch (const ERegistryException&) {
    }
}

}  // namespace

void TTPForm::LoadSaveSettings(bool load) {
    // A list takes its text without running its change; the start channel
    // box runs its own, as for any change of its text.
    const std::pair<const char*, TControl*> texts[] = {
        {"Company", ComboBox1}, {"Format", ComboBox3}, {"PinCode", ComboBox2},     {"TCR", Edit3},
        {"Volt", ComboBox4},    {"Imped", ComboBox5},  {"OpenImped", ComboBox6}, {"StartChnbNo", StartChnbNo},
    };
    const std::pair<const char*, TCheckBox*> flags[] = {{"AutoView", AutoView1}, {"FilledEmpty", FilledEmptyBox}};
    const std::pair<const char*, TCheckBox*> foreverFlags[] = {
        {"ForeverCheck", ForeverCheckBox},
        {"MirrorCheck", MirrorCheckBox},
        {"UseDefFileCheck", UseDefFileCheckBox},
        {"GenAllPointCheck", GenAllPointCheckBox},
    };

    try {
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        if (!registry.OpenKey(kDedicateKey, true)) return;
        if (!load) {
            registry.WriteInteger(kSide, SideGroup->ItemIndex);
            for (const auto& [name, control] : texts) registry.WriteString(name, control->Text);
            for (const auto& [name, box] : flags) registry.WriteBool(name, box->Checked);
            registry.WriteString(kForeverFileName, FileNameEdit->Hint);
            for (const auto& [name, box] : foreverFlags) registry.WriteBool(name, box->Checked);
            return;
        }

        ReadOrStore(
            registry, kSide,
            [&] {
                const int side = registry.ReadInteger(kSide);
                if (side < 0 || side >= SideGroup->Items->Count) throw ERegistryException("side out of range");
                SideGroup->ItemIndex = side;
            },
            [&] { registry.WriteInteger(kSide, SideGroup->ItemIndex); });
        // The bindings are copied into the lambdas by name: clang before 16
        // cannot capture a structured binding.
        for (const auto& [name, control] : texts) {
            ReadOrStore(
                registry, name,
                [&, name = name, control = control] {
                    const AnsiString text = registry.ReadString(name);
                    if (auto* list = dynamic_cast<TComboBox*>(control)) PutListText(list, text);
                    else control->Text = text;
                },
                [&, name = name, control = control] { registry.WriteString(name, control->Text); });
        }
        Edit3->Hint = Edit3->Text;
        for (const auto& [name, box] : flags)
            ReadOrStore(registry, name, [&, name = name, box = box] { box->Checked = registry.ReadBool(name); },
                        [&, name = name, box = box] { registry.WriteBool(name, box->Checked); });

        ReadWhenPresent(registry, kForeverFileName,
                        [&] { FileNameEdit->Hint = registry.ReadString(kForeverFileName); });
        for (const auto& [name, box] : foreverFlags)
            ReadWhenPresent(registry, name, [&, name = name, box = box] { box->Checked = registry.ReadBool(name); });
    } catch (const std::exception&) {
        // A key that cannot be read or written leaves the dialog as it was
        // filled; the run goes on without stored settings.
    }
}
