/*
 * Drives the registry through TRegistry and through the raw Reg calls, and checks both what
 * callers read back and what stands in the text file behind them. The WQZQRNX_REGISTRY variable
 * names that file, and changing it switches the registry to another one. The reload tests use this
 * to drop whatever was held in memory, the failure tests to bring in damaged files or paths that
 * cannot be written. Some tests count keys or expect them to be new, so a test has to start with
 * an empty registry.
 */
#include "platform/system/text/CodePage.h"
#include "platform/system/registry/Registry.h"
#include "platform/system/registry/RegistryStore.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/NativeFile.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The temporary stream is closed before this returns, so the registry can read the bytes at once.
// Binary mode keeps line ends as given.
void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Asked again at each use, because the tests change the variable that decides it.
std::string RegistryFile() { return Platform::Registry::RegistryFilePath(); }

// Copies the registry file to a new name and points the registry at the copy,
// so that what follows can only come from the file.
void ReloadFromCopy() {
    // Call this once per test: afterwards RegistryFile() names the copy, and a second call would
    // copy that file onto itself, which copy_file refuses.
    const std::string copy = Platform::Testing::TestFolder() + "/registry-copy";
    std::filesystem::copy_file(RegistryFile(), copy, std::filesystem::copy_options::overwrite_existing);
    ::setenv("WQZQRNX_REGISTRY", copy.c_str(), 1);
}

// The bytes 0 to 255 in order, with zero, line ends and high bytes among them. The counter is an
// int because an unsigned char would wrap before reaching 256.
std::string AllBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}

// The leading backslash is optional: with or without it, a path starts at the root key.
const char* const kKey = "\\SOFTWARE\\Corvane\\WQZQRNX\\Basic";

}  // namespace

TEST(Registry, EveryValueTypeSurvivesAReloadFromTheFile) {
    struct IntCase { const char* name; int value; };
    // The two limits and the negative number show that all 32 bits, the sign included, come back
    // from the file.
    const IntCase ints[] = {{"Zero", 0}, {"Unit", 1}, {"Negative", -999}, {"Min", INT_MIN}, {"Max", INT_MAX}};
    struct TextCase { const char* name; std::string value; };
    const TextCase texts[] = {
        {"Empty", ""},
        {"Path", "C:\\WinQrnX.qzl\\Board 1"},
        {"Marks", "50% \"quoted\" [x] ; =:"},
        {"Lines", "a\r\nb\tc"},
        {"HighBytes", "\x83\x5c\x83\x74\x83\x67 \xff\x80"},   // CP932 text whose trail byte is a backslash
        {"Blanks", "  lead and trail  "},
    };
    const std::string bytes = AllBytes();
    {
        // The writer is gone before the file is read, so the reader further down is a new object
        // that carries nothing over.
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        for (const auto& c : ints) reg.WriteInteger(c.name, c.value);
        for (const auto& c : texts) reg.WriteString(c.name, c.value);
        reg.WriteBool("On", true);
        reg.WriteBool("Off", false);
        reg.WriteBinaryData("Bytes", bytes.data(), static_cast<int>(bytes.size()));
        // No data is still a value: its size reads back as 0, where a missing value gives -1.
        reg.WriteBinaryData("NoBytes", nullptr, 0);
    }
    const std::string text = ReadNative(RegistryFile());
    // Allowed are a line feed and the bytes 0x20 to 0x7E. The tab, the carriage return, the zero
    // byte and the CP932 bytes written above must therefore be escaped in the file.
    for (const char c : text) ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << "the file stays plain text";

    ReloadFromCopy();
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(reg.OpenKey(kKey, false));
    for (const auto& c : ints) EXPECT_EQ(reg.ReadInteger(c.name), c.value) << c.name;
    for (const auto& c : texts) EXPECT_EQ(reg.ReadString(c.name).str(), c.value) << c.name;
    EXPECT_TRUE(reg.ReadBool("On"));
    EXPECT_FALSE(reg.ReadBool("Off"));
    // Larger than the value, so the 256 returned is the number of bytes read and not the size of
    // the buffer.
    std::string back(300, '\0');
    ASSERT_EQ(reg.ReadBinaryData("Bytes", back.data(), 300), 256);
    EXPECT_EQ(back.substr(0, 256), bytes);
    EXPECT_EQ(reg.GetDataSize("NoBytes"), 0);
    // The path has 22 characters: 3 for the drive, 11 for the folder, a backslash and 7 for the
    // board. The terminator makes 23.
    EXPECT_EQ(reg.GetDataSize("Path"), 23) << "text counts its terminator";
    EXPECT_EQ(reg.GetDataSize("Zero"), 4);
}

