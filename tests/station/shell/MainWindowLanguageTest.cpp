// The Language menu: the main window's captions, hints and tool-bar font in
// the chosen language, the language stored for the next start, the code page
// of the texts, the board window's captions, and whether the CAD reader is
// told the captions are English.
#include "messages/MessageTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/Bars.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StringGrid.h"
#include "platform/script/Script.h"
#include "platform/system/text/CodePage.h"
#include "platform/system/files/Paths.h"
#include "platform/system/registry/Registry.h"
#include "station/document/Form2.h"
#include "station/document/SelLayerFile.h"
#include "station/shell/Form1.h"
#include "support/BoardFixture.h"
#include "tests/station/support/FindControl.h"
#include "tests/station/support/StoredLanguage.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using StationTest::Find;

namespace {

using StationTest::kLanguageKey;
using StationTest::StoredLangMode;
using StationTest::StoreLangMode;

// Each test starts from a shown main window in English, whatever language an earlier test has
// stored.
class MainWindowLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the form is created, since a starting station takes its language from
        // the stored value.
        StoreLangMode(0);
        Application->CreateForm(Form1);
        Form1->Show();
        Application->ProcessMessages();
    }
    // Goes through the menu item's own click, so a test covers storing the choice as well as
    // applying it.
    static void Choose(const char* item) { Find<TMenuItem>(Form1, item)->Click(); }
};

// Every control whose text the language sets, and which text.
struct Translated {
    // Component name, looked up among the components of Form1. A name may stand in the table
    // twice, once for its caption and once for its hint, as Open1 does.
    const char* name;
    // True for the hint, false for the caption.
    bool hint;
};

// An entry belongs here only if its English and Japanese texts differ, because the test below
// takes an equal text as one that was not translated.
const Translated kTranslated[] = {
    {"OpenNewFile1", false}, {"OpenFile1", false}, {"Exit1", false}, {"File1", false}, {"Help1", false},
    {"Option1", false}, {"HintText1", false}, {"Tool1", false}, {"Scale2", false}, {"Scale3", false},
    {"Window1", false}, {"MinimizeAll1", false}, {"ArrangeIcons1", false}, {"Introduction1", false},
    {"UserMenu1", false}, {"ReopenFile1", false}, {"ToolBar1", false}, {"FunctionBar1", false},
    {"StatusBar2", false}, {"Enable1", false}, {"Disable1", false}, {"AllBar1", false}, {"Language1", false},
    {"ZoomIn1", false}, {"ZoomOut1", false}, {"HelpTopics1", false}, {"CorvaneHomePage1", false},
    {"MailQuestion1", false}, {"Customize1", false}, {"ShowAreaGrid1", false}, {"AboutQZ7101", false},
    {"UnPack1", false}, {"UnPack2", false}, {"Open1", false}, {"GoHome1", false}, {"ShowText1", false},
    {"ViewBar1", false}, {"ShowAPSData1", false}, {"ShowAPSData2", false}, {"ShowAPSData3", false},
    {"ShowPartData1", false}, {"ShowPartLocate1", false}, {"Thinline1", false}, {"LineSwitch1", false},
    {"LineSwitch2", false}, {"LineSwitch3", false}, {"ShowGerberImage1", false}, {"ShowImage1", false},
    {"ShowImage2", false}, {"ShowImage3", false}, {"Light1", false}, {"Reverse1", false}, {"Align1", false},
    {"ShowNet2", false}, {"ShowNet3", false}, {"ColorBar1", false}, {"AddButton", false},
    {"LayerSwitch1", false}, {"DeleteNoPartId1", false}, {"MirrorFixture1", false}, {"RotateFixture1", false},
    {"InputGerber1", false}, {"LoadPart1", false}, {"LoadAps1", false}, {"ChangePart1", false},
    {"ChangeAps1", false}, {"Output1", false}, {"Input1", false}, {"MirrorPart1", false}, {"RotatePart1", false},
    {"MirrorAPS1", false}, {"RotateAPS1", false}, {"CopyActiveWindow1", false}, {"DrawMark2", false},
    {"DrawMark3", false}, {"MarkStyle2", false}, {"MarkStyle3", false}, {"KeyIn1", false},
    {"ShowLayerName1", false}, {"ShowLayerName2", false}, {"ShowLayerName3", false}, {"Layer1", false},
    {"ShowTitle1", false}, {"DosApsDataConvertforMania1", false}, {"Normal1", false}, {"Permute1", false},
    {"Transistor1", false}, {"OpenCheckBox", false}, {"ShortCheckBox", false}, {"ModifyButton", false},
    {"ShowKeyinNote1", false}, {"ShowKeyinNote2", false}, {"ShowKeyinNote3", false}, {"RepairCheckBox", false},
    {"ScrapCheckBox", false}, {"ClearAllKeyinNoteData", false}, {"CreateNoteReport1", false},
    {"DeleteButton", false},
    {"Open1", true}, {"AskPoint1", true}, {"AskPoint2", true}, {"ClearWire1", true}, {"ClearWire2", true},
    {"ZoomIn1", true}, {"Tcode1", true}, {"Tcode2", true}, {"ZoomOut1", true}, {"IndexLine1", true},
    {"IndexLine2", true}, {"GoHome1", true}, {"UnPack1", true}, {"Layer1", true}, {"Reverse1", true},
    {"WireCopy2", true}, {"SmdPartsIdEdit", true}, {"WireMap2", true}, {"NormalPartsIdEdit", true},
    {"SpeedWire2", true}, {"CheckPartsId", true}, {"SpeedWire1", true}, {"Output1", true}, {"Input1", true},
    {"WireCopy1", true}, {"ReverseWire1", true}, {"WireInsert1", true}, {"AnyZoomMap", true}, {"ShiftMap", true},
    {"SMDWireMap1", true}, {"SMDWireMap2", true}, {"WireMap1", true}, {"KeyIn1", true},
};

