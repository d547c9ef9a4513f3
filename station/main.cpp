// The repair station's entry. It takes no command-line arguments; the
// window system's own are left to the application object.
#include "platform/app/AppHost.h"
#include "station/shell/Program.h"

int main(int argc, char** argv) {
    Platform::CreateApplicationObject(argc, argv);
    const int exitCode = RunStation();
    Platform::DestroyApplicationObject();
    return exitCode;
}
