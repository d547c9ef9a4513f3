#pragma once
// "Customize Tool": the list of the user's tools (title, program) with Add,
// Edit and Delete, and a pop-up whose Sort keeps the list in title order.
// Created for one use by Tools > Customize and freed afterwards.
#include "platform/forms/Form.h"

class TButton;
class TListView;
class TMenuItem;
class TPopupMenu;

class TCustomTool : public TForm {
public:
    explicit TCustomTool(TComponent* owner);

    TListView* ListView1 {};
    TButton* Add1 {};
    TButton* Edit1 {};
    TButton* Delete1 {};
    TButton* OKBtn {};
    TPopupMenu* PopupMenu1 {};
    TMenuItem* Sort1 {};

    // The captions of its boxes and of the Add Tool dialog's.
    AnsiString ErrorCaption = "Error Message";
    AnsiString MessageCaption = "Message";

    // A row of the list: the title, the program as its first sub-item.
    void AddRow(const AnsiString& title, const AnsiString& program);

    void Add1Click(TObject* Sender);
    void Edit1Click(TObject* Sender);
    void Delete1Click(TObject* Sender);
    void Sort1Click(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void FormShow(TObject* Sender);

private:
    void BuildLayout();
    // Edit and Delete only with a row selected.
    void EnableRowButtons();
};
