#pragma once
// The main of a benchmark on the benchmark board: the session, the board
// written to its scratch folder and opened in a board window whose paint box
// is width x height, `prepare` on that window, then the benchmarks that the
// command line asks for. Returns 1, with the message, when a step fails.
#include "bench/BigBoard.h"

#include <functional>

class TForm2;

int RunOnBigBoard(int argc, char** argv, const BigBoard::Size& size, int width, int height,
                  const std::function<void(TForm2& window)>& prepare);
