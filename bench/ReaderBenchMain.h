#pragma once
// The main of the reader library's benchmarks: a private scratch folder as
// drive root (with the folder "C:\<folder>"), registry and current folder,
// an offscreen application whose message boxes are answered with their
// first button, then the benchmarks that the command line asks for.
int RunReaderBenchmarks(int argc, char** argv, const char* folder);
