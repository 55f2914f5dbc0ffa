#include "vandix/host/process.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

#include "vandix/host/descriptor.h"

namespace vandix::host {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kSelf[] = "/proc/self/exe";
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr auto kWatchInterval = 10ms;
constexpr auto kTimeToTidyUp = 1s;

std::atomic<bool> s_stopRequested = false;

std::error_code lastError() { return {errno, std::generic_category()}; }

void maskStopSignals(int how) {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int number : kStopSignals) sigaddset(&signals, number);
  pthread_sigmask(how, &signals, nullptr);
}

// Libraries leave descriptors open that must not pile up from one process image to the next.
void closeDescriptorsOnExec() { close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC); }

std::vector<char*> pointerList(const std::vector<std::string>& strings) {
  std::vector<char*> list;
  list.reserve(strings.size() + 1);
  for (const std::string& text : strings) list.push_back(const_cast<char*>(text.c_str()));
  list.push_back(nullptr);
  return list;
}

std::vector<std::string> environmentWith(std::vector<std::string> variables) {
  for (char** entry = environ; *entry; ++entry) {
    if (!std::string_view(*entry).starts_with("VANDIX_")) variables.emplace_back(*entry);
  }
  return variables;
}

std::set<pid_t> children() {
  std::set<pid_t> found;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
    // The line reads "PID (NAME) STATE PARENT ...", and NAME may hold anything.
    std::ostringstream whole;
    whole << std::ifstream(entry.path() / "stat").rdbuf();
    const std::string line = whole.str();
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    char state = 0;
    pid_t parent = 0;
    if (fields >> state >> parent && parent == getpid()) found.insert(std::stoi(line));
  }
  return found;
}

// Orphans become our children, so ending children until none is left ends the whole family,
// even those that moved to a process group of their own.
void endChildren(const std::set<pid_t>& spared) {
  for (bool again = true; again;) {
    again = false;
    for (const pid_t child : children()) {
      if (spared.contains(child) || kill(child, SIGKILL) != 0) continue;
      waitpid(child, nullptr, 0);
      again = true;
    }
  }
}

// Returns whether the child ended before `giveUp` said so.
template <class Predicate>
bool awaitEnd(pid_t child, Predicate giveUp) {
  for (;;) {
    const pid_t ended = waitpid(-1, nullptr, WNOHANG);
    if (ended == child || ended < 0) return true;
    if (giveUp()) return false;
    if (ended == 0) std::this_thread::sleep_for(kWatchInterval);
  }
}

}  // namespace

std::filesystem::path executablePath() {
  std::error_code ignored;
  return std::filesystem::read_symlink(kSelf, ignored);
}

void catchStopSignals() {
  for (const int number : kStopSignals) {
    // Under nohup a hang-up is meant to pass us by.
    if (number == SIGHUP && std::signal(number, SIG_IGN) == SIG_IGN) continue;
    std::signal(number, [](int) { s_stopRequested = true; });
  }
  maskStopSignals(SIG_UNBLOCK);
}

bool stopRequested() { return s_stopRequested; }

std::error_code runProgram(const Launch& launch) {
  closeDescriptorsOnExec();

  // The program runs from memory, so no file is left behind. The descriptor stays open in the
  // child because a script's interpreter reads the script through it.
  const Descriptor image(memfd_create("vandix-program", 0));
  if (!image) return lastError();
  for (auto rest = launch.program; !rest.empty();) {
    const ssize_t written = write(image.number(), rest.data(), rest.size());
    if (written < 0) return lastError();
    rest = rest.subspan(written);
  }
  const std::string path = "/proc/self/fd/" + std::to_string(image.number());

  prctl(PR_SET_CHILD_SUBREAPER, 1);
  const std::set<pid_t> inherited = children();
  const std::vector<std::string> environment = environmentWith(launch.variables);

  // In a group of its own, so that a program which signals all of its group does not hit us.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());
  pid_t child = 0;
  const int error =
      posix_spawn(&child, path.c_str(), &actions, &attributes, pointerList(launch.arguments).data(),
                  pointerList(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error) return {error, std::generic_category()};

  const auto start = Clock::now();
  const bool ended = awaitEnd(child, [&] {
    return stopRequested() || (launch.timeLimit && Clock::now() - start >= *launch.timeLimit);
  });
  if (!ended) {
    kill(-child, SIGTERM);
    awaitEnd(child, [deadline = Clock::now() + kTimeToTidyUp] { return Clock::now() >= deadline; });
  }
  endChildren(inherited);
  return {};
}

std::error_code restartProcess(const std::vector<std::string>& commandLine) {
  closeDescriptorsOnExec();
  // Held back until the new image is ready to catch them.
  maskStopSignals(SIG_BLOCK);
  const std::vector<char*> arguments = pointerList(commandLine);
  // By its own path the process keeps its name; the link serves if the file has been replaced.
  execv(executablePath().c_str(), arguments.data());
  execv(kSelf, arguments.data());
  return lastError();
}

}  // namespace vandix::host
