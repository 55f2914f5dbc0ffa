// Scripted runs of the real executable.
#pragma once

#include <string>
#include <vector>

#include "support/child.h"
#include "support/recording.h"
#include "support/scratch.h"
#include "support/test_disc.h"

namespace support {

inline constexpr char kParvista[] = PARVISTA;
inline constexpr char kSampleDisc[] = SAMPLE_DISC;

// Pieces of scripts.
namespace script {

// Ends when the loading screen has faded from the menu.
inline const std::string kToMenu = "await initCube\nwait 40\n";

// Lasts one retrace.
std::string tap(const std::string& buttons, int port = 0);

std::string wait(int retraces);

}  // namespace script

struct Outcome {
  // N of the `nth` line "console: N EVENT...". Throws if there is none.
  int retraceOf(const std::string& event, int nth = 0) const;
  double timeOf(const std::string& event) const { return retraceOf(event) * kFrameSeconds; }

  // Of `shot NAME`.
  static Screen shot(const std::string& name) { return Screen(scratch() / name); }
  static Recording sound() { return Recording::ofWav(scratch() / "sound.wav"); }

  int status;
  std::string out, err;
};

// The command for a disc folder, with the state in the scratch folder's "state" and, unless a test
// has chosen a language there, in English.
std::vector<std::string> commandFor(const std::filesystem::path& disc,
                                    const std::vector<std::string>& more,
                                    const std::string& executable = kParvista);

Outcome runToEnd(const std::vector<std::string>& command);

// Headless, with the sound recorded.
Outcome play(const TestDisc& disc, const std::string& scriptText,
             std::vector<std::string> more = {}, const std::string& executable = kParvista);

void setLanguage(int language);

// Status 1, and on standard error one panic line that contains `text`.
testing::Matcher<const Outcome&> Panics(const std::string& text);

std::ostream& operator<<(std::ostream& out, const Outcome& run);

}  // namespace support
