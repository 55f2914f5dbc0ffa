/*
 * Follows a content from the choice in the menu to its program and the restart after it. Scripts
 * set marks in the log, and the tests count retraces or look up sound levels from them. Movies
 * start directly from the menu, so tests concerned with the launch alone use a disc with one movie
 * and a single press. Programs on the discs are small shell scripts that can print their
 * circumstances or fail on purpose.
 */
#include "formats/game_image.h"
#include "support/play.h"

using namespace support;
using namespace support::script;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

// The mark comes just before the press, so times counted from it include the press itself.
const std::string kDecide = kToMenu + "mark decide\n" + tap("a");

TestDisc oneMovie() {
  TestDisc disc(1);
  disc.contents[0].type = "<MOVIE>";
  return disc;
}

TEST(Launch, GameGoesThroughTheDetailViewAndGetsAllOfItsSettings) {
  TestDisc disc;
  disc.system = "<PURPOSE> sales-promotion\n";
  // A shell would expand or split this text, so its arrival unchanged shows that none handles it
  // on the way.
  disc.contents[1].argument = "$(level);2";
  // The first word gives card=off. The last gives the opposite of what it says, recalibration=off
  // for ON, and 296 arrives as 31.
  disc.contents[1].settings = "OFF 296 ON";
  // Pictures are taken one retrace before and right at the end of each camera move, at 19 and 20.
  // A move that lasts one retrace more or less fails.
  const Outcome run =
      play(disc, kToMenu + tap("right") + wait(60) + "mark in\n" + tap("a") +
                     "wait 19\nshot close\nwait 1\nshot detail\n" + tap("right") + wait(20) +
                     "mark out\n" + tap("b") + "wait 18\nshot far\nwait 1\nshot menu\n" + wait(20) +
                     tap("start") + wait(30) + "mark go\n" + tap("a") +
                     "wait 31\nshot half\nwait 32\nshot black\nawait restart");

  EXPECT_THAT(Outcome::shot("close").at(5, 470), testing::Not(IsWithin(5, movieColor(1))));
  EXPECT_THAT(Outcome::shot("detail").at(5, 470), IsWithin(5, movieColor(1)));
  EXPECT_THAT(Outcome::shot("detail").at(200, 150), IsColor(kManualColor));
  EXPECT_THAT(Outcome::shot("far").boxOf(packageColor(1)), testing::Not(IsBox(20, 20, 80, 80)));
  EXPECT_THAT(Outcome::shot("menu").boxOf(packageColor(1)), IsBox(20, 20, 80, 80));
  // The ending fades evenly: half as bright after 31 retraces and black at 63, well before the
  // launch at 91.
  EXPECT_THAT(Outcome::shot("half").at(200, 150), IsColor(kManualColor.times(0.5)));
  EXPECT_EQ(Outcome::shot("black").count(kBlack), 640 * 480);

  const Recording sound = Outcome::sound();
  EXPECT_NEAR(sound.level(effectHertz(3), run.timeOf("in") + 0.05), 0, 0.5);
  // This effect sounds close to the end of the move back, silent at retrace 16 and at full level
  // by 20.
  EXPECT_LT(sound.level(effectHertz(0), run.timeOf("out") + 16 * kFrameSeconds), kInaudible);
  EXPECT_NEAR(sound.level(effectHertz(0), run.timeOf("out") + 20 * kFrameSeconds), 0, 0.5);

  EXPECT_EQ(run.retraceOf("launch /c1.qvb") - run.retraceOf("go"), 91);
  EXPECT_THAT(run.out, HasSubstr("QVBExec(arg)\n"));
  EXPECT_THAT(
      run.out,
      HasSubstr(
          "content: 1[$(level);2] timer=31 card=off recalibration=off mode=480i60 headless=1 "));
  const int position = std::stoi(run.out.substr(run.out.find("position=") + 9));
  // The position has to be a multiple of 32 KiB other than 0.
  EXPECT_TRUE(position > 0 && position % 32768 == 0) << position;
  EXPECT_THAT(run.out, EndsWith("restart\n"));
  EXPECT_EQ(run.status, 0);
}

TEST(Launch, OnlyMoviesAndNewsStartAtOnce) {
  const std::pair<const char*, bool> cases[] = {{"<MOVIE>", true},
                                                {"<V_MOVIE>", true},
                                                {"<NEWS>", true},
                                                {"<CM>", false},
                                                {"<SCHEDULE>", false}};
  for (const auto& [type, atOnce] : cases) {
    TestDisc disc(1);
    disc.contents[0].type = type;
    disc.contents[0].settings = "ON 5 OFF";
    const Outcome run = play(disc, kDecide + wait(100));
    // The flag serves as the expected number of lines: 1 for a launch, 0 for a content that still
    // waits in the detail view.
    EXPECT_EQ(countLines(run.out, "content: 0[] timer=0 card=on recalibration=on"), atOnce) << type;
    EXPECT_EQ(countLines(run.out, "QVBExec(NULL)"), atOnce) << type;
  }
}

