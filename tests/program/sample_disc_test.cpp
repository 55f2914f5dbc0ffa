#include "support/desktop.h"
#include "support/play.h"

using namespace support;
using testing::EndsWith;

namespace {

std::map<std::string, formats::Bytes> takePicturesAndSound() {
  std::map<std::string, formats::Bytes> files;
  for (const auto& entry : std::filesystem::directory_iterator(scratch())) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".png" && file.extension() != ".wav") continue;
    files[file] = formats::readFile(file);
    remove(file);
  }
  return files;
}

TEST(SampleDisc, TourRunsWithoutAWarningAndTheSameByteForByte) {
  const auto tour = [] {
    return runToEnd(commandFor(kSampleDisc, {"--headless", "--clock", "1", "--script", TOUR_SCRIPT,
                                             "--record-audio", "sound.wav"}));
  };
  const Outcome first = tour();
  EXPECT_THAT(
      first.out,
      testing::MatchesRegex(
          "Parvista starts up\ncnt: [0-9]+\ninitCube.. called\n(Cover Open\n)+"
          "QVBExec.arg.\nconsole: [0-9]+ launch /moonpost.qvb\n"
          "content: [^\n]* argument=route=1 reset-timer=5 [^\n]*\nconsole: [0-9]+ restart\n"));
  EXPECT_EQ(first.err, "");
  const auto files = takePicturesAndSound();
  EXPECT_EQ(files.size(), 15u);

  EXPECT_EQ(tour().out, first.out);
  EXPECT_TRUE(takePicturesAndSound() == files);
}

TEST(SampleDisc, KeysInARealWindowMoveLaunchResetAndSwitchOff) {
  const Desktop desktop;
  Child parvista(commandFor(kSampleDisc, {}));

  // A disc error comes from the main loop, so it shows that the menu is taking input.
  const auto reachMenu = [&](int starts) {
    ASSERT_TRUE(parvista.prints("initCube", starts)) << parvista.err();
    const int before = countLines(parvista.out(), "Cover Open");
    Desktop::press("o");
    ASSERT_TRUE(parvista.prints("Cover Open", before + 1));
    Desktop::press("o");
    int seen = 0;
    ASSERT_TRUE(eventually([&] {
      outputOf({"sleep", "0.5"});
      return std::exchange(seen, countLines(parvista.out(), "Cover Open")) == seen;
    }));
  };

  reachMenu(1);
  Desktop::press("Right");
  Desktop::press("space");
  ASSERT_TRUE(parvista.prints("launch /ossomere.qvb")) << parvista.out();
  ASSERT_TRUE(Desktop::shows("Lanterns of Ossomere"));
  Desktop::press("space");

  reachMenu(2);
  Desktop::press("r");
  ASSERT_TRUE(parvista.prints("restart", 2));

  reachMenu(3);
  Desktop::press("ctrl+q");
  EXPECT_EQ(parvista.wait(), 0) << parvista.err();
  EXPECT_THAT(parvista.out(), EndsWith("power-off\n"));
}

TEST(Window, KeepsAPanicInItsTitleUntilItIsClosed) {
  const Desktop desktop;
  TestDisc disc;
  disc.files.erase("music.adx");
  disc.write(scratch() / "disc");
  Child parvista(commandFor("disc", {}));

  ASSERT_TRUE(Desktop::shows("panic: main:336: music.adx"));
  EXPECT_TRUE(parvista.running());
  Desktop::press("ctrl+q");
  EXPECT_EQ(parvista.wait(), 1);
}

}  // namespace
