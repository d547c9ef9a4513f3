#pragma once
// The main window's settings in the registry as one table: which value of
// which key feeds which control or member. The load and the save both walk
// it, so a value cannot be written under one name and read under another.
// The lists (custom colours, the key-in note items) and the layer colours
// have a count of their own and are handled beside the table.
#include "platform/base/Property.h"
#include "platform/system/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <span>

class TForm1;
class TKeyInForm;
class TParaForm;

namespace Settings {

// Int is a 32-bit integer value, Bool an integer 0 or 1 (true when not 0),
// Text a string value.
enum class Kind { Int, Bool, Text };

// The windows whose controls hold settings; a row of a window that does not
// exist is left out.
struct Forms {
    TForm1* main = nullptr;
    TParaForm* para = nullptr;
    TKeyInForm* keyIn = nullptr;
};

enum class Owner { Main, Para, KeyIn };

// Reads and writes the control or member of one row. Int and Bool rows use
// the number, Text rows the text. `written`, when set, tells whether the row
// is saved at all (a hidden recent-board item keeps its older value).
struct Slot {
    std::function<int()> getNumber;
    std::function<void(int)> setNumber;
    std::function<AnsiString()> getText;
    std::function<void(const AnsiString&)> setText;
    std::function<bool()> written;
};

struct Row {
    const char* key;     // below the settings root: "\\Basic", "\\ParaSetup\\Aps"
    const char* value;
    Kind kind;
    Owner owner;
    Slot (*slot)(const Forms&);
};

// The keys in the order they are written.
inline constexpr char kBasicKey[] = "\\Basic";
inline constexpr char kBasic2Key[] = "\\Basic2";
inline constexpr char kParaSetupKey[] = "\\ParaSetup";
inline constexpr char kKeyInNoteKey[] = "\\ParaSetup\\KeyInNote";

// The rows of Basic and Basic2, then those of the ParaSetup subkeys, each
// key's rows together and in their stored order. ParaSetup's own values and
// the key-in note lists are not rows.
std::span<const Row> MainRows();
std::span<const Row> ToolRows();

// Slots over the usual places of a setting.
Slot NumberOf(int& member);
Slot NumberOf(Property<int>& property);
Slot FlagOf(Property<bool>& property);
Slot FlagOf(std::uint8_t& member);
Slot TextOf(AnsiString& member);
Slot TextOf(Property<AnsiString>& property);

}  // namespace Settings
