/*
 * Starts a program with its output going to two numbered files in the scratch folder, and watches
 * it by polling those files and the state of the process. running is the one place that collects
 * the ended process; prints, wait and the destructor go through it, so the status and the usage
 * are stored once. Since the output goes to files and not pipes, a child does not stall when
 * nobody reads it.
 */
#include "support/child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <system_error>
#include <thread>

#include "support/scratch.h"

namespace support {

using namespace std::chrono_literals;

// The condition is tested before the clock, so it runs at least once, and once more after the last
// sleep even if that passed the deadline.
bool eventually(const std::function<bool()>& holds, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

int countLines(const std::string& text, const std::string& wanted) {
  std::istringstream lines(text);
  int count = 0;
  // A line counts once however often it contains the text. An empty text matches each line, so
  // prints("") waits for a first line of any kind.
  for (std::string line; std::getline(lines, line);) count += line.find(wanted) != line.npos;
  return count;
}

std::string outputOf(const std::vector<std::string>& command) {
  Child child(command);
  child.wait();
  return child.out();
}

Child::Child(const std::vector<std::string>& command) {
  static int s_started = 0;
  const std::string name = std::to_string(++s_started);
  outFile_ = scratch() / (name + ".out");
  errFile_ = scratch() / (name + ".err");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile_.c_str(), O_WRONLY | O_CREAT,
                                   0666);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile_.c_str(), O_WRONLY | O_CREAT,
                                   0666);
  // File actions run in the order they were added. The change of folder comes after the opens, so
  // the output paths still resolve from the test's own working folder.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawn_file_actions_addchdir_np(&actions, scratch().c_str());

  // The one extra element stays null and ends the argument list.
  std::vector<char*> arguments(command.size() + 1);
  for (size_t i = 0; i < command.size(); ++i) arguments[i] = const_cast<char*>(command[i].c_str());
  const int error = posix_spawnp(&pid_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error instead of setting errno. After a throw here the destructor
  // does not run, which matters because kill with a pid_ of 0 would signal the test's own process
  // group.
  if (error) throw std::system_error(error, std::generic_category(), command[0]);
}

Child::~Child() {
  if (running()) kill(pid_, SIGTERM);
  wait(5s);
}

bool Child::running() {
  // Once status_ is set, wait4 is not called again, as the system may have given the process id to
  // another process. While the child runs, WNOHANG makes wait4 return 0. An end by SIGTERM is
  // stored as 128 + 15 = 143.
  if (int status = 0; status_ < 0 && wait4(pid_, &status, WNOHANG, &usage_) == pid_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return status_ < 0;
}

std::string Child::out() const { return readText(outFile_); }
std::string Child::err() const { return readText(errFile_); }

bool Child::prints(const std::string& text, int times) {
  const auto printed = [&] { return countLines(out(), text) >= times; };
  eventually([&] { return !running() || printed(); });
  // Looks again after the polling, so that lines written just before the process ended still
  // count.
  return printed();
}

int Child::wait(std::chrono::seconds limit) {
  const auto ended = [&] { return !running(); };
  if (!eventually(ended, limit)) {
    kill(pid_, SIGKILL);
    // A killed process must still be collected, or status_ would stay at -1.
    eventually(ended);
  }
  return status_;
}

}  // namespace support
