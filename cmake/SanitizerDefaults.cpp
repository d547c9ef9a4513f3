// Sanitizer settings built into every program of a sanitizer build, so that
// they hold however the program is started (ctest, a smoke script, by hand).
extern "C" const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
// Allocations that Qt, fontconfig and the X libraries keep for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Widgets\n"
           "leak:libQt6PrintSupport\n"
           "leak:libQt6XcbQpa\n"
           "leak:libX11\n"
           "leak:libxcb\n"
           "leak:libglib\n"
           "leak:libdbus\n";
}