// Menu items are tried first, since they are not controls and keep their caption and hint in a
// class of their own. An unknown name gives a null component, both casts then give null, and the
// result is "(missing)" instead of a crash.
AnsiString TextOf(const Translated& t) {
    TComponent* c = Form1->FindComponent(t.name);
    if (auto* item = dynamic_cast<TMenuItem*>(c)) return t.hint ? item->Hint : item->Caption.get();
    auto* control = dynamic_cast<TControl*>(c);
    if (!control) return "(missing)";
    return t.hint ? control->Hint.get() : control->Caption.get();
}

// Row n of a table as the test expects to see it.
AnsiString Row(const char* const* table, int n) { return AnsiString(table[n]); }

TEST_F(MainWindowLanguage, JapaneseSetsTheTitleTheCoolBarFontAndTheCodePageAndIsStored) {
    Choose("Japanese1");
    EXPECT_EQ(Form1->LangMode, 3);
    // Compares the pointers: the current table must be the Japanese one itself, not a copy with
    // equal texts.
    EXPECT_EQ(CurMessageTable, MessageTableJpn);
    EXPECT_EQ(Form1->Caption.get(), Row(MessageTableJpn, 256));
    EXPECT_EQ(Form1->MainTitle, Row(MessageTableJpn, 256));
    // "ＭＳ Ｐゴシック" in code page 932.
    EXPECT_EQ(Form1->CoolBar1->Font->Name, "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e");
    EXPECT_EQ(Form1->CoolBar1->Font->Size.get(), 9);
    // SHIFTJIS_CHARSET in Windows terms; it has to go with the code page 932 bytes of the font
    // name.
    EXPECT_EQ(Form1->CoolBar1->Font->Charset, 128);
    // The choice is stored at once, while the window is still open.
    EXPECT_EQ(StoredLangMode(), 3);
    EXPECT_EQ(Platform::CurrentCodePage(), 932);
    EXPECT_EQ(Form1->EnglishCaptions, 0);

    // Going back in the same run must undo each of the settings, font size and code page included,
    // and not just exchange the texts.
    Choose("English1");
    EXPECT_EQ(Form1->Caption.get(), "QZ-QrnX PCB Repairing Station");
    EXPECT_EQ(Form1->CoolBar1->Font->Size.get(), 8);
    EXPECT_EQ(StoredLangMode(), 0);
    EXPECT_EQ(Platform::CurrentCodePage(), 1252);
    EXPECT_EQ(Form1->EnglishCaptions, 1);
}

