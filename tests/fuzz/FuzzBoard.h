#pragma once
// The board window that the fuzz targets share: the application object and
// the main window on the offscreen platform with a private registry and drive
// folder, made on first use, and one board window over a scratch board folder
// with a small paint box. Every box is answered with its Escape answer.
#include <string>
#include <string_view>

class TForm2;

namespace FuzzBoard {

// The board folder, emptied; the first call starts everything.
const std::string& FreshFolder();
// Writes a file under the board folder (folders made as needed).
void Put(const std::string& relative, std::string_view bytes);
// A sound layer file of a few records of every kind.
std::string SoundLayer();

// Reads the board folder's "LayerName.QRN" into the board window's layer
// list as a board load does (a list that cannot be read is an empty list),
// loads the layers and point files and draws the home view of the given
// side with every layer, the points and the nets of MarkedNets.
TForm2& LoadAndDraw(int side);
// Draws the view left by a zoom.
void Draw(TForm2& window);

// Closes the board window and ends the application (for the replay).
void End();

}  // namespace FuzzBoard
