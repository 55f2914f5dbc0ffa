// The long runs. The hour is headless and takes minutes, unless PARVISTA_SOAK_IN_WINDOW is set.
#include <cstdio>
#include <random>
#include <regex>
#include <thread>

#include "support/desktop.h"
#include "support/play.h"

using namespace std::chrono_literals;
using namespace support;
using namespace support::script;

namespace {

namespace fs = std::filesystem;

constexpr int kMinutes = 60;
// Slightly fewer than 60 a second: 3597 / 60 is 59.95.
constexpr int kFramesAMinute = 3597;

// Moves, detail views and disc errors at random moments, with a mark after each minute.
std::string restlessHour() {
  // The fixed seed and the plain remainders give the same script on each run, so that a failure
  // can be repeated.
  std::mt19937 random(1);
  std::string text = kToMenu;
  int frames = 0;
  // Holds the pad for `least` to `least + spread - 1` frames, then releases it by naming the port
  // alone: "0 left" ends with "pad 0". A spread of 1 gives exactly `least`. The frames are added
  // to the count that places the minute marks.
  const auto hold = [&](const std::string& pad, int least, int spread) {
    const int length = least + int(random() % spread);
    text += "pad " + pad + "\n" + wait(length) + "pad " + pad.substr(0, 1) + "\n";
    frames += length;
  };
  // One time in four the drive reports an error for up to 60 frames. It is ready again before the
  // next move, so errors do not pile up.
  const auto mishap = [&] {
    const char* states[] = {"no-disc", "cover-open", "wrong-disc", "retry"};
    hold("0", 1, 30);
    if (random() % 4) return;
    text += "drive " + std::string(states[random() % 4]) + "\n";
    hold("0", 1, 60);
    text += "drive ready\n";
  };

  for (int minute = 1; minute <= kMinutes; ++minute) {
    // Compares with the total since the start, so the frames by which one minute runs over are
    // taken from the next and the marks do not drift.
    while (frames < minute * kFramesAMinute) {
      const char* moves[] = {"0 left", "0 right", "1 x", "1 y"};
      hold(moves[random() % 4], 1, 100);
      mishap();
      if (random() % 3) continue;
      // The long presses outlast a camera move, so that none is lost and none launches anything.
      for (const char* button : {"0 a", "0 b"}) {
        hold(button, 4, 1);
        mishap();
        hold("0", 30, 60);
      }
    }
    text += "mark minute\n";
  }
  // Keeps the program running after the last mark, while its memory is still to be measured.
  return text + wait(600);
}

TEST(Soak, HourOfRestlessUseLeaksNothing) {
  // As games, all contents have a detail view.
  fs::copy(kSampleDisc, scratch() / "disc", fs::copy_options::recursive);
  const fs::path configuration = scratch() / "disc/integrated.txt";
  writeText(configuration, std::regex_replace(readText(configuration),
                                              std::regex("<(V_MOVIE|MOVIE|NEWS)>"), "<GAME>"));
  writeText(scratch() / "script", restlessHour());

  const Desktop desktop;
  std::vector<std::string> options = {"--script", "script"};
  if (!std::getenv("PARVISTA_SOAK_IN_WINDOW")) options.emplace_back("--headless");
  Child parvista(commandFor("disc", options));

  std::vector<double> megabytes;
  std::vector<int> descriptors;
  while (megabytes.size() < kMinutes && parvista.running()) {
    std::this_thread::sleep_for(200ms);
    // Takes one sample for each mark. If several marks arrive between two looks, the following
    // rounds catch up, one sample each.
    if (countLines(parvista.out(), "minute") == std::ssize(megabytes)) continue;
    megabytes.push_back(residentMegabytesOf(parvista));
    descriptors.push_back(descriptorsOf(parvista));
  }
  ASSERT_EQ(parvista.wait(), 0) << parvista.err();
  // Fewer samples mean that marks were missed. The minimum and front() below also rely on the list
  // not being empty.
  ASSERT_EQ(megabytes.size(), kMinutes);

  const auto [least, most] = std::ranges::minmax(megabytes);
  std::printf("memory %.1f to %.1f MB, descriptors %d at first and %d at last\n", least, most,
              descriptors.front(), descriptors.back());
  EXPECT_LT(most - least, 8);
  EXPECT_EQ(descriptors.front(), descriptors.back());
  EXPECT_EQ(countLines(parvista.out(), "oice"), 0);
}

TEST(Soak, FiftyLaunchesLeaveNothingBehind) {
  const Desktop desktop;
  TestDisc disc(1);
  disc.contents[0].type = "<MOVIE>";
  disc.files["c0.qvb"] = formats::readFile(fs::path(kSampleDisc) / "ossomere.qvb");
  disc.write(scratch() / "disc");
  fs::create_directory(scratch() / "tmp");
  // Set before the child starts, so that its temporary files land in a folder which can be checked
  // at the end.
  setenv("TMPDIR", (scratch() / "tmp").c_str(), 1);
  Child parvista(commandFor("disc", {}));

  std::vector<int> descriptors;
  // The last round launches nothing. It only checks what the fiftieth launch left behind.
  for (int launch = 1; launch <= 51; ++launch) {
    ASSERT_TRUE(parvista.prints("initCube", launch));
    std::this_thread::sleep_for(500ms);
    descriptors.push_back(descriptorsOf(parvista));
    // Lists the direct children of the program; no output means that none is left.
    ASSERT_EQ(outputOf({"pgrep", "-P", std::to_string(parvista.pid())}), "");
    if (launch > 50) break;

    Desktop::press("a");
    // The second press must wait for the launched program's window, or it would come too early to
    // reach it.
    ASSERT_TRUE(Desktop::shows("Ossomere"));
    Desktop::press("a");
  }
  std::printf("%d launches, descriptors %d at first and %d at last, %.1f MB\n",
              countLines(parvista.out(), "launch"), descriptors.front(), descriptors.back(),
              residentMegabytesOf(parvista));
  // Compares each round with the first, so a descriptor that leaks and is later closed is noticed
  // as well.
  EXPECT_THAT(descriptors, testing::Each(descriptors.front()));
  EXPECT_TRUE(fs::is_empty(scratch() / "tmp"));
  EXPECT_EQ(std::ranges::distance(fs::directory_iterator(scratch() / "state")), 1);
}

}  // namespace
