/*
 * Builds scripts and command lines for the executable, runs it to its end and gathers the results
 * in an Outcome. play writes the disc and the script to the scratch folder, commandFor adds the
 * state folder and a language, and runToEnd starts the Child and waits. The file names that play
 * passes are relative because a Child starts in the scratch folder; Outcome finds the screenshots
 * and the sound there later.
 */
#include "support/play.h"

#include <sstream>
#include <stdexcept>

namespace support {

std::string script::tap(const std::string& buttons, int port) {
  const std::string pad = "pad " + std::to_string(port);
  // tap("x") gives the lines "pad 0 x", "wait 1" and "pad 0"; the last one names no button and so
  // releases them.
  return pad + " " + buttons + "\nwait 1\n" + pad + "\n";
}

std::string script::wait(int retraces) { return "wait " + std::to_string(retraces) + "\n"; }

int Outcome::retraceOf(const std::string& event, int nth) const {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first, rest;
    int retrace = 0;
    // "console: 120 launch /c2.qvb" splits into first, the retrace 120 and the rest "launch
    // /c2.qvb". The event need only be the start of the rest, and nth counts down only on lines
    // that match, because it is tested last.
    std::getline(words >> first >> retrace >> std::ws, rest);
    if (first == "console:" && rest.starts_with(event) && nth-- == 0) return retrace;
  }
  throw std::runtime_error("the console never said '" + event + "':\n" + out + err);
}

std::vector<std::string> commandFor(const std::filesystem::path& disc,
                                    const std::vector<std::string>& more,
                                    const std::string& executable) {
  // A language that the test chose earlier is kept; the file is written only where there is none.
  if (!std::filesystem::exists(scratch() / "state/language")) setLanguage(0);
  std::vector<std::string> command = {executable, "--disc", disc, "--state", "state"};
  command.insert(command.end(), more.begin(), more.end());
  return command;
}

Outcome runToEnd(const std::vector<std::string>& command) {
  Child child(command);
  // Braces evaluate from left to right, so the process has ended before its output is read.
  return {child.wait(), child.out(), child.err()};
}

Outcome play(const TestDisc& disc, const std::string& scriptText, std::vector<std::string> more,
             const std::string& executable) {
  disc.write(scratch() / "disc");
  writeText(scratch() / "script", scriptText);
  more.insert(more.end(), {"--headless", "--script", "script", "--record-audio", "sound.wav"});
  return runToEnd(commandFor("disc", more, executable));
}

void setLanguage(int language) {
  writeText(scratch() / "state/language", std::to_string(language));
}

testing::Matcher<const Outcome&> Panics(const std::string& text) {
  using namespace testing;
  return AllOf(
      Field("status", &Outcome::status, 1),
      Field("err", &Outcome::err, AllOf(MatchesRegex("panic: [^\n]*\n"), HasSubstr(text))));
}

std::ostream& operator<<(std::ostream& out, const Outcome& run) {
  return out << "status " << run.status << "\n" << run.out << run.err;
}

}  // namespace support
