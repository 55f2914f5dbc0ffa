/*
 * Builds the console's parts, ties them to the host's window, controls, speaker and recorder, and
 * ends the run. While the program runs, video calls onField, which shows the picture and takes
 * input from the player or the script, and the mixer calls onSound. Every ending goes through
 * releaseHost before the process exits, restarts or hands over to a launched program. The host's
 * parts are optionals, so code that may run headless or after a release has to test them.
 */
#include "vandix/machine/console.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "vandix/host/ffmpeg.h"
#include "vandix/host/leak_check.h"
#include "vandix/host/process.h"
#include "vandix/host/usage_error.h"

namespace vandix {
namespace {

using namespace std::chrono_literals;

// Room for 100 contents whose five pictures each fill the screen in the deepest format.
constexpr size_t kMainMemoryBytes = 768 << 20;
constexpr size_t kAudioMemoryBytes = 16 << 20;

// Never destroyed: a run ends from deep inside the console's own calls.
Console* s_console = nullptr;

// Trailing newlines go and other control characters become spaces: "bad\nread\n" gives "bad read".
// The character is taken as unsigned so that UTF-8 bytes above 0x7F are not mistaken for control
// characters.
std::string oneLine(std::string_view text) {
  std::string line(text.substr(0, text.find_last_not_of('\n') + 1));
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, ' ');
  return line;
}

// Carries the settings over to a launched program as environment text. Any mode but 528 lines at
// 50 Hz is passed on as 480i60.
std::vector<std::string> launchVariables(const LowMemory& low, VideoMode mode, bool headless) {
  const auto onOff = [](bool on) { return std::string(on ? "on" : "off"); };
  std::vector<std::string> variables = {
      "VANDIX_RESET_TIMER=" + std::to_string(low.resetTimerMinutes),
      "VANDIX_MEMORY_CARD=" + onOff(low.memoryCards),
      "VANDIX_RECALIBRATION=" + onOff(low.recalibration),
      mode == VideoMode::Lines528At50 ? "VANDIX_VIDEO_MODE=528i50" : "VANDIX_VIDEO_MODE=480i60",
      "VANDIX_IMAGE_POSITION=" + std::to_string(low.imagePosition),
  };
  if (headless) variables.emplace_back("VANDIX_HEADLESS=1");
  return variables;
}

}  // namespace

// Valid only once switchOn has built the console; during the constructor the pointer is still
// null.
Console& console() { return *s_console; }

Console& Console::switchOn(const host::Options& options) {
  host::catchStopSignals();
  av_log_set_level(AV_LOG_QUIET);
  s_console = std::make_unique<Console>(options).release();
  // Played here and not in the constructor, so that console() already answers when the first
  // commands run.
  if (s_console->script_) s_console->script_->play();
  return *s_console;
}

// Members are built in the order the class declares them. The options come first, because the
// argument has been moved from and the later members read the copy; the clock comes before the
// drive, video and mixer that use it.
Console::Console(host::Options chosen)
    : options(std::move(chosen)),
      settings(options.state),
      cards(options.state),
      disc(options.disc),
      mainMemory(kMainMemoryBytes),
      audioMemory(kAudioMemoryBytes),
      clock(options.headless ? Clock::Kind::Virtual : Clock::Kind::Host),
      drive(clock, disc),
      video(clock, [this] { onField(); }),
      mixer(clock, [this](auto samples) { onSound(samples); }) {
  if (options.script) script_.emplace(*this, host::readScript(*options.script));
  if (options.recordAudio) recorder_.emplace(*options.recordAudio);

  using enum host::Window::Kind;
  const auto visible = options.fullscreen ? Fullscreen : Framed;
  // The window, rasterizer, controls and speaker are made in this order and released in the
  // reverse one.
  window_.emplace(options.headless ? Headless : visible, host::Size{kScreenWidth, kScreenHeight});
  rasterizer_.emplace();
  if (!options.headless) {
    controls_.emplace();
    speaker_.emplace();
  }
}

void Console::announce(std::string_view event) {
  debug.print("console: " + std::to_string(video.retraces()) + " " + std::string(event) + "\n");
}

// Inside the class, exit means the member, which releases the host before it calls std::exit.
void Console::powerOff() {
  announce("power-off");
  exit(EXIT_SUCCESS);
}

void Console::enterSystemMenu() {
  announce("system-menu");
  exit(EXIT_SUCCESS);
}

