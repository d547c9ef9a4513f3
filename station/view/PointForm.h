#pragma once
// "Point Info", the Ask Point tool's inspector of a Gerber element: a flash,
// a line or an outline found at the cursor. It shows the element's points,
// net, kind and polarity, and its OK steps to the next element the search
// finds there, closing when none is left. It changes nothing on the board.
// Created at start; the tool fills ElementData and Unit and shows it.
#include "records/BoardRecords.h"
#include "station/view/PointInspector.h"

#include <functional>

class TForm2;

class TPointForm : public TPointInspector {
public:
    explicit TPointForm(TComponent* owner);
    ~TPointForm() override;

    // The kind, running number and polarity of the element.
    TLabel* Label1 {};

    BoardRecords::IMAGE_OBJ_DATA ElementData {};
    // The element's running number among those found at the cursor.
    int ElementIndex {1};
    // Continues the search at the cursor and copies the next element into
    // ElementData; true when there was one. Ask Point's own search unless a
    // test puts another.
    std::function<bool(TForm2* form, bool resume, bool hover)> NextElementSearch;

    void FormShow(TObject* Sender);
    void OKBtnClick(TObject* Sender);
    // Fills the fields from ElementData (the fields only show).
    void TransferFields();

private:
    void BuildLayout();
};

extern TPointForm* PointForm;
