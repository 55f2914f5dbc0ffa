/*
 * Starts the program with good and bad command lines, scripts and signals, and judges it by exit
 * status, both output streams and the recorded sound. expectRefusal holds the rule the refusals
 * share: status 2 and one line on the error stream. The clock test calls the option parser
 * directly, without a child process.
 */
#include <csignal>

#include "support/play.h"
#include "vandix/host/options.h"

using namespace support;
using namespace support::script;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

void expectRefusal(const Outcome& run, const std::string& text) {
  EXPECT_EQ(run.status, 2) << text;
  // The pattern has to match the whole error stream, so a second line or a missing final newline
  // fails as well.
  EXPECT_THAT(run.err, AllOf(testing::MatchesRegex("parvista: [^\n]*\n"), HasSubstr(text)));
}

TEST(CommandLine, BadOptionOrFolderGivesOneLineAndStatus2) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--sideways"}, "--sideways"},
      {{"--clock", "noon"}, "--clock"},
      {{"--clock", "0x10"}, "--clock"},
      {{"--disc", "nowhere"}, "nowhere"},
      {{"--state", kParvista}, "not a folder"},
      {{"--script", "absent"}, "absent"},
      {{"--record-audio", "nowhere/sound.wav"}, "nowhere/sound.wav"},
  };
  // The table is const, so each pair is copied to let the program and --headless go in front.
  for (auto [command, text] : cases) {
    command.insert(command.begin(), {kParvista, "--headless"});
    expectRefusal(runToEnd(command), text);
  }
  EXPECT_THAT(outputOf({kParvista, "--help"}),
              AllOf(HasSubstr("--record-audio"), HasSubstr("Keys:")));
}

TEST(CommandLine, ClockIsDecimal) {
  // A leading zero must not mean octal: 010 would then give 8, and 0900 would not be a number at
  // all.
  for (const auto& [text, seconds] : {std::pair{"0900", 900}, {"010", 10}, {"00", 0}}) {
    const char* const argv[] = {"parvista", "--clock", text};
    EXPECT_EQ(vandix::host::parseOptions(3, argv).value().clockSeconds, seconds);
  }
}

TEST(CommandLine, BadScriptLineIsNamed) {
  for (const std::string line : {"jump", "wait", "wait -1", "wait 1 2", "pad 4", "pad 0 c",
                                 "drive away", "shot nowhere/a.png"}) {
    expectRefusal(play(TestDisc(0), "# comment\n\nwait 1 # another\n" + line), "script:4: ");
  }
}

TEST(CommandLine, RecordingThatFailsIsAnErrorButDoesNotStopALaunch) {
  // Linux lets /dev/full be opened but fails every write to it for lack of space.
  std::filesystem::create_symlink("/dev/full", scratch() / "sound.wav");
  const Outcome run = play(TestDisc(), "unplug 0\nwait 60");
  expectRefusal(run, "cannot write the recording");
  EXPECT_THAT(run.out, HasSubstr("content: "));
}

TEST(CommandLine, SignalSwitchesOffCleanly) {
  TestDisc().write(scratch() / "disc");
  for (const int signal : {SIGINT, SIGTERM}) {
    Child parvista(commandFor("disc", {"--headless", "--record-audio", "sound.wav"}));
    ASSERT_TRUE(parvista.prints("initCube"));
    kill(parvista.pid(), signal);
    EXPECT_EQ(parvista.wait(), 0);
    EXPECT_THAT(parvista.out(), EndsWith("power-off\n"));
    // ffprobe can name the rate and channels if the signal still left a readable header.
    EXPECT_EQ(outputOf({"ffprobe", "-show_entries", "stream=sample_rate,channels", "-of", "csv",
                        "sound.wav"}),
              "stream,48000,2\n");
  }
}

TEST(CommandLine, SoundClipsInsteadOfWrapping) {
  TestDisc disc;
  disc.sound = "<START_VOLUME> 400\n";
  const Outcome run = play(disc, kToMenu + "mark hit\n" + tap("a") + wait(10));
  // A square wave at full scale.
  EXPECT_NEAR(Outcome::sound().level(effectHertz(3), run.timeOf("hit") + 0.05), 16.1, 0.5);
}

}  // namespace
