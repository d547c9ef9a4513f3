// A tiny library for the dynamic-loading tests, built twice: with and
// without the "lib" prefix.
extern "C" __attribute__((visibility("default"))) int DynLoadProbeAnswer(int x) { return x * 2 + 1; }
