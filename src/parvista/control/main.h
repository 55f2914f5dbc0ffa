// The program's entry point.
#pragma once

namespace parvista {

// The argument "dbg", in any case, turns the debug mode on. Ends only in a launch, a reset or a
// panic.
[[noreturn]] int main(int argc, const char* const* argv);

}  // namespace parvista
