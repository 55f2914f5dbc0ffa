/*
 * Runs the real program headless and checks when, and whether, it launches something without being
 * told to. discWith builds a disc whose timer comes from its system text, with the first two
 * contents weighted 0 so that the pick falls on the one at index 2. Most tests hand a disc and a
 * script to play, then compare the retraces of console events, the onsets in the recorded sound
 * and pixels of screenshots. The test that swaps a memory card drives a Child itself, because it
 * must change the state folder while the script runs.
 */
#include <sys/stat.h>

#include <set>

#include "support/play.h"

using namespace support;
using namespace support::script;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

// From the first frame of an ending to its launch.
constexpr int kEndingFrames = 91;

// The player never gets as far as the one content that can be picked.
TestDisc discWith(const std::string& system) {
  TestDisc disc;
  disc.system = system;
  disc.contents[0].weight = disc.contents[1].weight = 0;
  return disc;
}

TEST(Unattended, AtOnceCountsFromTheLastTouchAndNothingStopsItsFade) {
  for (const std::string& meanwhile : {std::string(), wait(200) + tap("right")}) {
    // x is held for 200 retraces, longer than the 120 of the timer, so a count that began at the
    // press would be over before the mark. The tap then holds it one more retrace and lets go.
    const Outcome run = play(discWith("<TIMER> 2\n"), kToMenu + "pad 0 x\nwait 200\nmark touch\n" +
                                                          tap("x") + meanwhile + "await restart");
    // A timer of 2 is 2 * 60 = 120 retraces, the fade takes 251 and the ending 91, so 462 in all.
    // In the second round the press of right comes 201 retraces after the mark, inside the fade,
    // and the sum must stay the same.
    EXPECT_EQ(run.retraceOf("launch /c2.qvb") - run.retraceOf("touch"), 120 + 251 + kEndingFrames);
  }
}

TEST(Unattended, MusicEndWaitsForTheTrackAndATouchCallsItOff) {
  const std::pair<std::string, int> cases[] = {{"", 1}, {wait(50) + tap("x"), 2}};
  for (const auto& [meanwhile, tracks] : cases) {
    const Outcome run = play(discWith("<TIMER> 1\n<START_TIMING> MUSIC_END\n"),
                             kToMenu + meanwhile + "await restart");
    // Going back 91 frames from the launch gives the start of the ending, and the first onset is
    // where the music began. The difference is one track of 2 seconds, or two when a touch during
    // the first has put the ending off.
    const double music = run.timeOf("launch /c2.qvb") - kEndingFrames * kFrameSeconds -
                         Outcome::sound().onsets().at(0);
    EXPECT_NEAR(music, 2.0 * tracks, 0.05);
  }
}

TEST(Unattended, NeverStartsWithoutATimerOrAnythingToPick) {
  TestDisc weightless = discWith("<TIMER> 1\n");
  weightless.contents[2].weight = 0;
  for (const TestDisc& disc : {discWith("<TIMER> 0\n"), weightless}) {
    // By the shot, 440 retraces have passed since initCube, more than the 60 + 251 + 91 = 402 that
    // a timer of 1 needs to launch.
    EXPECT_THAT(play(disc, kToMenu + "wait 400\nshot menu").out, EndsWith("power-off\n"));
    EXPECT_THAT(Outcome::shot("menu").at(5, 240), IsColor(kWallpaperColor));
  }
}

TEST(Unattended, WithoutControllersThePickByTheClockStartsBeforeAnyMenu) {
  std::set<std::string> launched;
  for (const char* clock : {"4357", "100000", "200000", "300000"}) {
    const Outcome run = play(TestDisc(10), "unplug 0\nwait 60", {"--clock", clock});
    EXPECT_EQ(countLines(run.out, "initCube"), 0);
    EXPECT_TRUE(Outcome::sound().onsets().empty());
    // "launch /c9.qvb" is 14 characters long. If nothing was launched, find gives npos and substr
    // throws, which fails the test.
    launched.insert(run.out.substr(run.out.find("launch"), 14));
  }
  // Seeded with 4357, the first number ends in 9.
  EXPECT_THAT(launched, testing::Contains("launch /c9.qvb"));
  // Different clocks may pick the same content, so the test asks for more than one result and not
  // for four.
  EXPECT_GT(launched.size(), 1u);
}

TEST(Unattended, EndingRepeatsUntilTheCardThatLeftNothingToPickIsGone) {
  TestDisc disc = discWith("<TIMER> 1\n");
  disc.contents[2].type = "<V_MOVIE>";
  disc.write(scratch() / "disc");

  // A script cannot reach the card slots, but a shot into a pipe holds it until the pipe is read.
  for (const char* pipe : {"first", "second"}) mkfifo((scratch() / pipe).c_str(), 0600);
  // kToMenu has already used 40 of the timer's 60 retraces, hence the subtraction. The wait of 362
  // spans one whole ending, so "between" shows the wallpaper at full brightness again, and 70
  // retraces later the next ending has gone dark.
  writeText(scratch() / "script",
            kToMenu + "mark insert\nshot first\n" + wait(60 - 40 + 251 + kEndingFrames) +
                "shot between\nwait 70\nshot dark\nmark remove\nshot second\nawait restart");
  Child parvista(commandFor("disc", {"--headless", "--script", "script"}));
  ASSERT_TRUE(parvista.prints("insert"));
  // The card folder must be there before the pipe is read, since reading it is what lets the
  // script go on. Removing the card below follows the same order.
  std::filesystem::create_directory(scratch() / "state/card-b");
  outputOf({"cat", "first"});
  ASSERT_TRUE(parvista.prints("remove"));
  std::filesystem::remove(scratch() / "state/card-b");
  outputOf({"cat", "second"});

  const Outcome run{parvista.wait(), parvista.out(), parvista.err()};
  EXPECT_THAT(Outcome::shot("between").at(5, 240), IsWithin(0, kWallpaperColor));
  EXPECT_EQ(Outcome::shot("dark").count(kBlack), 640 * 480);
  // The card goes 70 retraces into a repeated ending, which runs on to its launch: 91 - 70 = 21
  // retraces remain.
  EXPECT_EQ(run.retraceOf("launch /c2.qvb") - run.retraceOf("remove"), kEndingFrames - 70);
}

TEST(Unattended, CardInSlotBKeepsAViolentMovieFromStarting) {
  TestDisc disc = discWith("");
  disc.contents[2].type = "<V_MOVIE>";
  EXPECT_THAT(play(disc, "unplug 0\nwait 60").out, HasSubstr("launch /c2.qvb"));

  // The second run finds this folder because scratch empties the test's folder only on first use,
  // so the state outlasts the first run.
  std::filesystem::create_directories(scratch() / "state/card-b");
  EXPECT_THAT(play(disc, "unplug 0\n" + kToMenu + "shot menu").out, EndsWith("power-off\n"));
  EXPECT_THAT(Outcome::shot("menu").at(5, 240), IsColor(kWallpaperColor));
}

}  // namespace