void Console::restart() {
  releaseHost();
  // A stop signal may have come while a launched program ran. It must win over the restart, or the
  // console would come up again.
  if (host::stopRequested()) powerOff();
  announce("restart");
  // Headless and scripted runs end here, where an attended one starts the process anew.
  if (!attended()) exit(EXIT_SUCCESS);
  const std::error_code error = host::restartProcess(options.commandLine);
  // Reached only if the process could not be replaced. The window is already gone, so panic does
  // not wait for the player.
  panic(__FILE_NAME__, __LINE__, "cannot restart: " + error.message());
}

void Console::launch(const std::string& imagePath, std::optional<std::span<const uint8_t>> program,
                     std::span<const std::string> arguments) {
  announce("launch " + imagePath);
  // Gives up the window, the controls and the sound first, so that the program can have them.
  releaseHost();
  if (!program) {
    debug.print(imagePath + ": the main program lies outside the image or cannot be read\n");
    // Does not return, so the program is known to be present below.
    restart();
  }

  host::Launch launch{
      *program, {imagePath}, launchVariables(lowMemory, video.mode(), options.headless), {}};
  launch.arguments.insert(launch.arguments.end(), arguments.begin(), arguments.end());
  // A timer of 0 minutes leaves the launch without a time limit.
  if (lowMemory.resetTimerMinutes) launch.timeLimit = lowMemory.resetTimerMinutes * 1min;
  launch.folder = options.disc;
  if (const std::error_code error = host::runProgram(launch)) {
    // The program itself is in memory, so it is not the file that is missing.
    const std::string reason = error == std::errc::no_such_file_or_directory
                                   ? "its interpreter is not found (does a #! line end in CR LF?)"
                                   : error.message();
    debug.print(imagePath + ": the main program cannot be started: " + reason + "\n");
  }
  restart();
}

void Console::panic(std::string_view source, int line, std::string_view message) {
  const std::string text =
      "panic: " + std::string(source) + ":" + std::to_string(line) + ": " + oneLine(message);
  std::cerr << text + "\n";

  // The player must be able to read a fatal disc error.
  if (attended() && window_) {
    // The loop serves the window itself and runs no clock events, so the picture stays up while
    // the console stands still.
    speaker_.reset();
    window_->setTitle("Parvista - " + text);
    while (!serveWindow().switchOff && !host::stopRequested()) std::this_thread::sleep_for(50ms);
  }
  exit(host::kExitPanic);
}

void Console::refuse(std::string_view problem) {
  std::cerr << "parvista: " << problem << "\n";
  exit(host::kExitUsage);
}

// Runs once per field. A stop request comes before all else, and a script, if there is one,
// replaces the player's pads, reset button and disc cover, though closing the window still
// switches off.
void Console::onField() {
  if (host::stopRequested()) powerOff();
  if (controls_) {
    const host::Controls::Reading reading = serveWindow();
    if (reading.switchOff) powerOff();
    if (!script_) obey(reading);
  }
  if (script_) script_->play();
}

void Console::onSound(std::span<const host::PcmSample> samples) {
  if (speaker_) speaker_->play(samples);
  if (recorder_) recorder_->write(samples);
}

host::Controls::Reading Console::serveWindow() {
  // Asked anew each time, as the size changes when the window goes to or from fullscreen.
  const host::Size size = window_->drawableSize();
  rasterizer_->showInWindow(video.picture(), size.width, size.height);
  window_->swap();

  const host::Controls::Reading reading = controls_->read();
  if (reading.toggleFullscreen) window_->toggleFullscreen();
  return reading;
}

void Console::obey(const host::Controls::Reading& reading) {
  ports.pads = reading.pads;
  ports.setResetButton(reading.resetDown);
  if (reading.toggleCover) {
    // Closing the cover leaves the drive ready, whatever state it was in before the cover was
    // opened.
    const bool open = drive.state() == DriveState::CoverOpen;
    drive.setState(open ? DriveState::Ready : DriveState::CoverOpen);
  }
}

// May run twice, as when a restart turns into a power-off: the optionals are then empty and the
// recording is not finished again.
void Console::releaseHost() {
  host::checkForLeaks();
  speaker_.reset();
  controls_.reset();
  rasterizer_.reset();
  window_.reset();
  SDL_Quit();

  if (recorder_ && !recorder_->finish()) {
    std::cerr << "parvista: cannot write the recording " << options.recordAudio->string() << "\n";
    recordingFailed_ = true;
  }
  recorder_.reset();
}

// A lost recording turns success into a failure, but a panic keeps its own status. The console is
// never destroyed, so nothing else would release the host.
void Console::exit(int status) {
  releaseHost();
  std::exit(status == EXIT_SUCCESS && recordingFailed_ ? host::kExitUsage : status);
}

}  // namespace vandix
