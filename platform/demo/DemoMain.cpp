// The layer demonstration: an MDI frame with children and a modal dialog.
// "--dialog" opens the dialog shortly after start.
#include "platform/app/AppHost.h"
#include "platform/demo/DemoForms.h"

#include <cstring>
#include <exception>

int main(int argc, char** argv) {
    Platform::CreateApplicationObject(argc, argv);
    try {
        Application->Initialize();
        Application->Title = "Layer demo";
        Application->CreateForm(DemoFrame);
        Application->CreateForm(DemoRenameForm);
        for (int i = 1; i < argc; ++i)
            if (std::strcmp(argv[i], "--dialog") == 0) DemoFrame->OpenDialogAtStart = true;
        Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    Platform::DestroyApplicationObject();
    return 0;
}
