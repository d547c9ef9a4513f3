// The main window's texts in the current language, set at start and again at
// every switch of the Language menu. The four language items keep their
// captions, so each can be found whatever language is shown.
#include "station/shell/Form1.h"

#include "messages/MessageTables.h"
#include "platform/forms/Bars.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Menus.h"
#include "platform/graphics/Bitmap.h"
#include "platform/system/registry/Registry.h"
#include "station/document/Form2.h"
#include "station/common/ActiveBoardWindow.h"
#include "station/shell/LanguageChoice.h"
#include "station/common/ValueText.h"
#include "station/common/MessageRows.h"

#include <exception>

namespace {

enum class Text { Caption, Hint };

// Ties a row of the message table to one text of a component, which is found by its name. A row
// may serve several components, and a component may have one entry for its caption and another for
// its hint.
struct CaptionRow {
    int row;
    const char* control;
    Text text;
};

// Short names for the table. Inside TForm1's methods Caption means the form's own property
// instead, as in ApplyLanguage.
constexpr Text Caption = Text::Caption;
constexpr Text Hint = Text::Hint;

// The tool buttons have a caption and a hint; the function bar's speed
// buttons show hints only.
constexpr CaptionRow kCaptionRows[] = {
    {1, "OpenNewFile1", Caption},
    {2, "OpenFile1", Caption}, {2, "Open1", Hint},
    {5, "Exit1", Caption},
    {6, "File1", Caption},
    {7, "Help1", Caption},
    {17, "Option1", Caption},
    {18, "HintText1", Caption},
    {21, "Tool1", Caption},
    {23, "Scale2", Caption}, {23, "Scale3", Caption},
    {31, "Window1", Caption},
    {32, "MinimizeAll1", Caption},
    {33, "ArrangeIcons1", Caption},
    {40, "Introduction1", Caption},
    {41, "UserMenu1", Caption},
    {53, "ReopenFile1", Caption},
    {55, "ToolBar1", Caption},
    {56, "FunctionBar1", Caption},
    {58, "StatusBar2", Caption},
    {59, "Enable1", Caption},
    {60, "Disable1", Caption},
    {61, "AllBar1", Caption},
    {89, "AskPoint1", Hint}, {89, "AskPoint2", Hint},
    {96, "ClearWire1", Hint},
    {99, "Language1", Caption},
    {139, "ZoomIn1", Caption}, {139, "ZoomIn1", Hint}, {139, "Tcode1", Hint}, {139, "Tcode2", Hint},
    {140, "ZoomOut1", Caption}, {140, "ZoomOut1", Hint},
    {153, "IndexLine1", Hint},
    {160, "GoHome1", Hint},
    {180, "HelpTopics1", Caption},
    {181, "CorvaneHomePage1", Caption},
    {182, "MailQuestion1", Caption},
    {183, "Customize1", Caption},
    {207, "ShowAreaGrid1", Caption},
    {257, "AboutQZ7101", Caption},
    {258, "UnPack1", Caption},
    {259, "Open1", Caption},
    {260, "GoHome1", Caption},
    {262, "ShowText1", Caption},
    {263, "Layer1", Hint},
    {264, "ViewBar1", Caption},
    {265, "ShowAPSData1", Caption}, {265, "ShowAPSData2", Caption}, {265, "ShowAPSData3", Caption},
    {266, "ShowPartData1", Caption},
    {267, "ShowPartLocate1", Caption},
    {268, "Thinline1", Caption},
    {269, "LineSwitch1", Caption}, {269, "LineSwitch2", Caption}, {269, "LineSwitch3", Caption},
    {270, "ShowGerberImage1", Caption}, {270, "ShowImage1", Caption}, {270, "ShowImage2", Caption},
    {270, "ShowImage3", Caption},
    {271, "Light1", Caption},
    {272, "Reverse1", Caption}, {272, "Reverse1", Hint},
    {275, "Align1", Caption},
    {276, "ShowNet2", Caption}, {276, "ShowNet3", Caption},
    {279, "ColorBar1", Caption},
    {351, "AddButton", Caption},
    {458, "LayerSwitch1", Caption},
    {478, "DeleteNoPartId1", Caption},
    {480, "WireCopy2", Hint}, {480, "SmdPartsIdEdit", Hint},
    {481, "WireMap2", Hint}, {481, "NormalPartsIdEdit", Hint},
    {482, "SpeedWire2", Hint}, {482, "CheckPartsId", Hint},
    {485, "MirrorFixture1", Caption},
    {486, "RotateFixture1", Caption},
    {487, "InputGerber1", Caption},
    {494, "LoadPart1", Caption},
    {495, "LoadAps1", Caption},
    {496, "SpeedWire1", Hint},
    {497, "ChangePart1", Caption},
    {498, "ChangeAps1", Caption},
    {499, "Output1", Caption}, {499, "Output1", Hint},
    {500, "Input1", Caption}, {500, "Input1", Hint},
    {501, "WireCopy1", Hint},
    {502, "ReverseWire1", Hint},
    {503, "MirrorPart1", Caption},
    {504, "RotatePart1", Caption},
    {505, "WireInsert1", Hint},
    {506, "MirrorAPS1", Caption},
    {507, "RotateAPS1", Caption},
    {576, "CopyActiveWindow1", Caption},
    {791, "AnyZoomMap", Hint},
    {796, "ShiftMap", Hint},
    {1008, "SMDWireMap1", Hint},
    {1010, "WireMap1", Hint},
    {1064, "DrawMark2", Caption}, {1064, "DrawMark3", Caption},
    {1065, "MarkStyle2", Caption}, {1065, "MarkStyle3", Caption},
    {1066, "KeyIn1", Caption}, {1066, "KeyIn1", Hint},
    {1067, "ShowLayerName1", Caption}, {1067, "ShowLayerName2", Caption}, {1067, "ShowLayerName3", Caption},
    {1068, "Layer1", Caption},
    {1075, "ShowTitle1", Caption},
    {1123, "DosApsDataConvertforMania1", Caption},
    {1179, "OpenCheckBox", Caption},
    {1180, "ShortCheckBox", Caption},
    {1183, "ModifyButton", Caption},
    {1184, "ShowKeyinNote2", Caption}, {1184, "ShowKeyinNote3", Caption}, {1184, "ShowKeyinNote1", Caption},
    {1185, "RepairCheckBox", Caption},
    {1186, "ScrapCheckBox", Caption},
    {1194, "ClearAllKeyinNoteData", Caption},
    {1195, "CreateNoteReport1", Caption},
    {1197, "DeleteButton", Caption},
};

// The cool bar's font, written in each table as numbers and a face name.
constexpr int kCoolBarCharsetRow = 251;
constexpr int kCoolBarFontSizeRow = 252;
constexpr int kCoolBarFontNameRow = 253;
constexpr int kMainTitleRow = 256;
constexpr int kAboutRow = 257;
constexpr int kNormalIcRow = 1168;
constexpr int kResistorsRow = 1169;
constexpr int kTransistorRow = 1170;
// Added in code, so it reads the same in every language.
constexpr char kTransistorPins[] = " (E,B,C)";

// The WQZ720 setting that asks for English captions to be passed to the CAD
// reader whatever language is shown.
constexpr char kWqz720Key[] = "\\SOFTWARE\\Corvane\\WQZ720";
constexpr char kWqz720BasicKey[] = "\\SOFTWARE\\Corvane\\WQZ720\\Basic";
constexpr int kWqz720English = 2;

// Menu items and controls have separate Caption and Hint properties, so each type needs its own
// cast. A component of another type is passed over, and so is a null one, since dynamic_cast of
// null gives null.
void SetTranslatedText(TComponent* component, Text text, const AnsiString& value) {
    if (auto* item = dynamic_cast<TMenuItem*>(component)) {
        if (text == Caption) item->Caption = value;
        else item->Hint = value;
    } else if (auto* control = dynamic_cast<TControl*>(component)) {
        if (text == Caption) control->Caption = value;
        else control->Hint = value;
    }
}

// True only if both keys open and the Language value equals kWqz720English. A missing key or value
// counts as no.
bool Wqz720AsksForEnglish() {
    try {
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        if (!registry.OpenKeyReadOnly(kWqz720Key)) return false;
        if (!registry.OpenKeyReadOnly(kWqz720BasicKey) || !registry.ValueExists("Language")) return false;
        return registry.ReadInteger("Language") == kWqz720English;
    } catch (const std::exception&) {
        return false;   // a value of another kind asks for nothing
    }
}

}  // namespace

