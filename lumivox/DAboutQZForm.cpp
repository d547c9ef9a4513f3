/*
 * Builds the About box's controls on construction, so that SetTexts can fill the labels at any
 * time before the box is shown.
 */
#include "lumivox/DAboutQZForm.h"

#include "platform/forms/BasicControls.h"

TDAboutQZForm::TDAboutQZForm(TComponent* owner) : TForm(owner) { BuildLayout(); }

void TDAboutQZForm::SetTexts(const AnsiString& caption, const AnsiString& title, const AnsiString& version,
                             const AnsiString& company, const AnsiString& note) {
    Caption = caption;
    TitleLabel->Caption = title;
    VersionLabel->Caption = version.Trim();
    CompanyLabel->Caption = company;
    NoteLabel->Caption = note;
}
