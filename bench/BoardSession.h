#pragma once
// A board window for the view benchmarks: the application and main window
// on the offscreen platform with a private registry and drive folder, and a
// board window on a native board folder whose paint box has a given size.
#include <memory>
#include <string>

class TForm2;

class BoardSession {
public:
    // Starts the application object; call once per process, before Open.
    BoardSession(int& argc, char** argv);
    ~BoardSession();
    BoardSession(const BoardSession&) = delete;
    BoardSession& operator=(const BoardSession&) = delete;

    // A board window on the folder with the layers of its "LayerName.QRN",
    // a paint box and back buffer of width x height, its layers and point
    // files loaded and the home view fitted but not drawn. Throws
    // std::runtime_error when the folder holds no layer list.
    TForm2* Open(const std::string& nativeFolder, int width, int height);

    // A private folder that lives as long as the session.
    const std::string& Scratch() const { return scratch_; }

private:
    std::string scratch_;
    TForm2* window_ = nullptr;
};
