#include "vandix/host/leak_check.h"

#ifdef __SANITIZE_ADDRESS__

#include <sanitizer/lsan_interface.h>

// The check now and then misjudges where a driver's thread-local storage lies, and crashes there.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// One block is lost each time that SDL greets the desktop.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

void vandix::host::checkForLeaks() { __lsan_do_leak_check(); }

#else

void vandix::host::checkForLeaks() {}

#endif
