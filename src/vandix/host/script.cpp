#include "vandix/host/script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string_view>
#include <utility>

#include "vandix/host/usage_error.h"

namespace vandix::host {
namespace {

template <class T>
using Choice = std::pair<std::string_view, T>;

// The words of one line, taken from left to right.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line.substr(0, line.find('#'))) { trim(); }

  bool empty() const { return rest_.empty(); }

  std::string rest(const std::string& what) {
    if (empty()) throw UsageError("expected " + what);
    return std::string(std::exchange(rest_, {}));
  }

  uint32_t number(const std::string& what) {
    const std::string_view word = next();
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    if (error != std::errc{} || end != word.end()) throw unexpected(word, what);
    return value;
  }

  template <class T, size_t N>
  T oneOf(const Choice<T> (&choices)[N]) {
    const std::string_view word = next();
    std::string names;
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
      names.append(" ").append(name);
    }
    throw unexpected(word, "one of" + names);
  }

  void expectEnd() {
    if (!empty()) throw unexpected(rest_, "the end of the line");
  }

 private:
  static constexpr std::string_view kBlanks = " \t\r";

  static UsageError unexpected(std::string_view word, const std::string& what) {
    return UsageError("expected " + what +
                      (word.empty() ? "" : ", not '" + std::string(word) + "'"));
  }

  void trim() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
  }

  std::string_view next() {
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    trim();
    return word;
  }

  std::string_view rest_;
};

constexpr Choice<int> kPorts[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}};
constexpr Choice<bool> kResetPositions[] = {{"down", true}, {"up", false}};
constexpr Choice<Button> kButtons[] = {
    {"left", kButtonLeft}, {"right", kButtonRight}, {"up", kButtonUp}, {"down", kButtonDown},
    {"a", kButtonA},       {"b", kButtonB},         {"x", kButtonX},   {"y", kButtonY},
    {"z", kButtonZ},       {"start", kButtonStart},
};
constexpr Choice<DriveState> kDriveStates[] = {
    {"ready", DriveState::Ready},          {"no-disc", DriveState::NoDisc},
    {"cover-open", DriveState::CoverOpen}, {"wrong-disc", DriveState::WrongDisc},
    {"retry", DriveState::Retry},          {"fatal", DriveState::Fatal},
};

using namespace command;

Any parsePad(Words& words) {
  const int port = words.oneOf(kPorts);
  Pad pad;
  while (!words.empty()) pad.buttons |= words.oneOf(kButtons);
  return Plug{port, pad};
}

constexpr Choice<Any (*)(Words&)> kCommands[] = {
    {"wait", [](Words& words) -> Any { return Wait{words.number("a number of retraces")}; }},
    {"await", [](Words& words) -> Any { return Await{words.rest("a text")}; }},
    {"pad", parsePad},
    {"unplug",
     [](Words& words) -> Any {
       return Plug{words.oneOf(kPorts), std::nullopt};
     }},
    {"reset", [](Words& words) -> Any { return Reset{words.oneOf(kResetPositions)}; }},
    {"drive", [](Words& words) -> Any { return Drive{words.oneOf(kDriveStates)}; }},
    {"shot", [](Words& words) -> Any { return Shot{words.rest("a file name")}; }},
    {"mark", [](Words& words) -> Any { return Mark{words.rest("a text")}; }},
};

}  // namespace

Script readScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  Script script;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    Words words(line);
    if (words.empty()) continue;
    const std::string place = file.string() + ":" + std::to_string(number);
    try {
      script.push_back({place, words.oneOf(kCommands)(words)});
      words.expectEnd();
    } catch (const UsageError& error) {
      throw UsageError(place + ": " + error.what());
    }
  }
  if (!in.eof()) throw UsageError("cannot read the script " + file.string());
  return script;
}

}  // namespace vandix::host
