// The table of converters, and the converters whose formats this library
// does not read yet: they say so and fail, so that the job ends with nothing
// converted.
#include "converter/job/Converters.h"

#include "converter/entry/Console.h"
#include "converter/entry/MainForm.h"

namespace {

ConverterTable OwnConverters() {
    return ConverterTable{
        ResetLmObjState,
        ConvertLmObj,
        ConvertIpcNtd,
        ConvertIpc356,
        [] { return MainForm ? MainForm->ConvertFabmasterParts() : 0; },
    };
}

int NotReadYet(const char* format) {
    ShowWarning(AnsiString(format) + " cannot be converted by this version.", "Error");
    return 0;
}

}  // namespace

ConverterTable& Converters() {
    static ConverterTable table = OwnConverters();
    return table;
}

void RestoreConverters() { Converters() = OwnConverters(); }

int TMainForm::ConvertFabmasterParts() { return NotReadYet("Fabmaster Parts Data"); }
