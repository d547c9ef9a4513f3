#pragma once
// The add-point dialog of the Add/Delete tool: a new APS point or part pin
// at the click. Created at start; empty until its controls are laid out,
// and nothing shows it yet.
#include "platform/forms/Form.h"
#include "station/document/BoardRecords.h"

class TCheckBox;

class TAddApsPartForm : public TForm {
public:
    explicit TAddApsPartForm(TComponent* owner);
    ~TAddApsPartForm() override;

    // The point being added; the tool fills it, OK stores the fields into it.
    BoardRecords::POINT_DATA PointRecord {};
    // 0 mils, 1 mm.
    int DisplayUnit {};

    // Which sets take the point; their checks persist between adds.
    TCheckBox* AddApsPointCkBox {};
    TCheckBox* AddPartPointCkBox {};

private:
    void BuildLayout();
};

extern TAddApsPartForm* AddApsPartForm;
