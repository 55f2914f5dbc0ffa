#include "vandix/host/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>

#include "vandix/host/process.h"
#include "vandix/host/usage_error.h"

namespace vandix::host {
namespace {

// Some two thousand years, which still fit the console's 64-bit tick count.
constexpr int64_t kLatestClockSeconds = int64_t{1} << 36;

constexpr char kKeys[] = R"(Keys:
  arrows          move                   F, J     left and right drum
  A, Space        decide                 R        reset button
  B, Escape       cancel                 O        open or close the disc cover
  X, Y, Z, Enter  X, Y, Z, START         F11      full screen
  Ctrl+Q          switch off)";

std::filesystem::path defaultStateFolder() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
    return std::filesystem::path(state) / "parvista";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/state/parvista";
}

// CLI11 would take a leading 0 for octal, and 0x for hexadecimal.
std::string plainDecimal(std::string text) {
  if (text.find_first_not_of("0123456789") != text.npos) {
    throw CLI::ValidationError(text + " is not a decimal number of seconds");
  }
  return text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
  Options options;
  options.disc = executablePath().parent_path() / "disc";
  options.state = defaultStateFolder();
  options.clockSeconds = std::time(nullptr);
  options.commandLine.assign(argv, argv + argc);

  CLI::App app("The start-up menu of a promotional disc for the Vandix console.", "parvista");
  app.add_option("--disc", options.disc, "The disc; by default the sample disc")
      ->option_text("DIR");
  app.add_option("--state", options.state,
                 "Settings and memory cards; by default $XDG_STATE_HOME/parvista")
      ->option_text("DIR");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_flag("--headless", options.headless, "No window, no sound device, virtual clock");
  app.add_option("--script", options.script,
                 "Work the console from FILE in place of keyboard and gamepads")
      ->option_text("FILE");
  app.add_option("--clock", options.clockSeconds,
                 "The console clock at power-on; by default the host's")
      ->transform(plainDecimal)
      ->check(CLI::Range(int64_t{0}, kLatestClockSeconds))
      ->option_text("SECONDS");
  app.add_option("--record-audio", options.recordAudio,
                 "Write all that is heard as 48 kHz 16-bit stereo WAV")
      ->option_text("FILE");
  app.add_option("ARGUMENT", options.arguments, "For the program, such as dbg")->option_text("...");
  app.set_version_flag("--version", "parvista " PARVISTA_VERSION);
  app.footer(kKeys);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answer) {
    app.exit(answer);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw UsageError(error.what());
  }
  return options;
}

}  // namespace vandix::host
