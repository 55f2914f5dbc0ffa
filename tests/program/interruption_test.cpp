// The reset button and the drive, in each of the program's loops.
#include "support/play.h"

using namespace support;
using namespace support::script;
using testing::EndsWith;

namespace {

struct Loop {
  const char* name;
  std::string wayThere;
};

// The moves last 20 retraces, so wait(2) stops inside one and wait(25) lets it finish.
const Loop kLoops[] = {
    {"Opening", wait(20)},
    {"Menu", kToMenu},
    {"CameraMoveIn", kToMenu + tap("a") + wait(2)},
    {"CameraMoveOut", kToMenu + tap("a") + wait(25) + tap("b") + wait(2)},
    {"Ending", kToMenu + tap("a") + wait(25) + tap("a") + wait(2)},
};

TestDisc slowToOpen() {
  TestDisc disc;
  // The wait is in milliseconds: 700 is about 42 retraces, so the opening is still running when
  // its script interrupts it at 20.
  disc.system = "<WAIT> 700\n";
  return disc;
}

class Interruption : public testing::TestWithParam<Loop> {};

// Holding the button must leave the picture as it is; letting go blanks it and then restarts. At
// 60 retraces a second, 50 ms are three retraces, which with the one for blanking makes the
// expected 4.
TEST_P(Interruption, ResetRestartsOnRelease) {
  const Outcome run = play(
      slowToOpen(),
      GetParam().wayThere +
          "reset down\nwait 10\nshot held\nmark release\nreset up\nwait 1\nshot blank\nwait 20");
  EXPECT_LT(Outcome::shot("held").count(kBlack), 640 * 480 / 2);
  EXPECT_EQ(Outcome::shot("blank").count(kBlack), 640 * 480);
  // One retrace to blank the picture, and 50 ms.
  EXPECT_NEAR(run.retraceOf("restart") - run.retraceOf("release"), 4, 1);
  EXPECT_EQ(run.status, 0);
}

TEST_P(Interruption, DiscErrorHoldsTheLoopAndThenLetsItGoOn) {
  const Outcome run = play(
      slowToOpen(), GetParam().wayThere +
                        "drive no-disc\nwait 20\nshot message\ndrive ready\nwait 4\nshot after\n");
  // The error is reported in every second retrace, so 20 retraces give 10 lines.
  EXPECT_EQ(countLines(run.out, "No Disk"), 10);
  const Screen message = Outcome::shot("message");
  // Whole division accepts heights from 12 to 23, so the message takes one line whatever the
  // shapes of its letters.
  EXPECT_EQ(message.boxOfAllBut(kBlack).height() / 12, 1);
  EXPECT_GT(message.count(kWhite), 200);
  // The picture is back within four retraces of the drive being ready, so the loop was held and
  // not ended.
  EXPECT_LT(Outcome::shot("after").count(kBlack), 640 * 480 / 2);
}

INSTANTIATE_TEST_SUITE_P(In, Interruption, testing::ValuesIn(kLoops),
                         [](const auto& test) { return test.param.name; });

TEST(DiscError, StopsTheMusicAndThenMusicAndMovieBeginAgain) {
  TestDisc disc;
  std::vector<Rgb> colors(300, movieColor(1));
  // The first ten frames have their own color, which tells a movie that began again from one that
  // merely went on.
  std::fill_n(colors.begin(), 10, movieColor(0));
  disc.files["c0/movie.sfd"] = formats::movie(flatMovie(colors));
  const Outcome run = play(
      disc, kToMenu +
                "shot before\nmark open\ndrive cover-open\nwait 10\ndrive wrong-disc\nwait 10\n"
                "drive retry\nwait 10\nmark closed\ndrive ready\nwait 10\nshot after\nwait 10");

  // Each error lasts 10 retraces and is reported in every second one.
  for (const char* report : {"Cover Open", "Wrong Disk", "Retry Error"})
    EXPECT_EQ(countLines(run.out, report), 5);
  const Recording sound = Outcome::sound();
  EXPECT_NEAR(sound.level(kMusicHertz, run.timeOf("open") - 0.05), 0, 0.5);
  EXPECT_LT(sound.level(kMusicHertz, run.timeOf("open") + 0.01), kInaudible);
  // The last start of sound falls where the drive became ready, and the intro tone that follows
  // shows that the music plays from its beginning.
  EXPECT_NEAR(sound.onsets().back(), run.timeOf("closed"), 0.01);
  EXPECT_NEAR(sound.level(kMusicIntroHertz, run.timeOf("closed") + 0.05), 0, 0.5);
  EXPECT_THAT(Outcome::shot("before").at(290, 240), IsWithin(5, movieColor(1)));
  EXPECT_THAT(Outcome::shot("after").at(290, 240), IsWithin(5, movieColor(0)));
}

TEST(DiscError, ShowsWhileTheConfigurationIsAwaitedAndLetsResetThrough) {
  // The error comes at retrace 2, before the configuration has been read, and reset must still
  // work while its message is shown.
  const Outcome run =
      play(TestDisc(), "wait 2\ndrive cover-open\nwait 10\nreset down\nwait 4\nreset up\nwait 20");
  EXPECT_GT(countLines(run.out, "Cover Open"), 3);
  EXPECT_THAT(run.out, EndsWith("restart\n"));
}

TEST(DiscError, FatalErrorShowsItsMessageAndPanics) {
  // Covers both the wait for the configuration and the menu.
  for (const std::string& before : {wait(2), kToMenu}) {
    EXPECT_THAT(play(TestDisc(), before + "drive fatal\nwait 2\nshot message\nwait 10"),
                Panics("panic: error:90: Fatal Error"));
    // The message is three lines of 24, with up to 23 to spare for the shapes of letters.
    EXPECT_EQ(Outcome::shot("message").boxOfAllBut(kBlack).height() / 24, 3);
  }
}

TEST(DiscError, LanguageThatDoesNotExistShowsEnglish) {
  for (const int language : {0, 77}) {
    setLanguage(language);
    play(TestDisc(), "wait 5\ndrive retry\nwait 6\nshot " + std::to_string(language));
  }
  // Two empty pictures would be equal as well, so the message must first be seen to be there.
  EXPECT_GT(Outcome::shot("77").count(kWhite), 200);
  EXPECT_EQ(Outcome::shot("77").pixelsUnlike(Outcome::shot("0")), 0);
}

}  // namespace
