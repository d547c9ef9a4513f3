#pragma once
// Captions that the screen cuts. A test walks a form's controls and asks of
// every caption (label, button, check box, radio button, group box, panel,
// radio group item, status bar panel, header section, page control tab, the
// titles of a grid's fixed rows and of a report's columns) whether it fits the
// room its control gives it, measured with the font the control shows it in
// (a tab bar with more tabs than room cuts those past its end). Hidden controls
// are judged too, since the program shows them in some state. A caption of a
// control that shows (a page counting as shown when the user can turn to it)
// is also cut where it runs past the edge of its parent or under a shown
// sibling stacked above it.
#include <string>
#include <vector>

class TFont;
class TForm;

namespace Platform::Testing {

struct ClippedCaption {
    std::string control;   // "Button1", "StatusBar1 panel 2", "StrGrid column 0"
    std::string text;      // as shown, UTF-8
    std::string problem;   // "needs 84 px, has 72", "covered by Edit1"
};

std::vector<ClippedCaption> ClippedCaptions(TForm& form);

// One line for a failure message: form, control, text and problem.
std::string Describe(const TForm& form, const ClippedCaption& clipped);

// The form's cut captions, a line each; empty when every caption is whole.
std::string ClippedCaptionReport(TForm& form);

// The family that the window system draws a font in, which the check measures.
std::string ResolvedFamily(const TFont& font);

}  // namespace Platform::Testing
