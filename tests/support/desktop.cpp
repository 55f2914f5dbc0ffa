/*
 * Starts a virtual X server for a test and points later child processes at it through environment
 * variables, which they inherit. Key presses and window searches are each a short run of xdotool.
 * The measuring functions read Linux's /proc and the processor clock of a child, so they are meant
 * for one that is still running.
 */
#include "support/desktop.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace support {
namespace {

std::string procFolder(const Child& child) { return "/proc/" + std::to_string(child.pid()); }

}  // namespace

// Without -noreset the server starts over whenever its last window closes, as at every launch.
Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24"}) {
  // With -displayfd 1 the server writes its display number to standard output once it is ready, so
  // the first line is the signal to go on.
  if (!server_.prints("")) throw std::runtime_error("Xvfb did not start: " + server_.err());
  // stoi drops the line end, so "0" and a newline become ":0".
  setenv("DISPLAY", (":" + std::to_string(std::stoi(server_.out()))).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void Desktop::press(const std::string& key) { outputOf({"xdotool", "key", key}); }

bool Desktop::shows(const std::string& titlePattern) {
  return eventually([&] {
    return !outputOf({"xdotool", "search", "--onlyvisible", "--name", titlePattern}).empty();
  });
}

int descriptorsOf(const Child& child) {
  return int(std::ranges::distance(std::filesystem::directory_iterator(procFolder(child) + "/fd")));
}

double residentMegabytesOf(const Child& child) {
  double pages = 0, resident = 0;
  // statm starts with the total and the resident size, both in pages; 256 resident pages of 4096
  // bytes make 1 megabyte.
  std::ifstream(procFolder(child) + "/statm") >> pages >> resident;
  return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double processorSecondsOf(const Child& child) {
  clockid_t clock{};
  timespec used{};
  clock_getcpuclockid(child.pid(), &clock);
  clock_gettime(clock, &used);
  return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

}  // namespace support
