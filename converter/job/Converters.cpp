// The table of converters.
#include "converter/job/Converters.h"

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

}  // namespace

ConverterTable& Converters() {
    static ConverterTable table = OwnConverters();
    return table;
}

void RestoreConverters() { Converters() = OwnConverters(); }
