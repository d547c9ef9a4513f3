#pragma once
// The main window's status bar tells the side being viewed: yellow for the
// bottom side, the button face for the top.
class TForm2;

void ShowViewedSide(const TForm2* form);
