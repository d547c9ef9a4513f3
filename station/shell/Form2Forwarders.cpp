// Board window items whose command is the main window's: each calls it with
// the clicked item as the sender (Close All and Save All take none), and
// nothing else happens. Without the main window they do nothing.
#include "station/document/Form2Forwarders.h"

#include "platform/forms/Menus.h"
#include "station/document/Form2.h"
#include "station/shell/Form1.h"
#include "station/view/RenderOptions.h"

namespace {

constexpr ForwardedItem kForwarders[] = {
    {&TForm2::Exit1, &TForm1::Exit1Click},
    {&TForm2::OpenFile1, &TForm1::OpenFile1Click},
    {&TForm2::Reopen1, &TForm1::Reopen1Click},
    {&TForm2::Reopen2, &TForm1::Reopen1Click},
    {&TForm2::Reopen3, &TForm1::Reopen1Click},
    {&TForm2::Reopen4, &TForm1::Reopen1Click},
    {&TForm2::Reopen5, &TForm1::Reopen1Click},
    {&TForm2::Reopen6, &TForm1::Reopen1Click},
    {&TForm2::Unit1, &TForm1::UnitModeClick},
    {&TForm2::Unit2, &TForm1::UnitModeClick},
    {&TForm2::CopyActiveWindow1, &TForm1::CopyActiveWindow1Click},
    {&TForm2::ShowImage1, &TForm1::ShowImage3Click},
    {&TForm2::ShowLayerName1, &TForm1::ShowImage3Click},
    {&TForm2::ShowKeyinNote1, &TForm1::ShowImage3Click},
};

void Forward(TMenuItem* item, MainWindowCommand command) {
    item->OnClick = [command](TObject* sender) {
        if (Form1) (Form1->*command)(sender);
    };
}

}  // namespace

std::span<const ForwardedItem> MainWindowForwarders() { return kForwarders; }

void TForm2::BindForwarders() {
    for (const ForwardedItem& f : kForwarders) Forward(this->*f.item, f.command);

    CloseAll1->OnClick = [](TObject*) {
        if (Form1) Form1->CloseAllChildren();
    };
    SaveAll1->OnClick = [](TObject*) {
        if (Form1) Form1->SaveAllChildren();
    };
    InputFile1->OnClick = [this](TObject*) { InputData(PointSets::Aps); };
}

void TForm2::InputGerber1Click(TObject* Sender) {
    if (Form1) Form1->InputGerber1Click(Sender);
}

void TForm2::LineSwitch1Click(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item || !Form1) return;
    TMenuItem* option = MainViewOptionItem(item->Tag);
    Form1->Thinline1Click(option ? option : item);
}
