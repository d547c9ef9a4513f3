// The main window's settings in the registry: loaded once as the window is
// first shown, saved at every board load and when the window closes. Loading
// opens no key that is missing and changes nothing that is not stored; a
// value of another kind is passed over. A save is written as one change of
// the registry file: when it cannot be written nothing of it is kept, it
// says so once, and the close or the board load goes on.
#include "station/shell/Form1.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Memo.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PageControl.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/registry/RegistryStore.h"
#include "platform/system/text/StringList.h"
#include "platform/system/types/SysErrors.h"
#include "platform/system/text/SysText.h"
#include "station/repair/KeyInForm.h"
#include "station/common/MessageRows.h"
#include "station/shell/ParaForm.h"
#include "station/shell/SettingsMap.h"

#include <algorithm>

namespace {

using Settings::Kind;
using Settings::Row;

// A panel size stored as 0 or less would leave no panel to drag back.
constexpr int kSmallestPanelSize = 3;
// The key-in note lists keep at most this many lines.
constexpr int kMostNoteItems = 257;

Settings::Forms SettingForms(TForm1* main) { return {main, ParaForm, KeyInForm}; }

bool OwnerExists(const Row& row, const Settings::Forms& forms) {
    switch (row.owner) {
    case Settings::Owner::Main: return forms.main != nullptr;
    case Settings::Owner::Para: return forms.para != nullptr;
    case Settings::Owner::KeyIn: return forms.keyIn != nullptr;
    }
    return false;
}

// The settings registry: every key by its full path under HKEY_LOCAL_MACHINE.
class SettingsRegistry {
public:
    explicit SettingsRegistry(const AnsiString& root) : root_(root) { registry_.RootKey = HKEY_LOCAL_MACHINE; }

    // Loading: false when the key does not exist (nothing of it is read).
    bool OpenExisting(const char* key) { return registry_.OpenKey(root_ + key, false); }

    // Saving: the key is made when missing; a key that cannot be made ends
    // the save as a failed write does.
    void OpenForWriting(const char* key) {
        if (registry_.OpenKey(root_ + key, true)) return;
        std::string why = "Cannot create the registry key " + (root_ + key).str();
        if (const std::string problem = Platform::RegistryProblem(); !problem.empty()) why += ": " + problem;
        throw ERegistryException(why);
    }

    // A value read only when it exists with the kind asked for.
    bool ReadNumber(const AnsiString& name, int& value) {
        if (!registry_.ValueExists(name)) return false;
        try {
            value = registry_.ReadInteger(name);
            return true;
        } catch (const ERegistryException&) {
            return false;
        }
    }

    bool ReadText(const AnsiString& name, AnsiString& value) {
        if (!registry_.ValueExists(name)) return false;
        try {
            value = registry_.ReadString(name);
            return true;
        } catch (const ERegistryException&) {
            return false;
        }
    }

