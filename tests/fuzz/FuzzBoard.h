#pragma once
// The session that the fuzz targets share, made on first use: the
// application object on the offscreen platform with a private scratch folder
// (drive roots, registry), the main window with the forms the board window's
// commands use, and one board window over the board folder "C:\BOARD" with a
// small paint box. Modal calls are answered as FuzzAnswers.h says.
#include <functional>
#include <string>
#include <string_view>

class TForm2;

namespace FuzzBoard {

// The session's private folder (native), which goes when the process ends.
const std::string& ScratchFolder();
// The board window, its board folder "C:\BOARD".
TForm2& Window();
// The board folder (native).
const std::string& BoardFolder();

// The board folder, emptied; the first call starts everything.
const std::string& FreshFolder();
// Writes a file under the board folder (folders made as needed).
void Put(const std::string& relative, std::string_view bytes);
// A sound layer file of a few records of every kind.
std::string SoundLayer();
// A sound APS point file: channels 1 to 4 on the layer's nets 1 and 2.
std::string SoundApsFile();
// The board folder emptied, the sound layer as its one layer "TOP" and the
// sound APS points as "ApsW.QRN", loaded and drawn from the top side.
TForm2& OpenSoundBoard();

// Reads the board folder's "LayerName.QRN" into the board window's layer
// list as a board load does (a list that cannot be read is an empty list),
// loads the layers and point files and draws the home view of the given
// side with every layer, the points and the nets of MarkedNets.
TForm2& LoadAndDraw(int side);
// Draws the view left by a zoom.
void Draw(TForm2& window);

// Runs a command as the program's event handling runs it: an Exception of
// the framework (a number that does not convert, a file that cannot be
// opened) ends the command with the application's error box. Any other
// exception is a fault and goes on.
void RunCommand(const std::function<void()>& command);

// With WQ_FUZZ_TRACE set, says on stderr what a run gave (for a look at
// what the starting inputs reach); silent otherwise.
void Trace(const std::string& text);

// Ends the run when a reader left a file in the temporary folder (TMPDIR,
// which the session keeps in its scratch folder).
void CheckNoTemporaryFiles(const char* target);

// Closes the board window and ends the application (for the replay).
void End();

}  // namespace FuzzBoard
