// Reads the scripts that work the console in a person's place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "vandix/host/panel.h"

namespace vandix::host {

namespace command {

struct Wait {
  uint32_t retraces;
};
struct Await {
  std::string text;
};
struct Plug {
  int port;
  std::optional<Pad> pad;
};
struct Reset {
  bool down;
};
struct Drive {
  DriveState state;
};
struct Shot {
  std::filesystem::path file;
};
struct Mark {
  std::string text;
};

using Any = std::variant<Wait, Await, Plug, Reset, Drive, Shot, Mark>;

}  // namespace command

struct ScriptLine {
  std::string place;  // FILE:LINE
  command::Any command;
};

using Script = std::vector<ScriptLine>;

// Throws UsageError for the first line that is wrong.
Script readScript(const std::filesystem::path& file);

}  // namespace vandix::host
