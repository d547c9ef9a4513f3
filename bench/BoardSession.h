#pragma once
// A board window for the view benchmarks: the application and main window
// on the offscreen platform with a private registry and drive folder, and a
// board window on a native board folder whose paint box has a given size.
#include "bench/BenchScratch.h"

#include <memory>
#include <string>

class TForm2;

class BoardSession {
public:
    // Starts the application object; call once per process, before Open.
    // Given a screen size, the offscreen screen has it (when no other
    // platform is asked for in QT_QPA_PLATFORM).
    BoardSession(int& argc, char** argv, int screenWidth = 0, int screenHeight = 0);
    ~BoardSession();
    BoardSession(const BoardSession&) = delete;
    BoardSession& operator=(const BoardSession&) = delete;

    // A board window on the folder with the layers of its "LayerName.QRN",
    // a paint box and back buffer of width x height, its layers and point
    // files loaded and the home view fitted but not drawn. Throws
    // std::runtime_error when the folder holds no layer list.
    TForm2* Open(const std::string& nativeFolder, int width, int height);

    // What a user waits for on opening a board: from the layer dialog's OK
    // (the dialog is answered OK as shown) to the board drawn by the first
    // paint of the board window, maximised in a main window of width x
    // height. The time in milliseconds, and the size of the drawn view.
    struct UserOpening {
        double milliseconds = 0;
        int width = 0, height = 0;
    };
    // Opens the folder by File > Open's road after the board picker: the
    // board window is made the first time and reused after. Throws
    // std::runtime_error when the board is not drawn within a minute.
    UserOpening OpenAsUser(const std::string& nativeFolder, int width, int height);

    // A private folder that lives as long as the session.
    const std::string& Scratch() const { return scratch_.Path(); }

private:
    BenchScratch scratch_;
    TForm2* window_ = nullptr;
};
