// Main window calls whose work this edition does not do yet: steps of the
// window's start and of the board window's close, and commands of menus and
// bars that are not laid out. Each returns at once: no setting is read or
// written, no caption changes, no file opens.
#include "station/shell/Form1.h"

// Settings in the registry.
void TForm1::LoadSaveSettings(bool) {}
// Language switch and captions.
void TForm1::ApplyLanguage() {}
// Bars, panels and the layer list.
void TForm1::UpdateBarMenus() {}
void TForm1::ShowText1Click(TObject*) {}
void TForm1::SetStatusPanelWidths() {}
void TForm1::ArrangeViews(int) {}
void TForm1::ShowImage3Click(TObject*) {}
void TForm1::CloseAllChildren() {}
void TForm1::SaveAllChildren() {}
// View options, modes and the status bar.
void TForm1::SetCoolBarAlign(int) {}
void TForm1::CheckViewWindowItems() {}
void TForm1::Thinline1Click(TObject*) {}
void TForm1::CheckApsModeItem(int) {}
void TForm1::UnitModeClick(TObject*) {}
// User tools, help, about and launch commands.
void TForm1::ShowHelpFile(bool, int) {}
void TForm1::ShowIntroduction(bool) {}
void TForm1::CheckSiblingProgramItem() {}
void TForm1::RunFileManager(bool) {}
void TForm1::ShowSplash(bool) {}
void TForm1::LoadScreenCursors() {}
void TForm1::AboutQZ7101Click(TObject*) {}
// Window copy to a JPEG picture.
void TForm1::CopyActiveWindow1Click(TObject*) {}
// Data import: an external image or netlist converted into a board.
void TForm1::InputGerber1Click(TObject*) {}
