// The repair station's entry. The main window comes with the start-up spine;
// until then the program shows its title in a plain window.
#include "platform/app/AppHost.h"

int main(int argc, char** argv) {
    Platform::CreateApplicationObject(argc, argv);
    return Platform::RunPlaceholderWindow("QZ-QrnX PCB Repairing Station");
}