// Sets the texts in the order they depend on each other: first those taken from the message table,
// then those copied from other controls, and last the flag read from the File menu. The wanted
// language must already be current, because the texts come through MessageText.
void TForm1::ApplyLanguage() {
    // Charset and size are stored as text like all messages and have to be converted.
    CoolBar1->Font->Charset = static_cast<TFontCharset>(TextToInt(MessageText(kCoolBarCharsetRow)));
    CoolBar1->Font->Name = MessageText(kCoolBarFontNameRow);
    CoolBar1->Font->Size = TextToInt(MessageText(kCoolBarFontSizeRow));

    MainTitle = MessageText(kMainTitleRow);
    FindItem("AboutQZ7101")->Caption = MessageText(kAboutRow);
    UnPack1->Caption = MessageText(MessageRow::UnPack);
    // The hint and the text of UnPack2 are derived from the caption just set, so that assignment
    // has to come first.
    UnPack1->Hint = UnPack1->Caption.get();
    UnPack2->Caption = UnPack1->Caption.get() + "...";
    // This is the window's own title.
    Caption = MainTitle;

    for (const CaptionRow& c : kCaptionRows) SetTranslatedText(FindComponent(c.control), c.text, MessageText(c.row));

    // The second function-bar page shows the same tools as the first.
    const struct { TSpeedButton* copy; TSpeedButton* original; bool hint; } twins[] = {
        {SMDWireMap2, SMDWireMap1, true}, {ClearWire2, ClearWire1, true}, {IndexLine2, IndexLine1, true},
        {AskPoint2, AskPoint1, false},    {Tcode2, Tcode1, false},
    };
    // Has to follow the table loop, which sets the hints copied here. AskPoint2 and Tcode2 have
    // hint rows of their own in the table, so only their pictures are copied.
    for (const auto& t : twins) {
        t.copy->Glyph->Assign(t.original->Glyph);
        t.copy->GlyphName = t.original->GlyphName.get();
        if (t.hint) t.copy->Hint = t.original->Hint.get();
    }

    SetKeyInNoteGridHeader();

    Normal1->Caption = MessageText(kNormalIcRow);
    Permute1->Caption = MessageText(kResistorsRow);
    Transistor1->Caption = MessageText(kTransistorRow) + kTransistorPins;

    const AnsiString file = File1->Caption;
    // Judges the language by the first byte of the File menu's caption: "F" is 0x46 and counts as
    // single-byte, while a lead byte of 0x80 or more does not. The cast is needed because a signed
    // char would make such bytes negative and so smaller than 0x80. An empty caption counts as
    // single-byte.
    const bool singleByte = static_cast<unsigned char>(file.c_str()[0]) < 0x80;
    // The registry is read only when the caption has not already settled the answer.
    EnglishCaptions = singleByte || Wqz720AsksForEnglish() ? 1 : 0;
}

// Makes LangMode the current language and stores the choice. With keepCaptions it stops there and
// the window keeps its present texts.
void TForm1::SwitchLanguage(bool keepCaptions) {
    MakeLanguageCurrent(LangMode);
    StoreLanguageChoice(LangMode);
    if (keepCaptions) return;
    ApplyLanguage();
    // Comes after ApplyLanguage, so that the popup gets the File menu in the new language.
    CopyFileMenuToPopup(false);
}

// The language number is the Tag of the clicked item, so one handler can serve several language
// items. With another kind of sender, LangMode stays and its texts are applied again.
void TForm1::English1Click(TObject* Sender) {
    if (const auto* item = dynamic_cast<TMenuItem*>(Sender)) LangMode = item->Tag;
    SwitchLanguage(false);
    // Calls the board's show handler directly, as the window is already open and a language switch
    // doesn't show it anew. Only the active board is treated this way.
    if (TForm2* board = ActiveBoardWindow()) board->FormShow(board);
}