TEST_F(MainWindowLanguage, EveryTranslatedTextChangesAndTheLanguageItemsKeepTheirCaptions) {
    // Holds the English texts at the same indexes as kTranslated, so it must be filled before the
    // language changes.
    std::vector<AnsiString> english;
    for (const Translated& t : kTranslated) english.push_back(TextOf(t));
    Choose("Japanese1");
    for (std::size_t i = 0; i < std::size(kTranslated); ++i) {
        const Translated& t = kTranslated[i];
        EXPECT_NE(TextOf(t), english[i]) << t.name << (t.hint ? " hint" : " caption");
        // A missing component reads "(missing)" in both languages and already fails the comparison
        // above; this check tells that cause apart from an untranslated text.
        EXPECT_NE(TextOf(t), "(missing)") << t.name;
    }
    // Spot checks of the rows behind the texts.
    EXPECT_EQ(Form1->Tcode1->Hint.get(), Row(MessageTableJpn, 139));
    // Both buttons take their hint from the same row, so one row serves the pair.
    EXPECT_EQ(Form1->Tcode2->Hint.get(), Row(MessageTableJpn, 139));
    EXPECT_EQ(Form1->Exit1->Caption.get(), Row(MessageTableJpn, 5));
    // The dots are added to the table's text by the code, so they must not be part of the row.
    EXPECT_EQ(Form1->UnPack2->Caption.get(), Row(MessageTableJpn, 258) + "...");
    EXPECT_EQ(Form1->SMDWireMap2->Hint.get(), Form1->SMDWireMap1->Hint.get());
    // Column 2 of the heading row, put together from two table rows with a slash between them.
    EXPECT_EQ(Form1->KeyinNoteStringGrid->Cells[2][0], Row(MessageTableJpn, 1179) + "/" + Row(MessageTableJpn, 1180));
    // The picture's copy of the File menu follows.
    EXPECT_EQ(Form1->PopupMenu3->Items->Items[0]->Caption.get(), Form1->File1->Items[0]->Caption.get());

    const struct { const char* name; const char* caption; } languages[] = {
        {"English1", "English"}, {"Chinese1", "Traditional Chinese"},
        {"Chinese2", "Simplified Chinese"}, {"Japanese1", "Japanese"},
    };
    // Four choices against four captions make sixteen checks. The names stay in English even while
    // the rest of the window is in another language.
    for (const auto& chosen : languages) {
        Choose(chosen.name);
        for (const auto& l : languages) EXPECT_EQ(Find<TMenuItem>(Form1, l.name)->Caption.get(), l.caption);
    }
}

TEST_F(MainWindowLanguage, TheTransistorPinsAreAppendedOnce) {
    // Each call has to build the caption afresh from the table. Appending to the present caption
    // would give "(E,B,C)" three times after three calls.
    for (int i = 0; i < 3; ++i) Form1->ApplyLanguage();
    EXPECT_EQ(Form1->Transistor1->Caption.get(), "Transistor (E,B,C)");
}

