// One row per command: the name given on station_driver's command line and
// the board-window handler it calls, as the command's menu item would.
#include "tests/driver/DriverCommands.h"

#include "platform/forms/Menus.h"
#include "station/document/Form2.h"
#include "station/output/DedicatedOptions.h"

namespace {

const DriverCommand kCommands[] = {
    {"GoHome", [](TForm2& b) { b.GoHome1Click(b.GoHome1); }},
    {"Print", [](TForm2& b) { b.Print1Click(b.Print1); }},
    {"DedicatedOptions",
     [](TForm2& b) {
         if (TTPForm* options = ShowDedicatedOptions(&b)) {
             TakeDedicatedOptions(&b, *options);
             delete options;
         }
     }},
    {"Universal", [](TForm2& b) { b.Universal_ItemClick(nullptr); }},
};

}  // namespace

std::span<const DriverCommand> DriverCommands() { return kCommands; }
