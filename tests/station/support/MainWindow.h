#pragma once
// The station's main window, created as the program creates it.
#include "platform/forms/Application.h"
#include "station/shell/Form1.h"

namespace StationTest {

inline TForm1* MainWindow() {
    Application->CreateForm(Form1);
    return Form1;
}

}  // namespace StationTest
