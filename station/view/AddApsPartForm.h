#pragma once
// The add-point dialog of the Add/Delete tool: the new APS point or part pin
// at the click, its position, fixture position, net, channel, parts ID and
// contents, and which sets take it. Created at start; the tool fills
// PointRecord and DisplayUnit, shows it and reads Tag (1 after OK).
#include "records/BoardRecords.h"
#include "station/view/PointInspector.h"

class TEdit;
class TPopupMenu;

class TAddApsPartForm : public TPointInspector {
public:
    explicit TAddApsPartForm(TComponent* owner);
    ~TAddApsPartForm() override;

    TLabel* ChnbLabel {};
    TMaskEdit* MaskEdit1 {};
    TLabel* PartsIdLabel {};
    TEdit* Edit1 {};
    TLabel* ContentsLabel {};
    TEdit* Edit2 {};
    TPopupMenu* PopupMenu1 {};
    // Which sets take the point; their checks persist between adds.
    TCheckBox* AddApsPointCkBox {};
    TCheckBox* AddPartPointCkBox {};

    // The point being added; the tool fills it, OK stores the fields into it.
    BoardRecords::POINT_DATA PointRecord {};
    // 0 mils, 1 mm.
    int DisplayUnit {};

    void FormShow(TObject* Sender);
    void OKBtnClick(TObject* Sender);
    // The value units of the Contents field's pop-up menu.
    void ohm1Click(TObject* Sender);
    // true: fill every field from PointRecord; false: read them back into it.
    void ExchangeData(bool toEdits);

private:
    struct FilledTexts {
        CoordinateFields x, y, ux, uy;
        AnsiString net, chnb;
    };

    void BuildLayout();

    FilledTexts filled_;
};

extern TAddApsPartForm* AddApsPartForm;
