// Leaks of the system libraries under the Qt backend that are none of the program's: fontconfig
// keeps its pattern cache for the life of the process. LeakSanitizer asks for this list when
// the test program starts (sanitizer builds); elsewhere nothing calls it.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
