// The whole console: its parts, their wiring to the host, and the ways in which a run ends.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vandix/host/controls.h"
#include "vandix/host/options.h"
#include "vandix/host/settings.h"
#include "vandix/host/speaker.h"
#include "vandix/host/wav_recorder.h"
#include "vandix/host/window.h"
#include "vandix/machine/cards.h"
#include "vandix/machine/debug_console.h"
#include "vandix/machine/drive.h"
#include "vandix/machine/memory.h"
#include "vandix/machine/mixer.h"
#include "vandix/machine/ports.h"
#include "vandix/machine/rasterizer.h"
#include "vandix/machine/script_player.h"
#include "vandix/machine/video.h"

namespace vandix {

// What one program leaves for the next.
struct LowMemory {
  uint8_t resetTimerMinutes = 0;
  bool memoryCards = true;
  bool recalibration = true;
  uint32_t imagePosition = 0;
};

class Console {
 public:
  // Builds the process's one console and runs the first commands of its script. It lasts until
  // the process ends. Throws host::UsageError.
  static Console& switchOn(const host::Options& options);
  explicit Console(host::Options chosen);  // for switchOn()

  // What the TV shows.
  host::RgbImage screenshot() { return rasterizer().read(video.picture()); }
  Rasterizer& rasterizer() { return *rasterizer_; }

  // Prints "console: N EVENT".
  void announce(std::string_view event);

  [[noreturn]] void powerOff();
  [[noreturn]] void enterSystemMenu();
  [[noreturn]] void restart();

  // Hands the host over to the program, and restarts when it is done. Without a program, or with
  // one that cannot be started, that is reported in its place.
  [[noreturn]] void launch(const std::string& imagePath,
                           std::optional<std::span<const uint8_t>> program,
                           std::span<const std::string> arguments);

  [[noreturn]] void panic(std::string_view source, int line, std::string_view message);

  // Ends the run over a mistake of the user's.
  [[noreturn]] void refuse(std::string_view problem);

  const host::Options options;
  host::Settings settings;
  Cards cards;
  Disc disc;
  MemoryBank mainMemory;
  MemoryBank audioMemory;
  LowMemory lowMemory;
  DebugConsole debug;
  Ports ports;
  Clock clock;
  Drive drive;
  Video video;
  Mixer mixer;

 private:
  bool attended() const { return !options.headless && !options.script; }
  void onField();
  void onSound(std::span<const host::PcmSample> samples);
  host::Controls::Reading serveWindow();
  void obey(const host::Controls::Reading& reading);
  void releaseHost();
  [[noreturn]] void exit(int status);

  std::optional<ScriptPlayer> script_;
  std::optional<host::WavRecorder> recorder_;
  bool recordingFailed_ = false;
  std::optional<host::Window> window_;
  std::optional<Rasterizer> rasterizer_;
  std::optional<host::Controls> controls_;
  std::optional<host::Speaker> speaker_;
};

// The console that was switched on.
Console& console();

}  // namespace vandix