TEST(Registry, NamesIgnoreCaseAndKeepTheirFirstCase) {
    {
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Corvane\\WQZQRN", true));
        reg.WriteInteger("LangMode", 3);
    }
    struct Case { const char* key; const char* value; };
    // Other case and leading, trailing or doubled backslashes all have to reach the key made
    // above.
    const Case cases[] = {
        {"SOFTWARE\\Corvane\\WQZQRN", "LangMode"},
        {"\\software\\CORVANE\\wqzqrn", "LANGMODE"},
        {"SoftWare\\Corvane\\WQZQRN\\", "langmode"},
        {"\\\\SOFTWARE\\\\Corvane\\WQZQRN", "LangMode"},
    };
    for (const auto& c : cases) {
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(reg.OpenKey(c.key, false)) << c.key;
        // The path comes back as it was first written, not as this case spelled it.
        EXPECT_EQ(reg.CurrentPath, "SOFTWARE\\Corvane\\WQZQRN") << c.key;
        EXPECT_TRUE(reg.ValueExists(c.value)) << c.value;
        EXPECT_EQ(reg.ReadInteger(c.value), 3) << c.key;
        // Writing under another spelling must replace the value, neither adding a second one nor
        // renaming it. The count at the end of the test depends on this.
        reg.WriteInteger(c.value, 3);
    }
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(reg.OpenKey("SOFTWARE", false));
    // The path starts at the root key although SOFTWARE is open. Taken from the open key, it would
    // make SOFTWARE\SOFTWARE\Alpha instead.
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Alpha", true));
    ASSERT_TRUE(reg.OpenKey("SOFTWARE", false));
    TStringList names;
    // GetKeyNames has to empty the list first, or this entry would make the count 3.
    names.Add("left over");
    reg.GetKeyNames(&names);
    ASSERT_EQ(static_cast<int>(names.Count), 2);
    // Alpha comes first although Corvane was made first, so the list is not in order of creation.
    EXPECT_EQ(names[0], "Alpha");
    EXPECT_EQ(names[1], "Corvane");
    ASSERT_TRUE(reg.OpenKey("software\\corvane\\wqzqrn", false));
    reg.GetValueNames(&names);
    ASSERT_EQ(static_cast<int>(names.Count), 1) << "one value, named as first written";
    EXPECT_EQ(names[0], "LangMode");
}

TEST(Registry, HivesAreSeparateTrees) {
    TRegistry machine;
    machine.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(machine.OpenKey("SOFTWARE\\Corvane", true));
    machine.WriteString("Where", "machine");
    TRegistry user;
    // A new TRegistry starts in the current user's hive; tests that leave RootKey alone write
    // there.
    EXPECT_EQ(user.RootKey, HKEY_CURRENT_USER);
    EXPECT_FALSE(user.KeyExists("SOFTWARE\\Corvane"));
    ASSERT_TRUE(user.OpenKey("SOFTWARE\\Corvane", true));
    EXPECT_FALSE(user.ValueExists("Where"));
    user.WriteString("Where", "user");
    // The same path and name were just written in the other hive, and this value must not have
    // changed.
    EXPECT_EQ(machine.ReadString("Where"), "machine");
}

