// Board window items whose command is the main window's: each calls it with
// the clicked item as the sender (Close All and Save All take none), and
// nothing else happens. Without the main window they do nothing.
#include "station/document/Form2.h"

#include "platform/forms/Menus.h"
#include "station/shell/Form1.h"
#include "station/view/RenderOptions.h"

namespace {

using MainCommand = void (TForm1::*)(TObject*);

void Forward(TMenuItem* item, MainCommand command) {
    item->OnClick = [command](TObject* sender) {
        if (Form1) (Form1->*command)(sender);
    };
}

}  // namespace

void TForm2::BindForwarders() {
    const struct {
        TMenuItem* item;
        MainCommand command;
    } forwarders[] = {
        {Exit1, &TForm1::Exit1Click},
        {OpenFile1, &TForm1::OpenFile1Click},
        {Reopen1, &TForm1::Reopen1Click},
        {Reopen2, &TForm1::Reopen1Click},
        {Reopen3, &TForm1::Reopen1Click},
        {Reopen4, &TForm1::Reopen1Click},
        {Reopen5, &TForm1::Reopen1Click},
        {Reopen6, &TForm1::Reopen1Click},
        {Unit1, &TForm1::UnitModeClick},
        {Unit2, &TForm1::UnitModeClick},
        {CopyActiveWindow1, &TForm1::CopyActiveWindow1Click},
        {ShowImage1, &TForm1::ShowImage3Click},
        {ShowLayerName1, &TForm1::ShowImage3Click},
        {ShowKeyinNote1, &TForm1::ShowImage3Click},
    };
    for (const auto& f : forwarders) Forward(f.item, f.command);

    CloseAll1->OnClick = [](TObject*) {
        if (Form1) Form1->CloseAllChildren();
    };
    SaveAll1->OnClick = [](TObject*) {
        if (Form1) Form1->SaveAllChildren();
    };
    InputFile1->OnClick = [this](TObject*) { InputData(0); };
}

void TForm2::InputGerber1Click(TObject* Sender) {
    if (Form1) Form1->InputGerber1Click(Sender);
}

void TForm2::AboutQZ7101Click(TObject* Sender) {
    if (Form1) Form1->AboutQZ7101Click(Sender);
}

void TForm2::LineSwitch1Click(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item || !Form1) return;
    TMenuItem* option = MainViewOptionItem(item->Tag);
    Form1->Thinline1Click(option ? option : item);
}
