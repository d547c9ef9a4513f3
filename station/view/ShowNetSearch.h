#pragma once
// The Show Net search: the net of the copper under the board window's last
// gesture. Only a click counts (a gesture under 20 board units in one
// direction at least); pads and traces are tested at the gesture's min
// corner, filled outlines at its centre.
class TForm2;

// The viewed side's layer in memory, walked from its last record; when
// nothing there is hit and the parameter form's action layer is above 1, the
// further layers (NetOfGerberElement). False, net untouched, when nothing
// with a net lies under the click.
bool FindShowNet(TForm2& form, int& net);

// The further layers that the action layer reaches from the viewed side:
// the far outer layer in memory when the action layer reaches it, then the
// middle layers read from their files, so that the hit nearest the viewed
// side gives the net. Pads and traces only.
bool NetOfGerberElement(TForm2* form, int& net);
