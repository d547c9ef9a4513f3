// The user's tools behind the fixed items of the Tool menu: their list in
// the registry, the Customize dialog that edits them and the start of one.
#include "messages/MessageTables.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menus.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/types/SysErrors.h"
#include "station/shell/CustomTool.h"
#include "station/common/FileErrorBox.h"
#include "station/shell/Form1.h"
#include "station/common/MessageRows.h"

#include <memory>

namespace {

constexpr char kToolKey[] = "\\CustomTool";
constexpr char kTitleValue[] = "ToolTitle";
constexpr char kProgramValue[] = "ToolProgram";
// The title value that ends the list; no program value goes with it.
constexpr char kEndMark[] = "@@EndTool~~";

AnsiString ValueName(const char* prefix, int n) { return AnsiString(prefix) + AnsiString(n); }

}  // namespace

TMenuItem* TForm1::AddUserToolItem(const AnsiString& title, const AnsiString& program) {
    auto* item = new TMenuItem(this);
    item->Caption = title;
    item->Hint = program;
    item->OnClick = [this](TObject* s) { RunUserTool(s); };
    Tool1->Add(item);
    return item;
}

void TForm1::LoadSaveCustomTools(bool save) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    const AnsiString key = RegistryRoot + kToolKey;
    if (save) {
        // A failure ends the caller's save, which reports it.
        if (!registry.OpenKey(key, true)) throw ERegistryException("Cannot create the registry key " + key.str());
        int n = FixedToolItemCount;
        for (; n < Tool1->Count; ++n) {
            registry.WriteString(ValueName(kTitleValue, n), Tool1->Items[n]->Caption);
            registry.WriteString(ValueName(kProgramValue, n), Tool1->Items[n]->Hint);
        }
        registry.WriteString(ValueName(kTitleValue, n), kEndMark);
        return;
    }
    try {
        if (!registry.OpenKey(key, false)) return;
        for (int n = FixedToolItemCount;; ++n) {
            const AnsiString titleName = ValueName(kTitleValue, n);
            const AnsiString programName = ValueName(kProgramValue, n);
            if (!registry.ValueExists(titleName) || !registry.ValueExists(programName)) break;
            const AnsiString title = registry.ReadString(titleName);
            if (title == kEndMark) break;
            AddUserToolItem(title, registry.ReadString(programName));
        }
    } catch (const ERegistryException&) {
        // A value of another kind ends the list where it stands.
    }
}

void TForm1::RunUserTool(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    // The path is the program whole, blanks and "|" included.
    if (!RunProgram(item->Hint, std::vector<AnsiString>{})) ShowFileErrorBox(Handle, item->Hint);
}

void TForm1::Customize1Click(TObject*) {
    std::unique_ptr<TCustomTool> dialog(new TCustomTool(this));
    dialog->Caption = Customize1->Caption;
    dialog->ErrorCaption = MessageText(MessageRow::ErrorCaption);
    dialog->MessageCaption = MessageText(MessageRow::MessageCaption);
    while (Tool1->Count > FixedToolItemCount) {
        TMenuItem* item = Tool1->Items[FixedToolItemCount];
        dialog->AddRow(item->Caption, item->Hint);
        Tool1->Delete(FixedToolItemCount);
        delete item;
    }
    dialog->ShowModal();
    TListItems* rows = dialog->ListView1->Items;
    for (int i = 0; i < rows->Count; ++i) {
        TListItem* row = rows->Item[i];
        AddUserToolItem(row->Caption, row->SubItems->Count > 0 ? AnsiString(row->SubItems->Strings[0]) : AnsiString());
    }
}