TEST_F(MainWindowLanguage, EnglishCaptionsFollowTheTableAndTheOlderStationsSetting) {
    // `older` is the number stored by the older station, or nothing if its key is absent, and
    // `olderAsText` stores that number as a string. English always expects 1; Japanese expects 1
    // only for the integer 2.
    const struct { const char* item; std::optional<int> older; bool olderAsText; int english; } cases[] = {
        {"English1", std::nullopt, false, 1},
        {"English1", 1, false, 1},
        {"Japanese1", std::nullopt, false, 0},
        {"Japanese1", 1, false, 0},
        {"Japanese1", 2, false, 1},
        {"Japanese1", 2, true, 0},   // a value of another kind asks for nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + (c.older ? std::to_string(*c.older) : "none"));
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        // Removes what the previous case wrote; otherwise a case without a value would see the one
        // before it.
        registry.DeleteKey("\\SOFTWARE\\Corvane\\WQZ720");
        if (c.older) {
            // The second argument creates the key if it is absent, which it is after the deletion
            // above.
            ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\Corvane\\WQZ720\\Basic", true));
            // Same name and same digits, but of string type: the text "2" must not count as the
            // integer 2 of the case before.
            if (c.olderAsText) registry.WriteString("Language", std::to_string(*c.older));
            else registry.WriteInteger("Language", *c.older);
        }
        // Comes after the registry is written, because the choice reads the setting. The last four
        // cases all choose Japanese and expect 0, 0, 1, 0, so choosing the current language again
        // must also read it anew.
        Choose(c.item);
        EXPECT_EQ(Form1->EnglishCaptions, c.english);
    }
}

TEST_F(MainWindowLanguage, ALanguageKeyThatCannotBeOpenedKeepsTheChoiceForTheRun) {
    {
        // The block ends the registry object's life before the language is chosen, so no handle of
        // the test is still open by then.
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        // SetUp has stored a language under this key, so it can only be removed here, with the
        // window already running.
        registry.DeleteKey(kLanguageKey);
    }
    Choose("Japanese1");
    // Failing to store the choice must not keep it from taking effect: the table and the captions
    // change all the same.
    EXPECT_EQ(CurMessageTable, MessageTableJpn);
    EXPECT_EQ(Form1->File1->Caption.get(), Row(MessageTableJpn, 6));
    // The key is not created.
    EXPECT_EQ(StoredLangMode(), std::nullopt);
}

TEST_F(MainWindowLanguage, AnOpenBoardWindowsCaptionsFollow) {
    using namespace BoardFixture;
    // A board of one signal layer with a single flash, written to disk so that it is opened the
    // ordinary way.
    WriteBoard(Platform::NativePath("C:\\WinQrnX.qzl\\ONE"),
               Board{{Layer{"TOP", BoardRecords::LayerTypeSignalTop, {Flash({.x = 100, .y = 100, .net = 1})}}}});
    // Differs from the folder written above only in upper and lower case, which Windows paths
    // ignore.
    Form1->BoardPath = "C:\\WINQRNX.QZL\\ONE";
    // Has to be registered before OpenBoard, which shows the layer dialog and waits in it until OK
    // is clicked here.
    Script::expectModal("SelLayerFile", [](TForm& f) { static_cast<TSelLayerFile&>(f).OKBtn->Click(); });
    Form1->OpenBoard();
    ASSERT_NE(Form2, nullptr);
    // Lets the pending window messages run, so that the new window is the active child by the next
    // check.
    Application->ProcessMessages();
    ASSERT_EQ(Form1->ActiveMDIChild.get(), Form2);
    EXPECT_EQ(Form2->Exit1->Caption.get(), "Exit");
    // The board window exists already, so its captions must be set again by the choice and not
    // only when it is created. Its Exit item uses row 5, like that of the main window.
    Choose("Japanese1");
    EXPECT_EQ(Form2->Exit1->Caption.get(), Row(MessageTableJpn, 5));
    Choose("English1");
    EXPECT_EQ(Form2->Exit1->Caption.get(), "Exit");
}

// A plain TEST, because the fixture's SetUp would store English and create the window before
// Japanese could be stored.
TEST(MainWindowLanguageAtStart, AStationStartedInJapaneseShowsJapaneseTextsInTheirCodePage) {
    StoreLangMode(3);
    Application->CreateForm(Form1);
    // Checked before Show: creating the form alone must already have set the code page in which
    // the texts are read.
    EXPECT_EQ(Platform::CurrentCodePage(), 932);
    Form1->Show();
    EXPECT_EQ(Form1->File1->Caption.get(), Row(MessageTableJpn, 6));
    EXPECT_EQ(Form1->Caption.get(), Row(MessageTableJpn, 256));
    EXPECT_EQ(Form1->CoolBar1->Font->Charset, 128);
}

}  // namespace
