/*
 * Plays the scripted tour of the sample disc twice and demands the same log, pictures and sound
 * both times. The files of the first tour are read into memory and deleted before the second
 * begins, so neither can be compared with itself.
 */
#include "support/play.h"

using namespace support;

namespace {

std::map<std::string, formats::Bytes> takePicturesAndSound() {
  std::map<std::string, formats::Bytes> files;
  for (const auto& entry : std::filesystem::directory_iterator(scratch())) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".png" && file.extension() != ".wav") continue;
    files[file] = formats::readFile(file);
    // Deleted so that a file the second tour fails to write is missed instead of being found
    // again.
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
  // The pattern has to match the whole log, so an added warning fails the test.
  EXPECT_THAT(
      first.out,
      testing::MatchesRegex(
          "Parvista starts up\ncnt: [0-9]+\ninitCube.. called\n(Cover Open\n)+"
          "QVBExec.arg.\nconsole: [0-9]+ launch /moonpost.qvb\n"
          "content: [^\n]* argument=route=1 reset-timer=5 [^\n]*\nconsole: [0-9]+ restart\n"));
  EXPECT_EQ(first.err, "");
  const auto files = takePicturesAndSound();
  // Two empty sets would be equal too, so the number is checked before the comparison.
  EXPECT_EQ(files.size(), 15u);

  EXPECT_EQ(tour().out, first.out);
  EXPECT_TRUE(takePicturesAndSound() == files);
}

}  // namespace
