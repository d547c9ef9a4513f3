#pragma once
// How long the net index that this process built last took, for the
// benchmark tools that time a board's opening step by step. 0 before any.
double LastNetIndexMilliseconds();