    void WriteNumber(const AnsiString& name, int value) { registry_.WriteInteger(name, value); }
    void WriteText(const AnsiString& name, const AnsiString& value) { registry_.WriteString(name, value); }

private:
    AnsiString root_;
    TRegistry registry_;
};

void LoadRow(SettingsRegistry& registry, const Row& row, const Settings::Slot& slot) {
    if (row.kind == Kind::Text) {
        AnsiString text;
        if (slot.setText && registry.ReadText(row.value, text)) slot.setText(text);
        return;
    }
    int number = 0;
    if (!slot.setNumber || !registry.ReadNumber(row.value, number)) return;
    slot.setNumber(row.kind == Kind::Bool ? (number != 0 ? 1 : 0) : number);
}

void SaveRow(SettingsRegistry& registry, const Row& row, const Settings::Slot& slot) {
    if (slot.written && !slot.written()) return;
    if (row.kind == Kind::Text) {
        if (slot.getText) registry.WriteText(row.value, slot.getText());
    } else if (slot.getNumber) {
        registry.WriteNumber(row.value, slot.getNumber());
    }
}

// Walks the rows key by key: each key is opened once, in the rows' order.
// `onKeyDone` runs after the rows of a key were loaded.
template <class OnKeyDone>
void LoadRows(SettingsRegistry& registry, std::span<const Row> rows, const Settings::Forms& forms, OnKeyDone onKeyDone) {
    for (std::size_t i = 0; i < rows.size();) {
        const char* key = rows[i].key;
        std::size_t end = i;
        while (end < rows.size() && AnsiString(rows[end].key) == key) ++end;
        if (registry.OpenExisting(key)) {
            for (; i < end; ++i)
                if (OwnerExists(rows[i], forms)) LoadRow(registry, rows[i], rows[i].slot(forms));
        }
        i = end;
        onKeyDone(key);
    }
}

void SaveRows(SettingsRegistry& registry, std::span<const Row> rows, const Settings::Forms& forms) {
    const char* openKey = nullptr;
    for (const Row& row : rows) {
        if (!openKey || AnsiString(openKey) != row.key) {
            registry.OpenForWriting(row.key);
            openKey = row.key;
        }
        if (OwnerExists(row, forms)) SaveRow(registry, row, row.slot(forms));
    }
}

// OpenItem0.. up to the stored count, at most kMostNoteItems, missing ones passed over.
void LoadNoteItems(SettingsRegistry& registry, const char* countName, const char* itemName, TMemo* memo) {
    int count = 0;
    if (!registry.ReadNumber(countName, count) || count <= 0) return;
    memo->Lines->Clear();
    const int last = std::min(count, kMostNoteItems) - 1;
    for (int n = 0; n <= last; ++n) {
        AnsiString line;
        if (registry.ReadText(itemName + IntToStr(n), line)) memo->Lines->Add(line);
    }
}

void SaveNoteItems(SettingsRegistry& registry, const char* countName, const char* itemName, const TMemo* memo) {
    const int count = memo->Lines->Count;
    registry.WriteNumber(countName, count);
    for (int n = 0; n < count; ++n) registry.WriteText(itemName + IntToStr(n), (*memo->Lines)[n]);
}

void ReportSettingsNotSaved(HWND owner, const ERegistryException& failure) {
    const AnsiString text = AnsiString("The settings were not saved.\n") + AnsiString(failure.Message());
    MessageBox(owner, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

void TForm1::LoadSaveSettings(bool save) {
    const Settings::Forms forms = SettingForms(this);
    if (save) {
        try {
            Platform::Registry::Batch batch;
            {
                SettingsRegistry registry(RegistryRoot);
                registry.OpenForWriting("");
                SaveRows(registry, Settings::MainRows(), forms);
            }
            LoadSaveToolSettings(true);
            LoadSaveCustomTools(true);
            if (batch.Commit() != ERROR_SUCCESS) throw ERegistryException(Platform::RegistryProblem());
        } catch (const ERegistryException& failure) {
            ReportSettingsNotSaved(Handle, failure);
        }
        return;
    }

    {
        SettingsRegistry registry(RegistryRoot);
        if (registry.OpenExisting("")) {
            ProgramFolder = GetProgramFolder();
            // Other programs find the station through these two; a registry
            // that cannot be written leaves them for the next start.
            try {
                AnsiString stored;
                if (!registry.ReadText("Version", stored) || stored != VersionText)
                    registry.WriteText("Version", VersionText);
                if (!registry.ReadText("InstallDir", stored) || stored != ProgramFolder)
                    registry.WriteText("InstallDir", ProgramFolder);
            } catch (const ERegistryException&) {
            }
        }
        LoadRows(registry, Settings::MainRows(), forms, [this](const char* key) {
            if (AnsiString(key) != Settings::kBasicKey) return;
            if (PanelBar1->Width < 1) PanelBar1->Width = kSmallestPanelSize;
            if (Panel4->Height < 1) Panel4->Height = kSmallestPanelSize;
            if (Panel2->Height < 1) Panel2->Height = kSmallestPanelSize;
            if (ReopenNext > 0 || ReopenNext2 > 0) ReopenFile1->Enabled = true;
            if (ReopenNext > 0 && ReopenNext2 > 0) N4->Visible = true;
        });
    }
    // One of the three layouts, the picture's winning over the others.
    if (ShowImage3->Checked) {
        ShowLayerName3->Checked = false;
        ShowKeyinNote3->Checked = false;
    } else if (ShowLayerName3->Checked && ShowKeyinNote3->Checked) {
        ShowKeyinNote3->Checked = false;
    }
    if (!ShowImage3->Checked && !ShowLayerName3->Checked && !ShowKeyinNote3->Checked) ShowImage3->Checked = true;

    LoadSaveToolSettings(false);
    LoadSaveCustomTools(false);
}

void TForm1::LoadSaveToolSettings(bool save) {
    const Settings::Forms forms = SettingForms(this);
    TColorDialog* colours = ParaForm ? ParaForm->ColorDialog1 : nullptr;
    SettingsRegistry registry(RegistryRoot);
    if (save) {
        registry.OpenForWriting(Settings::kParaSetupKey);
        if (colours)
            for (int n = 0; n < colours->CustomColors->Count; ++n)
                registry.WriteText("Color" + IntToStr(n), (*colours->CustomColors)[n]);
        for (int n = 0; n < LayerColorCount; ++n) registry.WriteNumber("PColor" + IntToStr(n), LayerColors[n]);
        SaveRows(registry, Settings::ToolRows(), forms);
        // Lists never loaded in this run are never written over the stored ones.
        if (ParaForm && ParaForm->KeyInListsTouched()) {
            registry.OpenForWriting(Settings::kKeyInNoteKey);
            SaveNoteItems(registry, "OpenItemCount", "OpenItem", ParaForm->OpenItemMemo);
            SaveNoteItems(registry, "ShortItemCount", "ShortItem", ParaForm->ShortItemMemo);
            registry.WriteNumber("AutoCreateNote", ParaForm->AutoCreateNoteCheckBox->Checked ? 1 : 0);
        }
        return;
    }

    if (!registry.OpenExisting(Settings::kParaSetupKey)) return;
    AnsiString colour;
    for (int n = 0; colours && registry.ReadText("Color" + IntToStr(n), colour); ++n)
        colours->CustomColors->Add(colour);
    for (int n = 0; n < LayerColorCount; ++n) {
        int value = 0;
        if (registry.ReadNumber("PColor" + IntToStr(n), value)) LayerColors[n] = value;
    }
    LoadRows(registry, Settings::ToolRows(), forms, [](const char*) {});
    if (ParaForm && registry.OpenExisting(Settings::kKeyInNoteKey)) {
        LoadNoteItems(registry, "OpenItemCount", "OpenItem", ParaForm->OpenItemMemo);
        LoadNoteItems(registry, "ShortItemCount", "ShortItem", ParaForm->ShortItemMemo);
        int autoCreate = 0;
        if (registry.ReadNumber("AutoCreateNote", autoCreate)) ParaForm->AutoCreateNoteCheckBox->Checked = autoCreate != 0;
    }
}