TEST(Launch, ProgramStartsInTheDiscsRoot) {
  TestDisc disc = oneMovie();
  disc.files["c0/film"] = formats::bytesOf("the film plays\n");
  // The path is relative, so cat finds the film only if the program's working folder is the root
  // of the disc.
  disc.files["c0.qvb"] = formats::gameImage(formats::bytesOf("#!/bin/sh\ncat c0/film"));
  EXPECT_THAT(play(disc, kDecide + "await restart").out, HasSubstr("the film plays"));
}

TEST(Launch, SecondDecideInTheNextPassDoesNotCount) {
  // The first press moves the camera for 20 retraces. The second falls into the pass right after,
  // at 21, and must not launch anything even though start is new.
  const Outcome run =
      play(TestDisc(), kToMenu + "pad 0 a\nwait 21\npad 0 a start\nwait 120\nshot detail");
  EXPECT_THAT(run.out, EndsWith("power-off\n"));
  EXPECT_THAT(Outcome::shot("detail").at(200, 150), IsColor(kManualColor));
}

TEST(Launch, EndingLastsTheLargerVolumeByteAndFadesTheMusic) {
  TestDisc disc = oneMovie();
  // Volumes are kept as bytes, so 300 becomes 300 - 256 = 44. The larger is then 120, and the
  // ending lasts 120 + 1 = 121 retraces.
  disc.sound = "<BGM_VOLUME> 300 120\n";
  const Outcome run = play(disc, kDecide + "await restart");
  EXPECT_EQ(run.retraceOf("launch") - run.retraceOf("decide"), 121);
  EXPECT_NEAR(Outcome::sound().level(kMusicHertz, run.timeOf("decide") + 49 * kFrameSeconds), -20.3,
              0.5);
}

TEST(Launch, TwoImagesByTheirExactNamesGet50Hz) {
  // The last name differs from the first in two capitals and must get the usual mode, so the
  // comparison heeds case.
  const std::pair<std::string, std::string> cases[] = {{"zz_ktpal030724.qvb", "528i50"},
                                                       {"zz_traskdemo0218.qvb", "528i50"},
                                                       {"ZZ_ktpal030724.qvb", "480i60"}};
  for (const auto& [name, mode] : cases) {
    TestDisc disc = oneMovie();
    // Names the image in the content and stores the file under the same name in one step.
    disc.files[disc.contents[0].image = name] = echoImage();
    EXPECT_THAT(play(disc, kDecide + "await restart").out, HasSubstr("mode=" + mode));
  }
}

TEST(Launch, ImageThatCannotRunIsReportedAndTheDiscRestarts) {
  formats::Bytes cutShort = echoImage();
  // One byte less makes the main program reach past the end of the image.
  cutShort.pop_back();
  // With the carriage return the interpreter's name is no longer /bin/sh, hence the report that it
  // is not found. In the last case kill 0 signals the script's whole process group, and the
  // console must survive that too.
  const std::pair<std::optional<formats::Bytes>, std::string> cases[] = {
      {std::nullopt, "/c0.qvb is not found.\n\n\n***\n.qvb file is not found.\n***\n\n"},
      {formats::Bytes(10), ".qvb file cannot be opened"},
      {cutShort, "/c0.qvb: the main program lies outside the image"},
      {formats::gameImage(formats::bytesOf("echo no program")),
       "/c0.qvb: the main program cannot be started: Exec format error"},
      {formats::gameImage(formats::bytesOf("#!/bin/sh\r\n")), "its interpreter is not found"},
      {formats::gameImage(formats::bytesOf("#!/bin/sh\necho dying; kill -KILL $$")), "dying"},
      {formats::gameImage(formats::bytesOf("#!/bin/sh\necho tidying; kill 0")), "tidying"},
  };
  for (const auto& [image, report] : cases) {
    TestDisc disc = oneMovie();
    // The disc comes with an image of its own, which would hide the case of the absent file.
    disc.files.erase("c0.qvb");
    if (image) disc.files["c0.qvb"] = *image;
    const Outcome run = play(disc, kDecide + wait(100));
    EXPECT_THAT(run.out, testing::AllOf(HasSubstr(report), EndsWith("restart\n")));
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Launch, WrongMagicNumberPanics) {
  TestDisc disc = oneMovie();
  // Changes the first byte, which is part of the magic number. Unlike the faulty images above,
  // this one ends in a panic and not in a restart.
  disc.files["c0.qvb"][0] ^= 1;
  const Outcome run = play(disc, kDecide + wait(100));
  EXPECT_THAT(run, Panics("exec:563"));
  EXPECT_THAT(run.out, EndsWith("QVBOpenAsync(): Wrong QVB format\n"));
}

}  // namespace
