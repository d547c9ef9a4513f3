#pragma once
// The About box: the program's title, version and company, a note line, and OK.
#include "platform/forms/Form.h"

class TButton;
class TLabel;
class TPanel;

class TDAboutQZForm : public TForm {
public:
    explicit TDAboutQZForm(TComponent* owner);

    TPanel* Panel1 {};
    TLabel* TitleLabel {};
    TLabel* VersionLabel {};
    TLabel* CompanyLabel {};
    TLabel* NoteLabel {};
    TButton* OKButton {};

    // The texts the caller handed over.
    void SetTexts(const AnsiString& caption, const AnsiString& title, const AnsiString& version,
                  const AnsiString& company, const AnsiString& note);

private:
    void BuildLayout();
};
