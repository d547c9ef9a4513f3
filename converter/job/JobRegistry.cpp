// What the job keeps in the registry: the last input file under its own
// key, and the main program's data folder, read only.
#include "converter/job/ImportJob.h"

#include "platform/dialogs/FileDialogs.h"
#include "platform/system/registry/Registry.h"

namespace {
constexpr const char* kTranslationKey = "SoftWare\\Corvane\\WQZQRN\\Translation";
constexpr const char* kBasicKey = "SOFTWARE\\Corvane\\WQZQRN\\Basic";
}  // namespace

AnsiString RecallDialogValues(TOpenDialog* dialog) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    // A value of another type than the job writes counts as absent.
    try {
        if (registry.OpenKey(kTranslationKey, true) && registry.ValueExists("FilterIndex")) {
            dialog->FilterIndex = registry.ReadInteger("FilterIndex");
            dialog->InitialDir = registry.ReadString("OpenFilePath");
            dialog->FileName = registry.ReadString("OpenFileName");
        }
    } catch (const ERegistryException&) {
    }
    return dialog->InitialDir;
}

void RememberDialogValues(const TOpenDialog* dialog, const AnsiString& initialFolder) {
    TRegistry registry;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    // Not remembering the file is no reason to stop the job.
    try {
        if (!registry.OpenKey(kTranslationKey, true)) return;
        registry.WriteInteger("FilterIndex", dialog->FilterIndex);
        registry.WriteString("OpenFilePath", initialFolder);
        registry.WriteString("OpenFileName", dialog->FileName);
    } catch (const ERegistryException&) {
    }
}

AnsiString ReadMervelPcbDir() {
    TRegistry registry(KEY_READ);
    registry.RootKey = HKEY_LOCAL_MACHINE;
    try {
        if (registry.OpenKeyReadOnly(kBasicKey) && registry.ValueExists("MervelPcbDir"))
            return registry.ReadString("MervelPcbDir");
    } catch (const ERegistryException&) {
    }
    return {};
}