TEST(Registry, MissingAndMistypedValuesAsTheClassLibraryReadsThem) {
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteInteger("Number", 5);
    reg.WriteString("Text", "5");
    char buf[8];
    EXPECT_THROW(reg.ReadInteger("Missing"), ERegistryException);
    EXPECT_THROW(reg.ReadBool("Missing"), ERegistryException);
    // A missing string reads as empty and missing binary data as 0 bytes, while a missing integer
    // or bool throws. GetDataSize tells missing from empty.
    EXPECT_EQ(reg.ReadString("Missing"), "");
    EXPECT_EQ(reg.ReadBinaryData("Missing", buf, sizeof buf), 0);
    EXPECT_EQ(reg.GetDataSize("Missing"), -1);
    // The text "5" is not converted to a number, nor the number 5 to text: the stored type has to
    // match the call.
    EXPECT_THROW(reg.ReadInteger("Text"), ERegistryException);
    EXPECT_THROW(reg.ReadString("Number"), ERegistryException);
    EXPECT_THROW(reg.ReadBinaryData("Number", buf, sizeof buf), ERegistryException);
    reg.WriteBinaryData("Big", "0123456789", 10);
    // Ten bytes do not fit into eight. The read throws and does not hand back a shortened value.
    EXPECT_THROW(reg.ReadBinaryData("Big", buf, sizeof buf), ERegistryException) << "never past the buffer";
}

TEST(Registry, ReadOnlyKeysAndNoKeyRefuseWrites) {
    {
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        EXPECT_THROW(reg.WriteInteger("Loose", 1), ERegistryException) << "no key is open";
        // Creates the key, because the read-only open below does not create one.
        ASSERT_TRUE(reg.OpenKey(kKey, true));
    }
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    EXPECT_THROW(reg.WriteInteger("Unit", 1), ERegistryException);
    // Reading through the read-only key still works, and shows that the refused write left nothing
    // behind.
    EXPECT_FALSE(reg.ValueExists("Unit"));
    EXPECT_FALSE(reg.OpenKeyReadOnly("SOFTWARE\\Nowhere"));
    EXPECT_FALSE(reg.KeyExists("SOFTWARE\\Nowhere")) << "a read-only look creates nothing";
}

TEST(Registry, DeleteKeyTakesTheWholeTreeAndDeleteValueOneValue) {
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Corvane\\WQZQRNX\\CustomTool", true));
    reg.WriteString("ToolTitle6", "Edit");
    reg.WriteString("ToolProgram6", "notepad.exe");
    EXPECT_TRUE(reg.DeleteValue("tooltitle6"));
    // The first call removed the value under another spelling, so there is nothing left to delete.
    EXPECT_FALSE(reg.DeleteValue("ToolTitle6"));
    EXPECT_FALSE(reg.ValueExists("ToolTitle6"));
    EXPECT_TRUE(reg.ValueExists("ToolProgram6"));
    // Closed first, so that this object does not hold a key inside the tree it is about to delete.
    reg.CloseKey();
    EXPECT_TRUE(reg.DeleteKey("\\software\\corvane\\WQZQRNX"));
    EXPECT_FALSE(reg.KeyExists("SOFTWARE\\Corvane\\WQZQRNX\\CustomTool"));
    EXPECT_FALSE(reg.KeyExists("SOFTWARE\\Corvane\\WQZQRNX"));
    // The parent stays although its only sub-key is gone.
    EXPECT_TRUE(reg.KeyExists("SOFTWARE\\Corvane"));
    EXPECT_FALSE(reg.DeleteKey("SOFTWARE\\Corvane\\WQZQRNX"));
    EXPECT_FALSE(reg.DeleteKey("")) << "a hive stays";
    ReloadFromCopy();
    EXPECT_FALSE(reg.KeyExists("SOFTWARE\\Corvane\\WQZQRNX"));
    EXPECT_TRUE(reg.KeyExists("SOFTWARE\\Corvane")) << "an emptied key is kept in the file";
}

