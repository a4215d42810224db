// Built into every program of a build with AddressSanitizer (see the top-level CMakeLists.txt).
//
// The GL driver is a loaded library with thread-local data of its own, made on each of its
// rasterising threads. The sanitizer runtime of g++ 12 (and clang before 17) takes such a block for
// one with an old C library's header whenever its address lies 16 bytes past a page boundary, reads
// the words before it as a start and a length, and its leak checker then dies scanning that range
// ("Tracer caught signal 11") after the program has finished. Where the blocks land depends on the
// machine and the number of driver threads, so it fails for good on some machines and never on
// others. Not following the loaded libraries' thread-local blocks costs the leak checker nothing of
// ours: the game's own thread-local data is in the programs themselves, whose blocks it still scans.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
