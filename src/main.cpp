// Reads the options, switches the console on and lets it start the disc's program.
#include "parvista/control/main.h"

#include <iostream>
#include <vector>

#include "vandix/host/usage_error.h"
#include "vandix/machine/console.h"

int main(int argc, char** argv) {
  using namespace vandix;
  // Errors thrown by the program itself, started below, are not caught here.
  try {
    const std::optional<host::Options> options = host::parseOptions(argc, argv);
    // There is nothing to run, so the console is never switched on.
    if (!options) return EXIT_SUCCESS;
    Console::switchOn(*options);
  } catch (const host::UsageError& error) {
    std::cerr << "parvista: " << error.what() << "\n";
    return host::kExitUsage;
  }

  // The pointers borrow the strings in the console's options, which must stay unchanged while the
  // program runs.
  std::vector<const char*> arguments = {argv[0]};
  for (const std::string& argument : console().options.arguments)
    arguments.push_back(argument.c_str());
  parvista::main(static_cast<int>(arguments.size()), arguments.data());
}