TEST(Registry, AFileWrittenByHandIsRead) {
    // Written before this test first uses the registry, so the content is loaded from here. It
    // mixes both line ends and has a comment, a blank line, a key without values and a value
    // without a name.
    WriteAll(RegistryFile(),
             "; settings\r\n"
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\XtreeGold]\r\n"
             "\"InstallDir\"=sz:\"C:%5CXTG\"\r\n"
             "\"Count\"=dword:0000002A\n"
             "\n"
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Empty]\n"
             "[HKEY_CURRENT_USER\\Odd]\n"
             "\"\"=type(7):4100\n");
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Corvane\\XtreeGold", false));
    // In the file %5C stands for the byte 0x5C, the backslash.
    EXPECT_EQ(reg.ReadString("InstallDir"), "C:\\XTG");
    // Hexadecimal 2A is 2 * 16 + 10 = 42.
    EXPECT_EQ(reg.ReadInteger("Count"), 42);
    EXPECT_TRUE(reg.KeyExists("SOFTWARE\\Corvane\\Empty"));
    // The raw calls give the type number and the size as stored. type(7):4100 is type 7 with the
    // two bytes 0x41 and 0x00.
    HKEY odd = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Odd", 0, KEY_READ, &odd), ERROR_SUCCESS);
    DWORD type = 0;
    BYTE data[4] = {};
    DWORD size = sizeof data;
    EXPECT_EQ(RegQueryValueExA(odd, "", nullptr, &type, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, 7u);
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(data[0], 0x41);
    RegCloseKey(odd);
}

TEST(Registry, ADamagedFileIsReportedAndNeverOverwritten) {
    // The rules broken, in order: an unclosed key line, a value before any key, a number without
    // its eight digits, a percent sign without two digits, an odd count of hex digits, an unknown
    // type, one name twice in different case, an empty part in a path, a line of no known form,
    // and binary data. The last text is given its length of 7, as its zero byte would otherwise
    // end it. Its literal is split because the E would be read as part of \x7f.
    const std::string damaged[] = {
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\n",
        "\"LangMode\"=dword:00000001\n",
        "[HKEY_LOCAL_MACHINE\\A]\n\"V\"=dword:1\n",
        "[HKEY_LOCAL_MACHINE\\A]\n\"V\"=sz:\"50%\"\n",
        "[HKEY_LOCAL_MACHINE\\A]\n\"V\"=binary:abc\n",
        "[HKEY_LOCAL_MACHINE\\A]\n\"V\"=float:1.5\n",
        "[HKEY_LOCAL_MACHINE\\A]\n\"V\"=dword:00000001\n\"v\"=dword:00000002\n",
        "[HKEY_LOCAL_MACHINE\\\\A]\n",
        "garbage\n",
        std::string("\x7f" "ELF\x02\x00\x01", 7),
    };
    int n = 0;
    for (const std::string& text : damaged) {
        // A new path for each text, so that no case is answered from the file loaded before it.
        const std::string path = Platform::Testing::TestFolder() + "/damaged" + std::to_string(n++);
        WriteAll(path, text);
        ::setenv("WQZQRNX_REGISTRY", path.c_str(), 1);
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        EXPECT_FALSE(reg.OpenKey("A", false)) << text;
        EXPECT_FALSE(reg.OpenKey("A", true)) << "creating a key would rewrite the file: " << text;
        HKEY hive = HKEY_LOCAL_MACHINE;
        // The raw call reports the damage as a code of its own. The size 2 is the letter and its
        // terminator.
        EXPECT_EQ(RegSetValueExA(hive, "V", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2), ERROR_REGISTRY_CORRUPT);
        EXPECT_NE(Platform::RegistryProblem().find(path), std::string::npos) << text;
        // Both attempts to write, the key and the value, must have left the bytes as they were.
        EXPECT_EQ(ReadNative(path), text);
    }
}

