// A process that a test starts and watches.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace support {

// Polls until `holds` does or the time is up, and returns which.
bool eventually(const std::function<bool()>& holds,
                std::chrono::seconds limit = std::chrono::seconds(120));

// The lines of `text` that contain `wanted`.
int countLines(const std::string& text, const std::string& wanted);

// What a command prints.
std::string outputOf(const std::vector<std::string>& command);

class Child {
 public:
  // Runs in the test's scratch folder; the program is looked up in PATH.
  explicit Child(const std::vector<std::string>& command);
  Child(const Child&) = delete;
  ~Child();

  pid_t pid() const { return pid_; }
  bool running();

  // What it has written so far.
  std::string out() const;
  std::string err() const;

  // Whether so many lines with this text appear before it ends or two minutes pass.
  bool prints(const std::string& text, int times = 1);

  // The exit status, or 128 and the signal. One that outlasts the limit is killed.
  int wait(std::chrono::seconds limit = std::chrono::seconds(300));

  // Once it has ended.
  const rusage& usage() const { return usage_; }

 private:
  std::filesystem::path outFile_, errFile_;
  pid_t pid_ = 0;
  int status_ = -1;
  rusage usage_{};
};

}  // namespace support
