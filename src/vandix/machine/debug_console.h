// The debug console, which is standard output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vandix {

class DebugConsole {
 public:
  void print(std::string_view text);

  // Watches the lines printed from now on, until one contains the text.
  void watchFor(std::string text) { awaited_ = std::move(text); }
  bool watching() const { return awaited_.has_value(); }

 private:
  std::string line_;
  std::optional<std::string> awaited_;
};

}  // namespace vandix