TEST(Registry, AFailedWriteThrowsAndChangesNothing) {
    // A plain file in the place of a folder makes the write fail whatever rights the user has,
    // which removing permissions would not do for root.
    const std::string blocker = Platform::Testing::TestFolder() + "/blocker";
    WriteAll(blocker, "a file where a folder would be needed");
    ::setenv("WQZQRNX_REGISTRY", (blocker + "/registry").c_str(), 1);
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    EXPECT_FALSE(reg.OpenKey("SOFTWARE\\Corvane", true));
    ASSERT_TRUE(reg.OpenKey("", true)) << "the hive itself needs no write";
    // Caught by hand because the message is checked too: it has to name the value and say that the
    // file cannot be written.
    try {
        reg.WriteInteger("LangMode", 1);
        ADD_FAILURE() << "the write did not throw";
    } catch (const ERegistryException& e) {
        EXPECT_NE(std::string(e.what()).find("LangMode"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("cannot be written"), std::string::npos);
    }
    // The value must not stay in memory either, or readers would see something the file never got.
    EXPECT_FALSE(reg.ValueExists("LangMode"));
    EXPECT_FALSE(Platform::RegistryProblem().empty());
}

TEST(Registry, RawCallsGiveThePlatformCodes) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Corvane\\ReadCad", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // A failed open leaves the handle as it was, here null.
    EXPECT_EQ(key, nullptr);
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SoftWare\\Corvane\\ReadCad", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    // An array, so that sizeof counts the terminator: 7 letters and 1 make the 8 bytes expected
    // below.
    const BYTE name[] = "Courier";
    ASSERT_EQ(RegSetValueExA(key, "GridFontName", 0, REG_SZ, name, sizeof name), ERROR_SUCCESS);
    // A REG_DWORD needs exactly 4 bytes; 3 are refused.
    EXPECT_EQ(RegSetValueExA(key, "Bad", 0, REG_DWORD, name, 3), ERROR_INVALID_PARAMETER);

    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer the call only reports type and size, so a caller can ask first and allocate
    // then.
    EXPECT_EQ(RegQueryValueExA(key, "gridfontname", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 8u);
    char small[4] = {'-', '-', '-', '-'};
    // The size goes in as the room in the buffer and comes out as the size of the value, so it is
    // set again before each read.
    size = sizeof small;
    EXPECT_EQ(RegQueryValueExA(key, "GridFontName", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
    // Even when the buffer is too small, the size needed is reported.
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(small[0], '-') << "nothing is copied into a buffer that is too small";
    char full[16] = {};
    size = sizeof full;
    EXPECT_EQ(RegQueryValueExA(key, "GridFontName", nullptr, nullptr, reinterpret_cast<BYTE*>(full), &size), ERROR_SUCCESS);
    EXPECT_STREQ(full, "Courier");
    EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueA(key, "GRIDFONTNAME"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueA(key, "GridFontName"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A closed handle is recognised as such and gives an error code.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);

    HKEY readOnly = nullptr;
    // Creating a key that exists opens it. Here that is the key made above, found in spite of the
    // other case and the leading backslash, and opened for reading only.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "\\SOFTWARE\\Corvane\\ReadCad", 0, nullptr, 0, KEY_READ, nullptr,
                              &readOnly, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    const DWORD one = 1;
    EXPECT_EQ(RegSetValueExA(readOnly, "FormLeft", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_ACCESS_DENIED);
    HKEY child = nullptr;
    // A new sub-key is a change to its parent, so it needs write access on the handle it is made
    // through.
    EXPECT_EQ(RegCreateKeyExA(readOnly, "Bom Dada", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegOpenKeyExA(readOnly, "", 0, KEY_ALL_ACCESS, &child), ERROR_SUCCESS) << "an empty sub-key opens the key again";
    // The rights belong to the handle, not to the key: this one was opened through the read-only
    // handle, but with full access, and may write.
    EXPECT_EQ(RegSetValueExA(child, "FormLeft", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
    RegCloseKey(child);
    RegCloseKey(readOnly);
}

TEST(Registry, AKeyDeletedUnderAnOpenHandleIsReported) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "A\\B", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    // Takes A and B away while the handle to B is open. The write below must fail and not bring
    // the key back; the handle still has to be closed.
    ASSERT_EQ(Platform::RegistryDeleteKeyTree(HKEY_CURRENT_USER, "A"), ERROR_SUCCESS);
    const DWORD one = 1;
    EXPECT_EQ(RegSetValueExA(key, "V", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_KEY_DELETED);
    RegCloseKey(key);
}

TEST(Registry, TheDefaultFileLivesInTheUsersConfigFolder) {
    // An unset variable is kept as an empty string, and for HOME and XDG_CONFIG_HOME an empty one
    // is unset again at the end.
    auto saved = [](const char* name) { const char* v = std::getenv(name); return std::string(v ? v : ""); };
    const std::string keepRegistry = saved("WQZQRNX_REGISTRY"), keepHome = saved("HOME"), keepConfig = saved("XDG_CONFIG_HOME");
    const std::string folder = Platform::Testing::TestFolder();
    ::unsetenv("WQZQRNX_REGISTRY");
    struct Case { const char* config; const char* home; std::string want; };
    // An absolute XDG_CONFIG_HOME wins. When it is unset or relative, .config in the home folder
    // is used.
    const Case cases[] = {
        {"/config", "/home", folder + "/config/wqzqrnx/registry"},
        {nullptr, "/home", folder + "/home/.config/wqzqrnx/registry"},
        {"relative", "/home", folder + "/home/.config/wqzqrnx/registry"},
    };
    for (const auto& c : cases) {
        // Only an absolute value is moved into the test folder; the relative one must arrive
        // unchanged to be tested.
        c.config ? ::setenv("XDG_CONFIG_HOME", (c.config[0] == '/' ? folder + c.config : std::string(c.config)).c_str(), 1)
                 : ::unsetenv("XDG_CONFIG_HOME");
        ::setenv("HOME", (folder + c.home).c_str(), 1);
        EXPECT_EQ(RegistryFile(), c.want);
        {
            TRegistry reg;
            // Creating a key writes the file at once, which is why the file can be looked for
            // right after this block.
            ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Corvane", true)) << "missing folders are made";
        }
        EXPECT_TRUE(std::filesystem::exists(c.want));
    }
    keepConfig.empty() ? ::unsetenv("XDG_CONFIG_HOME") : ::setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
    keepHome.empty() ? ::unsetenv("HOME") : ::setenv("HOME", keepHome.c_str(), 1);
    ::setenv("WQZQRNX_REGISTRY", keepRegistry.c_str(), 1);
}

TEST(Registry, OddKeyAndValueNamesSurviveAReloadFromTheFile) {
    struct Case { std::string key; std::string value; };
    // The names hold characters that mean something in the file itself: brackets, quotes, the
    // equals sign, the semicolon, the percent sign and a line feed. The last value has an empty
    // name.
    const Case cases[] = {
        {"SoftWare\\Corvane\\ReadCad\\Bom Dada", "GridFontSet"},
        {"SoftWare\\100% [x] = y;", "name with \"quotes\" and a \\ backslash"},
        {"SoftWare\\Tab\tLine\nEnd", ""},
    };
    for (const auto& c : cases) {
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(reg.OpenKey(c.key, true)) << c.key;
        // The key's own path is stored as the text, so a value read back from the wrong key would
        // show.
        reg.WriteString(c.value, c.key);
    }
    ReloadFromCopy();
    for (const auto& c : cases) {
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(reg.OpenKey(c.key, false)) << c.key;
        EXPECT_EQ(reg.CurrentPath, c.key);
        EXPECT_EQ(reg.ReadString(c.value).str(), c.key);
    }
}

TEST(Registry, ADoubleByteNameIsOneKeyEvenWithABackslashTrailByte) {
    const int saved = Platform::CurrentCodePage();
    // The code page has to be set before a path is split, as it decides which bytes begin a
    // two-byte character. Under 932 the bytes 0x83 0x5C are one character; split byte by byte, the
    // name would turn into two nested keys.
    Platform::SetCurrentCodePage(932);
    const std::string name = "\x83\x5c\x83\x74\x83\x67";   // three Japanese characters, the first ending in 0x5C
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("SoftWare\\" + name, true));
        reg.WriteString("\x83\x5c", name);
    }
    ReloadFromCopy();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("SoftWare", false));
    TStringList names;
    reg.GetKeyNames(&names);
    // One key with the full name shows that the 0x5C inside the name did not split it.
    ASSERT_EQ(static_cast<int>(names.Count), 1);
    EXPECT_EQ(names[0].str(), name);
    // The real separators before and after the name still have to count as such.
    ASSERT_TRUE(reg.OpenKey("\\SoftWare\\" + name + "\\", false));
    EXPECT_EQ(reg.ReadString("\x83\x5c").str(), name);
    Platform::SetCurrentCodePage(saved);
}

TEST(Registry, ABatchWritesTheFileOnceAtItsCommitAndDropsItsChangesWithout) {
    {
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        reg.WriteInteger("Before", 1);
    }
    const std::string before = ReadNative(RegistryFile());
    // The dropped round goes first: after a commit the key would exist, and its absence could no
    // longer be checked.
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "dropped");
        {
            // Declared before reg, so that reg is destroyed first and closes its key while the
            // batch still exists.
            Platform::Registry::Batch batch;
            TRegistry reg;
            reg.RootKey = HKEY_LOCAL_MACHINE;
            ASSERT_TRUE(reg.OpenKey(AnsiString(kKey) + "\\New", true));
            reg.WriteInteger("A", 2);
            reg.WriteString("B", "text");
            // Reads see the batch; the file does not, yet.
            EXPECT_EQ(reg.ReadInteger("A"), 2);
            // The file is the same as before although a key and two values were written, so the
            // batch holds them back.
            EXPECT_EQ(ReadNative(RegistryFile()), before);
            if (commit) {
                EXPECT_EQ(batch.Commit(), ERROR_SUCCESS);
            }
        }
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        // The key is there afterwards exactly when the batch was committed; leaving the block
        // without Commit drops it.
        EXPECT_EQ(reg.OpenKey(AnsiString(kKey) + "\\New", false), commit);
        if (commit) {
            ReloadFromCopy();
            // Opened again after the reload, so that the text is read from the copied file.
            ASSERT_TRUE(reg.OpenKey(AnsiString(kKey) + "\\New", false));
            EXPECT_EQ(reg.ReadString("B"), "text");
        } else {
            EXPECT_EQ(ReadNative(RegistryFile()), before);
        }
    }
}

TEST(Registry, ABatchThatCannotBeWrittenKeepsNothingAndSaysWhy) {
    const std::string blocker = Platform::Testing::TestFolder() + "/blocker";
    WriteAll(blocker, "a file where a folder would be needed");
    ::setenv("WQZQRNX_REGISTRY", (blocker + "/registry").c_str(), 1);
    Platform::Registry::Batch batch;
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    // Outside a batch this call returns false for such a path. Inside one it succeeds, because
    // nothing is written before Commit.
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteInteger("Unit", 1);
    EXPECT_EQ(batch.Commit(), ERROR_REGISTRY_IO_FAILED);
    EXPECT_NE(Platform::RegistryProblem().find("cannot be written"), std::string::npos);
    // The failed commit also takes the key out of memory, so what readers see agrees with the
    // file.
    EXPECT_FALSE(reg.KeyExists(kKey));
}
