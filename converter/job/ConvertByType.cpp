/*
 * Runs one conversion chosen by a type name in the shared argument texts and gives back 1 for
 * success or 0. The texts are checked, the name is matched against a table, and the matching entry
 * of the converter table is called. The other two functions handle the job folder path: one checks
 * its length before a job, the other writes it to a text file after a successful one.
 */
#include "converter/entry/Console.h"
#include "converter/entry/ConverterState.h"
#include "converter/job/Converters.h"
#include "converter/job/ImportJob.h"
#include "converter/job/TypeKeys.h"

#include "platform/system/files/TextFiles.h"

#include <vector>

namespace {

constexpr const char* kReturnPathFile = "ReturnPath.Txt";

// The names ConvertByType knows, in the order it compares them.
enum class Target { Igi, Gcc, F04, Bar, LmObj, Ipc356, Fabmaster, UCam };
struct TargetName {
    const char* name;
    Target target;
};
constexpr TargetName kTargets[] = {
    {"Igi", Target::Igi},       {"Gcc", Target::Gcc},           {"F04", Target::F04},
    {"Bar", Target::Bar},       {"LM_OBJ", Target::LmObj},      {"IPC_D_356A", Target::Ipc356},
    {"FABMASTER_PARTS", Target::Fabmaster}, {"UCam", Target::UCam},
};

// The net offset is set before each netlist converter starts, because it is added to net numbers
// as they are read: with Gcc, net 5 becomes 6. Fabmaster takes neither path; its job folder must
// already be set in the form.
int RunTarget(Target target, const AnsiString& input, const AnsiString& output) {
    ConverterTable& converters = Converters();
    switch (target) {
    case Target::Igi:
        NetNumberOffset = 0;
        return converters.ConvertIpcNtd(input, output, kIpcNtdIgi);
    case Target::Gcc:
        NetNumberOffset = 1;
        return converters.ConvertIpcNtd(input, output, kIpcNtdGcCam);
    case Target::UCam:
        NetNumberOffset = 0;
        return converters.ConvertIpcNtd(input, output, kIpcNtdUCam);
    case Target::Ipc356:
        NetNumberOffset = 0;
        return converters.ConvertIpc356(input, output);
    case Target::Fabmaster: return converters.ConvertFabmasterParts();
    default: return 0;   // F04, Bar and LM_OBJ are not run from here
    }
}

}  // namespace

int ConvertByType() {
    std::vector<AnsiString> texts;
    // Empty texts close up, so the output is the last filled text, not a fixed one. With just two
    // texts, the second is both input and output.
    for (const AnsiString* text : {&ArgText1, &ArgText2, &ArgText3, &ArgText4})
        if (!text->IsEmpty()) texts.push_back(*text);
    if (texts.size() < 2) {
        ShowWarning("Argument Lenss Than Three", "Error");
        return 0;
    }
    const AnsiString& type = texts.front();
    const AnsiString& input = texts[1];
    const AnsiString& output = texts.back();
    if (type.Length() < 2) {
        ShowWarning("Input Type Undefined !! ", "Error");
        return 0;
    }
    if (output.Length() < 2) {
        ShowWarning("Output Path Not Specified !!", "Error");
        return 0;
    }
    const AnsiString upper = type.UpperCase();
    for (const TargetName& t : kTargets) {
        if (!(upper == AnsiString(t.name).UpperCase())) continue;
        // A converter's -1 is a failure, although its low byte is not 0.
        const int result = RunTarget(t.target, input, output);
        // The low byte must be set too: 256 counts as failure, 1 as success.
        return result > 0 && (result & 0xFF) != 0 ? 1 : 0;
    }
    ShowWarning("Type unknow !! ", "Error");
    return 0;
}

void WriteReturnPath() {
    if (ArgText5.IsEmpty() || ArgText4.IsEmpty()) return;
    ArgText5 = ArgText5.UpperCase();
    // Upper-casing first lets ".txt" match; a text without it gives way to the fixed name.
    if (ArgText5.Pos(".TXT") == 0) ArgText5 = kReturnPathFile;
    // Nothing in the system reads the file: one that cannot be written is skipped.
    Platform::TextWriter out;
    if (!out.Begin(ArgText5)) return;
    out.WriteLine(ArgText4.str());
    out.Commit();
}

// A path of exactly kArgTextMax characters still fits.
bool FitsReturnBuffer(const AnsiString& path) {
    if (path.Length() <= kArgTextMax) return true;
    ShowWarning("\nThe path is longer than " + AnsiString(kArgTextMax) + " characters:\n\n" + path, "Error Message");
    return false;
}
