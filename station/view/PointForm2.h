#pragma once
// "Point Info2", the Ask Point tool's inspector of an APS point or a part
// pin. It shows the point and, after Edit, lets the operator change its
// position, fixture position, net, channel, parts ID and contents; Edit Mode
// names a run of pins one click after the other. It works on a copy of the
// record: the tool puts the point in, reads Tag (1 after an OK with a
// change), the edited copy, the Shift All offsets and the channel shift,
// and applies them to the board. Created at start.
#include "records/BoardRecords.h"
#include "station/view/PointInspector.h"

class TEdit;
class TPopupMenu;

class TPointForm2 : public TPointInspector {
public:
    explicit TPointForm2(TComponent* owner);
    ~TPointForm2() override;

    // Below the shared rows (PointInspector.h): the channel in Panel2, the
    // parts ID and contents in Panel3 under the fixture position UX, UY.
    TLabel* ChnbLabel {};
    TMaskEdit* MaskEdit1 {};
    TLabel* PartsIdLabel {};
    TEdit* Edit1 {};
    TLabel* ContentsLabel {};
    TEdit* Edit2 {};
    TPopupMenu* PopupMenu1 {};
    TCheckBox* EditMode1 {};
    TCheckBox* ShiftAllBox {};
    TCheckBox* ShiftChnbBox {};

    BoardRecords::POINT_DATA PointData {};
    // A field or sign box changed since the fields were last filled.
    bool Modified {};
    // The point as the fields were last filled, mils.
    float OrigX {}, OrigY {}, OrigUX {}, OrigUY {};
    // Value read back minus its Orig member; 0 below 0.1 mil or unread.
    float DeltaX {}, DeltaY {}, DeltaUX {}, DeltaUY {};
    int OrigChnb {};
    // Typed channel minus OrigChnb, set as the dialog closes.
    int ChnbDelta {};
    bool ShiftAll {};
    // Parts ID and contents of the last point confirmed in Edit Mode.
    AnsiString LastPartsId;
    AnsiString LastContents;

    void FormShow(TObject* Sender);
    void EditClick(TObject* Sender);
    void OKBtnClick(TObject* Sender);
    // OnChange of every field, OnClick of the sign boxes.
    void MaskEdit1Change(TObject* Sender);
    void EditMode1Click(TObject* Sender);
    // The value units of the Contents field's pop-up menu.
    void ohm1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    // true: fill every field from PointData; false: read them back into it.
    void TransferFields(bool toFields);

    // The parts ID after a given one: U12.3 -> U12.4, R5-A7 -> R5-A8.
    static AnsiString NextPartsId(const AnsiString& partsId);

private:
    // The texts of the fields as they were last filled.
    struct FilledTexts {
        CoordinateFields x, y, ux, uy;
        AnsiString net, chnb;
    };

    void BuildLayout();
    bool ChannelUnchanged() const;
    // Reads one group back; the delta is 0 when it stays as filled.
    void ReadBack(const CoordinateGroup& group, const CoordinateFields& filled, float orig, float& value,
                  float& delta) const;

    FilledTexts filled_;
};

extern TPointForm2* PointForm2;
