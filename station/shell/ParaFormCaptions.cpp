// The parameter dialog's texts in the current language, put over the design
// ones each time it is shown.
#include "station/shell/ParaForm.h"

#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/forms/GroupBoxes.h"
#include "platform/forms/PageControl.h"
#include "platform/system/text/StringList.h"
#include "station/common/ValueText.h"
#include "station/common/MessageRows.h"

namespace {

// This row and the next hold the font's size and name instead of a caption, so the font changes
// together with the language.
constexpr int kFontSizeRow = 254;
constexpr int kFontNameRow = 255;
constexpr int kFormRow = 42;            // "Parameter Setup..."
constexpr int kColorPageRow = 111;
constexpr int kPrintRow = 119;
constexpr int kRotateRow = 126;
constexpr int kNetRow = 326;
constexpr int kCompileRow = 428;
constexpr int kShowNetRow = 439;
// First of three consecutive rows: 443, 444 and 445 name the show modes in order.
constexpr int kFirstShowModeRow = 443;
constexpr int kMirrorRow = 1018;
constexpr int kApsRow = 1076;
// First of three consecutive rows, 1080 to 1082, in the order of the radio group's items.
constexpr int kFirstAutoReverseRow = 1080;
constexpr int kLineRow = 1083;
constexpr int kRunRow = 1084;
constexpr int kShiftRow = 1088;
constexpr int kImageLayerRow = 1098;
constexpr int kActiveLayerRow = 1101;
constexpr int kShowModeCount = 3;
constexpr int kAutoReverseCount = 3;
constexpr char kLabelEnd[] = " : ";

}  // namespace

// Expects the layout to be built, as the controls are used without null tests. FormShow calls it,
// so a language switched while the dialog is open appears here at the next show.
void TParaForm::SetCaptions() {
    Font->Name = MessageText(kFontNameRow);
    Font->Size = TextToInt(MessageText(kFontSizeRow));
    Caption = MessageText(kFormRow);

    // Controls whose caption is exactly one row of the table. A row may serve several of them:
    // kRotateRow labels five radio groups, so a changed text there shows on three pages. Captions
    // put together from a row and fixed text are set after the loop.
    const struct {
        TControl* control;
        int row;
    } captions[] = {
        {TabSheet1, kColorPageRow},
        {BitBtn2, MessageRow::Default},
        {AutoReverse1, 1079},
        {SpeedButton2, kApsRow},
        {SpeedButton3, 1077},
        {SpeedButton4, 1078},
        {DrawMarkSpBtn, 1064},
        {SpeedButton1, kPrintRow},
        {TabSheet2, kApsRow},
        {ApsRotate1, kRotateRow},
        {ApsRotate2, kRotateRow},
        {ApsMirror1, kMirrorRow},
        {ApsMirror2, kMirrorRow},
        {ApsChange1, 1086},
        {LoadApsFileGpBox, 437},
        {ShiftApsCodeCkBox, 438},
        {TabSheet3, 1085},
        {PartsRotate1, kRotateRow},
        {PartsRotate2, kRotateRow},
        {PartsMirror1, kMirrorRow},
        {PartsMirror2, kMirrorRow},
        {PartsChange1, 1086},
        {TabSheet4, 1087},
        {FixRotate1, kRotateRow},
        {FixMirror1, kMirrorRow},
        {TabSheet5, 1089},
        {AutoView1, 1090},
        {AutoLoad1, 1091},
        {TabSheet6, 1092},
        {GroupBox2, 1093},
        {AutoCapitalName, 1094},
        {AutoInsertNumber, 1095},
        {TabSheet7, kCompileRow},
        {CompileGBox, kCompileRow},
        {SearchInteriorImage, 1096},
        {AutoSetNetNo, 1097},
        {ImageLayerPage, kImageLayerRow},
        {MergeImageLayerCount, 1099},
        {ShowTopGBox, 1100},
        {ShowNetPage, kShowNetRow},
        {BigNetDefGBox, 440},
        {LineCountLab, 441},
        {ShowModeGroup, 442},
        {ShowNetGroup, kShowNetRow},
        {KeyInPage, 1066},
        {OpenItems, 1181},
        {ShortItems, 1182},
        {AutoCreateNoteCheckBox, 1189},
    };
    for (const auto& c : captions) c.control->Caption = MessageText(c.row);

    // The run buttons get the text as their hint; their captions are not touched here.
    for (TControl* run : {static_cast<TControl*>(ApsRun1), static_cast<TControl*>(PartsRun1),
                          static_cast<TControl*>(SpeedButton10)})
        run->Hint = MessageText(kRunRow);

    // Only the second word comes from the table. If row 1083 read "Line", the buttons would show
    // "Side1 Line" and "Side2 Line".
    SpeedButton5->Caption = "Side1 " + MessageText(kLineRow);
    SpeedButton7->Caption = "Side2 " + MessageText(kLineRow);
    SpeedButton8->Caption = MessageText(kNetRow) + " 1";
    SpeedButton9->Caption = MessageText(kNetRow) + " 2";
    Label1->Caption = "X " + MessageText(kShiftRow) + kLabelEnd;
    Label2->Caption = "Y " + MessageText(kShiftRow) + kLabelEnd;
    TopLayerLab->Caption = "Top " + MessageText(kImageLayerRow);
    BotLayerLab->Caption = "Bot " + MessageText(kImageLayerRow);
    // These two copy captions set just above, so they have to stay after those lines.
    TopLayerLab2->Caption = TopLayerLab->Caption.get();
    BotLayerLab2->Caption = BotLayerLab->Caption.get();
    ActionLayerLabel->Caption = MessageText(kActiveLayerRow) + kLabelEnd;

    // Stops at the shorter of the two counts, so an item list with fewer than three entries is
    // neither extended nor written past its end. Item 2 takes row 1082.
    for (int i = 0; i < kAutoReverseCount && i < AutoReverse1->Items->Count; ++i)
        (*AutoReverse1->Items)[i] = MessageText(kFirstAutoReverseRow + i);
    // Settings may have left the show mode list short; every mode keeps a button.
    while (ShowModeGroup->Items->Count < kShowModeCount) ShowModeGroup->Items->Add(" ");
    // The padding above guarantees three items, so no test against Count is needed; the blanks it
    // added are replaced here.
    for (int i = 0; i < kShowModeCount; ++i) (*ShowModeGroup->Items)[i] = MessageText(kFirstShowModeRow + i);
}
