/*
 * Plays scripts with the debugging argument and checks the disclaimer, the debug menu and what
 * lasts after them. Pressing z on the disclaimer opens the menu, and the other button tried goes
 * on to loading. Results are read from pictures, printed lines and files on the card. Some tests
 * need two runs in the same scratch folder, since the second shows what the first has stored or
 * how its pictures differ.
 */
#include "support/play.h"

using namespace support;
using namespace support::script;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBarGrey{64, 64, 64};
// The part of the menu that changes with the state of the card file.
constexpr Box kFileValue{338, 112, 455, 134};

const std::string kToDebugMenu = wait(5) + tap("z") + wait(2);

std::string press(const std::string& button) { return tap(button) + wait(1); }

TEST(Debug, OnlyTheArgumentDbgBringsTheDisclaimerAndTheFrameBar) {
  // The disclaimer's last picture comes at retrace 122 and the loading screen at 123, so a length
  // wrong by one retrace fails.
  const std::string scenes = "wait 122\nshot last\nwait 1\nshot next\nwait 80\nshot menu";
  // The argument counts in any case of letters and also behind another one, but dbgx below must
  // not match.
  play(TestDisc(), scenes, {"other", "DbG"});
  EXPECT_GT(Outcome::shot("last").count(kGreen), 100);
  EXPECT_THAT(Outcome::shot("next").at(320, 240), IsColor(kLoadingColors[0]));
  EXPECT_THAT(Outcome::shot("menu").at(100, 24), IsColor(kBarGrey));

  play(TestDisc(), scenes, {"dbgx"});
  EXPECT_THAT(Outcome::shot("last").at(100, 24), IsColor(kWallpaperColor));
}

TEST(Debug, AnyButtonButZSkipsTheDisclaimerWithoutTheMenu) {
  play(TestDisc(), wait(5) + tap("b") + "wait 1\nshot next", {"dbg"});
  EXPECT_THAT(Outcome::shot("next").at(320, 240), IsColor(kLoadingColors[0]));
}

TEST(Debug, ResetLeadsToTheSystemMenuFromBothScreens) {
  for (const std::string& wayThere : {wait(5), kToDebugMenu}) {
    EXPECT_THAT(play(TestDisc(), wayThere + "reset down\nwait 2\nreset up\nwait 20", {"dbg"}).out,
                EndsWith("system-menu\n"));
  }
}

TEST(Debug, LanguageWrapsRepeatsAndSurvivesARestart) {
  TestDisc disc;
  disc.files.erase("manual_fr.txt");
  // Left wraps from language 0 to 5. Right is then held for 38 retraces: the press gives 0 and two
  // repeats give 1 and 2.
  const Outcome run =
      play(disc, kToDebugMenu + press("up") + press("left") + press("b") + "pad 0 right\nwait 38\n",
           {"dbg"});
  EXPECT_THAT(run.out, HasSubstr("language: 5\nlanguage: 0\nlanguage: 1\nlanguage: 2\nconsole:"));
  // This run has no debugging argument, yet it asks for the French manual, which was erased. So
  // language 2 was kept from the run before.
  EXPECT_THAT(play(disc, kToMenu), Panics("/manual_fr.txt"));
}

TEST(Debug, CardFileIsDeletedAndWithoutACardStaysDeleted) {
  const std::string deleting = kToDebugMenu + press("down") + press("down") + "shot before\n" +
                               press("left") + "shot after\nwait 25\nshot blinked\n" +
                               tap("start") + kToMenu;
  EXPECT_EQ(play(TestDisc(), deleting, {"dbg"}).status, 0);
  // Without a card the file already counts as deleted, so this picture is the reference for both
  // runs. It must be kept here, as the second run takes its own picture called before.
  const Screen deleted = Outcome::shot("before");
  EXPECT_EQ(Outcome::shot("after").pixelsUnlike(deleted), 0);
  // The small box holds a blinking mark, white at first and gone 25 retraces later.
  EXPECT_THAT(deleted.count(kWhite, {320, 112, 334, 134}), testing::Gt(0));
  EXPECT_EQ(Outcome::shot("blinked").count(kWhite, {320, 112, 334, 134}), 0);

  const std::filesystem::path card = scratch() / "state/card-a";
  writeText(card / "vTS_Parvista.conf", "");
  writeText(card / "saved-game", "");
  play(TestDisc(), deleting, {"dbg"});
  // With a file on the card its value has to look different first, or the comparison after
  // deleting would prove nothing.
  EXPECT_GT(Outcome::shot("before").pixelsUnlike(deleted, kTolerance, kFileValue), 100);
  EXPECT_EQ(Outcome::shot("after").pixelsUnlike(deleted), 0);
  EXPECT_FALSE(exists(card / "vTS_Parvista.conf"));
  // Deleting must leave the other files on the card alone.
  EXPECT_TRUE(exists(card / "saved-game"));
}

}  // namespace
