// Prints the speed figures of docs/architecture.md. It judges none of them.
#include <chrono>
#include <cstdio>
#include <thread>

#include "support/desktop.h"
#include "support/play.h"

using namespace std::chrono_literals;
using namespace support;
using namespace support::script;

namespace {

namespace fs = std::filesystem;

// Seconds on a clock that setting the time of day does not move. Only differences between two
// calls mean anything.
double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sorts five runs and takes the middle one, so that a single slow run does not count: 4, 30, 5, 4,
// 6 gives 5.
template <class Measure>
double medianOfFive(Measure measure) {
  std::array<double, 5> values{};
  std::ranges::generate(values, measure);
  std::ranges::sort(values);
  return values[2];
}

// Each call overwrites the same script file in the scratch folder.
std::vector<std::string> scripted(const fs::path& disc, const std::string& text,
                                  std::vector<std::string> more = {}) {
  writeText(scratch() / "script", text);
  more.insert(more.end(), {"--script", "script"});
  return commandFor(disc, more);
}

// The time runs from the sight of the first mark to that of the second, which leaves out the start
// and the way to the menu. If 2000 frames take 3 s, the result is 1.5 ms.
double headlessFrameMs(const fs::path& disc) {
  constexpr int kFrames = 2000;
  return medianOfFive([&] {
    Child parvista(
        scripted(disc, kToMenu + "mark from\n" + wait(kFrames) + "mark until", {"--headless"}));
    EXPECT_TRUE(parvista.prints("from"));
    const double start = now();
    EXPECT_TRUE(parvista.prints("until"));
    return (now() - start) * 1000 / kFrames;
  });
}

TEST(Bench, HeadlessFrame) {
  std::printf("headless menu frame: %.2f ms\n", headlessFrameMs(kSampleDisc));
}

TEST(Bench, ManyContents) {
  const auto frameMsWith = [](int contents) {
    TestDisc disc(contents);
    // The sample disc's wallpaper and movie replace the tiny flat ones in both runs, so that the
    // number of contents is what differs between them.
    disc.files["wall.tpl"] = formats::readFile(fs::path(kSampleDisc) / "wallpaper.tpl");
    disc.files["c0/movie.sfd"] = formats::readFile(fs::path(kSampleDisc) / "moonpost/movie.sfd");
    disc.write(scratch() / "disc");
    return headlessFrameMs("disc");
  };
  const double few = frameMsWith(5), many = frameMsWith(100);
  std::printf("frame with 100 contents: %.2f ms, with 5: %.2f ms, ratio %.2f\n", many, few,
              many / few);
}

TEST(Bench, StartUp) {
  fs::copy(kSampleDisc, scratch() / "disc", fs::copy_options::recursive);
  std::string configuration = readText(scratch() / "disc/integrated.txt");
  // Edits a copy, never the sample disc. Without a <WAIT> in the text, find() gives npos and
  // insert() throws.
  writeText(scratch() / "disc/integrated.txt",
            configuration.insert(configuration.find("<WAIT>"), "#"));

  const Desktop desktop;
  const double seconds = medianOfFive([] {
    // Taken before the child exists, so that creating the process counts too.
    const double start = now();
    Child parvista(scripted("disc", "await initCube\nwait 1\nmark menu"));
    EXPECT_TRUE(parvista.prints("menu"));
    return now() - start;
  });
  std::printf("process start to first menu frame: %.2f s\n", seconds);
}

// A frame that takes too long misses a retrace, and so leaves a gap in the marks' numbers.
TEST(Bench, LateFramesAndMemory) {
  std::string text = "await initCube\n";
  int marks = 0;
  const auto hold = [&](const std::string& button, int frames) {
    text += "pad 0 " + button + "\n";
    for (; frames > 0; --frames, ++marks) text += "wait 1\nmark frame\n";
  };
  // One round is 7 * 42 + 2 * 62 = 418 frames, and only whole rounds are played, so this ends
  // after nine of them with 3762 marks.
  while (marks < 3600) {
    // Seven steps lead round to the first game.
    for (int step = 0; step < 7; ++step) {
      hold("right", 2);
      hold("", 40);
    }
    for (const char* button : {"a", "b"}) {
      hold(button, 2);
      hold("", 60);
    }
  }

  const Desktop desktop;
  // Has to be set before the child starts, which inherits it. The shaders are then built anew
  // during the run instead of coming from Mesa's cache on disk.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  Child parvista(scripted(kSampleDisc, text));
  // Braces evaluate from left to right, so the output is collected after the program has ended.
  const Outcome run{parvista.wait(), parvista.out(), parvista.err()};
  unsetenv("MESA_SHADER_CACHE_DISABLE");

  int late = 0;
  // Numbers such as 10, 11, 13 count one late frame. A longer gap also counts once.
  for (int i = 1; i < marks; ++i)
    late += run.retraceOf("frame", i) - run.retraceOf("frame", i - 1) > 1;
  std::printf("frames over 16.7 ms: %d of %d\n", late, marks);
  // Linux gives ru_maxrss in kilobytes.
  std::printf("peak memory: %ld MB\n", parvista.usage().ru_maxrss / 1024);
}

TEST(Bench, ProcessorAtRest) {
  const Desktop desktop;
  // 3000 frames are about 50 s, so the program is still in the menu when the 20 s of measuring are
  // over.
  Child parvista(scripted(kSampleDisc, kToMenu + "mark menu\n" + wait(3000)));
  ASSERT_TRUE(parvista.prints("menu"));
  const double before = processorSecondsOf(parvista);
  std::this_thread::sleep_for(20s);
  std::printf("processor time at rest: %.2f cores\n", (processorSecondsOf(parvista) - before) / 20);
}

}  // namespace
