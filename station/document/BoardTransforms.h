#pragma once
// Whole-board transforms that are plain functions of the board window.
class TForm2;

// The fixture positions of every APS point: type 0 rotates them a quarter
// turn, 1 mirrors them, about (500, 500); which is the point set's code.
void TransformFixture(TForm2* form, int type, int which);
