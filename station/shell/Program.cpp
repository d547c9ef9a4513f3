/*
 * Runs the station from the single-instance check to the end of the message loop. The first copy
 * listens for later ones, creates its forms and enters the loop, while a later copy asks the first
 * to come forward, prints one line and leaves.
 */
#include "station/shell/Program.h"

#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/system/files/Paths.h"
#include "platform/system/registry/RegistryStore.h"
#include "platform/system/program/SingleInstance.h"
#include "station/import/SelLoadSideForm.h"
#include "station/output/TPForm.h"
#include "station/repair/CheckCompileForm.h"
#include "station/repair/KeyInForm.h"
#include "station/shell/Form1.h"
#include "station/common/MessageRows.h"
#include "station/shell/ParaForm.h"
#include "station/shell/SelectNetForm.h"
#include "station/view/AddApsPartForm.h"
#include "station/view/PointForm.h"
#include "station/view/PointForm2.h"
#include "station/view/WireHand.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

void CreateStationForms() {
    Application->CreateForm(Form1);
    Application->CreateForm(ParaForm);
    Application->CreateForm(KeyInForm);
    Application->CreateForm(PointForm);
    Application->CreateForm(PointForm2);
    Application->CreateForm(WireHand);
    Application->CreateForm(SelLoadSideForm);
    Application->CreateForm(AddApsPartForm);
    Application->CreateForm(CheckCompileForm);
    Application->CreateForm(TPForm);
    Application->CreateForm(SelectNetForm);
}

void StartStationForms() {
    // Drive C always exists where the station came from; its data folder is
    // made one level below it.
    std::error_code ignored;
    // A failure goes into the error code instead of throwing, so the start goes on without the
    // folder.
    std::filesystem::create_directories(Platform::DriveRoot('c'), ignored);
    Application->Initialize();
    Application->Title = "WQzQrnX";
    RegisterStationStandIns();
    CreateStationForms();
    ReportSettingsNotKept();
}

void ReportSettingsNotKept() {
    const std::string problem = Platform::RegistryProblem();
    // An empty problem text means that the settings can be kept.
    if (problem.empty()) return;
    const AnsiString text = AnsiString(problem) + "\n\nThe station goes on without saved settings.";
    MessageBox(nullptr, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONWARNING);
}

void ActivateRunningCopy() {
    Application->Restore();
    // RunStation starts listening before the forms are created, so the main form may not exist
    // yet.
    if (Form1) {
        // A minimised window comes back maximised; any other state is kept.
        if (Form1->WindowState == wsMinimized) Form1->WindowState = wsMaximized;
        Form1->BringToFront();
    }
    Application->BringToFront();
}

std::string AlreadyRunningLine(const std::string& display, bool broughtForward) {
    // Started from another display, the user would otherwise see nothing.
    const std::string where = display.empty() ? "on a display it did not name" : "on display " + display;
    const std::string outcome = broughtForward ? "; its window was brought forward there."
                                               : ", but its window could not be brought forward.";
    return "WQzQrnX is already running " + where + outcome;
}

std::string HandOverToRunningCopy(Platform::SingleInstance& instance) {
    // The request goes out before the display is asked for, and its result picks the ending of the
    // line.
    const bool broughtForward = instance.ActivateFirst();
    return AlreadyRunningLine(instance.FirstDisplay(), broughtForward);
}

int RunStation() {
    // Lives until this function returns, so the instance object spans the whole message loop.
    Platform::SingleInstance instance(StationMutexName);
    if (!instance.IsFirst()) {
        // Not found by the search for the running copy's window.
        Application->Title = "";
        std::fprintf(stderr, "%s\n", HandOverToRunningCopy(instance).c_str());
        return 0;
    }
    try {
        instance.Listen(ActivateRunningCopy);
        StartStationForms();
        Application->Run();
    } catch (const std::exception& e) {
        // Catches failures from creating the forms as well as from the loop. The exit code is
        // still 0.
        Application->ShowException(e);
    }
    return 0;
}
