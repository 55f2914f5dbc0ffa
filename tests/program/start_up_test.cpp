/*
 * Follows the program from its first picture to the menu, across waits, languages, ratings and
 * numbers of contents. The discs use plain colors, so single pixels tell which picture is shown,
 * while the log tells which files were missed or refused. Several tests leave out files that must
 * not be needed, so that a wrong choice ends in a panic.
 */
#include "support/play.h"

using namespace support;
using namespace support::script;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(StartUp, LoadingScreenRunsForItsWaitAndThenFadesFromTheMenu) {
  TestDisc disc;
  // 3000 ms are 180 retraces at 60 a second, and the log counts them as 179.
  disc.system = "<WAIT> 3000\n";
  const Outcome run =
      play(disc,
           "wait 30\nshot 0\nwait 60\nshot 1\nwait 80\nshot 2\nawait initCube\nshot 3\n"
           "wait 16\nshot half\nwait 15\nshot nearly\nwait 1\nshot menu\n",
           {"--clock", "1000000"});
  EXPECT_THAT(run.out, testing::MatchesRegex(
                           "Parvista starts up\ncnt: 179\ninitCube.. called\n.*power-off\n"));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Outcome::shot(std::to_string(i)).count(kLoadingColors[i]), 640 * 480) << i;
  }
  // The fade is even over 32 retraces. Red is 120 halfway and 240 / 32 = 7.5, so 8, one step
  // before the end; blue climbs from 45 to 90 * 31 / 32, about 87.
  EXPECT_THAT(Outcome::shot("half").at(5, 240), IsColor({120, 0, 45}));
  EXPECT_THAT(Outcome::shot("nearly").at(5, 240), IsColor({8, 0, 87}));

  const Screen menu = Outcome::shot("menu");
  EXPECT_THAT(menu.at(5, 240), IsWithin(0, kWallpaperColor));
  EXPECT_THAT(menu.at(50, 50), IsColor(packageColor(0)));
  EXPECT_THAT(menu.at(290, 240), IsWithin(5, movieColor(0)));
}

TEST(StartUp, MusicLoops) {
  play(TestDisc(), "await initCube\nwait 300\n");
  const Recording sound = Outcome::sound();
  const double start = sound.onsets().at(0);
  // The music repeats every two seconds, intro included, so both tones must return at the same
  // places in three rounds.
  for (const double loop : {0.0, 2.0, 4.0}) {
    EXPECT_NEAR(sound.level(kMusicIntroHertz, start + loop + 0.2), 0, 0.5);
    EXPECT_NEAR(sound.level(kMusicHertz, start + loop + 0.7), 0, 0.5);
  }
}

TEST(StartUp, HundredContentsWorkLikeFew) {
  TestDisc disc(100);
  disc.files["cubetex.tpl"] = flatTextures({cubeColor(0)});
  disc.defaults += "<USE_RATING_BITMAP>\n";
  for (int i = 0; i < 100; ++i)
    disc.files["c" + std::to_string(i) + "/rating.tpl"] = flatTextures({kWhite});
  // Left from the first content wraps to the last, number 99.
  const Outcome run = play(disc, kToMenu + tap("left") + "wait 30\nshot menu\n" + tap("a") +
                                     "wait 30\nshot detail\n" + tap("a") + "await restart");

  EXPECT_THAT(Outcome::shot("menu").at(50, 50), IsColor(packageColor(99)));
  EXPECT_THAT(Outcome::shot("menu").at(290, 240), IsWithin(5, movieColor(99)));
  EXPECT_THAT(Outcome::shot("detail").at(200, 150), IsColor(kManualColor));
  EXPECT_EQ(countLines(run.out, "picture 0 stands in"), 1);
  EXPECT_THAT(run.out, HasSubstr("launch /c99.qvb"));
}

