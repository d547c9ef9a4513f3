#pragma once
// The palette of numbering directions that the parts-ID tools open beside
// the picked pins. The caller puts the page to show in Tag, places the
// palette and fills the parts ID and contents, shows it modally and reads
// back Tag (the pressed direction, -1 when cancelled) and the two edits.
// Created at start and reused; hidden between uses.
#include "platform/forms/Form.h"

class TEdit;
class TLabel;
class TMainMenu;
class TMenuItem;
class TNotebook;
class TPanel;
class TPopupMenu;
class TSpeedButton;

class TWireHand : public TForm {
public:
    // The notebook's pages, in design order.
    enum HandPage {
        PageDefault,
        PageWireMap,
        PageSmdWireMap,
        PageChnbDir,
        PageCopyRotate,
        PagePermuteParts,
        PageTransistorParts,
        PageCount
    };

    explicit TWireHand(TComponent* owner);
    ~TWireHand() override;

    TPanel* Panel1 {};
    TLabel* Label1 {};
    TEdit* Edit1 {};
    TLabel* Label2 {};
    TEdit* Edit2 {};
    TPopupMenu* PopupMenu1 {};
    TNotebook* Notebook1 {};

    // Default: right, left, down, up; then Cancel.
    TSpeedButton* SpeedButton11 {};
    TSpeedButton* SpeedButton12 {};
    TSpeedButton* SpeedButton13 {};
    TSpeedButton* SpeedButton14 {};
    TSpeedButton* SpeedButton10 {};
    // SMDWireMap: SpeedButton30 .. SpeedButton37 (directions 0 .. 7); then Cancel.
    TSpeedButton* SmdButtons[8] {};
    TSpeedButton* SpeedButton24 {};
    // CopyRotate.
    TSpeedButton* SpeedButton1 {};
    TSpeedButton* SpeedButton2 {};
    TSpeedButton* SpeedButton3 {};
    // PermuteParts: PermutePartsBtn1 .. PermutePartsBtn8; then Cancel.
    TSpeedButton* PermutePartsBtn[8] {};
    TSpeedButton* PermutePartsCancelBtn {};
    // TransistorParts: TransistorPartBtn1 .. TransistorPartBtn8; then Cancel.
    TSpeedButton* TransistorPartBtn[8] {};
    TSpeedButton* TransistorPartCancel {};

    // Never shown as a bar: Hand1 is invisible and only lends its shortcuts.
    TMainMenu* MainMenu1 {};
    TMenuItem* Hand1 {};
    TMenuItem* Cancel1 {};

    void FormShow(TObject* Sender);
    // Every direction button.
    void SpeedButton1Click(TObject* Sender);
    // Every Cancel button and Cancel1.
    void SpeedButton9Click(TObject* Sender);
    // The value units of PopupMenu1 and their copies in Hand1.
    void ohm1Click(TObject* Sender);

private:
    void BuildLayout();
    void CopyUnitItemsToHand();
};

extern TWireHand* WireHand;