TEST(StartUp, LanguageChoosesTheManualsWithDutchAsEnglish) {
  const std::pair<int, std::string> cases[] = {{1, "de"}, {2, "fr"}, {3, "es"},
                                               {4, "it"}, {5, "en"}, {9, "en"}};
  for (const auto& [language, code] : cases) {
    TestDisc disc(1);
    // With all manuals gone except those of the expected language, choosing another cannot succeed
    // unnoticed.
    std::erase_if(disc.files,
                  [](const auto& file) { return file.first.find("manual_") != std::string::npos; });
    disc.files["manual_" + code + ".txt"] = formats::Bytes(2047, 'x');
    disc.files["c0/manual_" + code + ".tpl"] = flatTextures({kManualColor});
    setLanguage(language);
    const Outcome run = play(disc, kToMenu + tap("a") + "wait 25\nshot detail\n");
    ASSERT_EQ(run.status, 0) << run;
    EXPECT_THAT(Outcome::shot("detail").at(200, 150), IsColor(kManualColor)) << language;
    // Language 5 silently takes English, while 9 does so with a warning.
    EXPECT_EQ(countLines(run.out, "Unknown language.") > 0, language == 9);
  }
}

TEST(StartUp, NoContentScreenFitsInEveryLanguageAndResetLeadsToTheSystemMenu) {
  std::vector<Screen> screens;
  for (int language = 0; language <= 6; ++language) {
    setLanguage(language);
    const Outcome run =
        play(TestDisc(0),
             "wait 10\n" + tap("a") + "wait 5\nshot text\nreset down\nwait 2\nreset up\nwait 20");
    EXPECT_THAT(run.out, testing::EndsWith("system-menu\n"));

    // The bounds of everything not black show where the text lies, so a line too long in some
    // language would pass the right limit.
    const Box ink = screens.emplace_back(Outcome::shot("text")).boxOfAllBut(kBlack);
    EXPECT_NEAR(ink.left, 41, 2) << language;
    EXPECT_NEAR(ink.top, 123, 4) << language;
    EXPECT_LT(ink.right, 608) << language;
    // Language 6 must show the same picture as 0, and the five between must each differ from it.
    EXPECT_EQ(screens[0].pixelsUnlike(screens.back()) == 0, language == 0 || language == 6);
  }
}

TEST(StartUp, InGermanyAtGradeOneTheUskTagDecides) {
  TestDisc disc;
  // The two tags of each content disagree about age, so following the PEGI one would bring the
  // wrong content to the menu.
  disc.contents[0].ratings = "PEGI3+ USK_12";
  disc.contents[0].layout = "<LOGO_POS> 0 0\n";
  disc.contents[1].ratings = "PEGI18+ USK_6";
  disc.contents[1].layout = "<USE_GERMAN_RATING_BITMAP>\n";
  disc.files.erase("pegi.tpl");
  const auto playInGermany = [&] { return play(disc, kToMenu + "shot menu", {}, PARVISTA_USK6); };
  // The panic names the USK file although the PEGI file is missing too, which shows which of them
  // is wanted.
  EXPECT_THAT(playInGermany(), Panics("/usk.tpl"));

  disc.files["usk.tpl"] = flatTextures({kWhite});
  // An empty rating file does no harm here, because this content asks for its German one instead.
  disc.files["c1/rating.tpl"] = {};
  EXPECT_EQ(playInGermany().status, 0);
  // Content 1 comes first in the menu, since USK_12 keeps content 0 out.
  EXPECT_THAT(Outcome::shot("menu").boxOf(logoColor(1)), IsBox(480, 20, 580, 70));

  // The complaint about this file proves that it is read, which the run before could not show.
  disc.files["c1/german_rating.tpl"] = {};
  EXPECT_THAT(playInGermany().out, HasSubstr("/c1/german_rating.tpl is not a texture file"));

  // With every content shut out the program stays at the no-content screen and never reaches the
  // count that ends loading.
  for (TestDisc::Content& content : disc.contents) content.ratings = "PEGI3+ USK_ADULT";
  EXPECT_THAT(play(disc, "wait 60", {}, PARVISTA_USK6).out, Not(HasSubstr("cnt:")));
}

}  // namespace
