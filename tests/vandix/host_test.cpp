/*
 * Checks the parts that meet the real machine: input, sound, launched programs, time and the files
 * of a disc. SDL's virtual joysticks and its dummy audio driver stand in for devices, while
 * processes, clocks and files are real. Several tests therefore depend on elapsed time and leave
 * wide margins in their limits.
 */
#include <csignal>
#include <ctime>
#include <thread>

#include "support/child.h"
#include "support/scratch.h"
#include "support/test_disc.h"
#include "vandix/host/controls.h"
#include "vandix/host/process.h"
#include "vandix/host/speaker.h"
#include "vandix/machine/clock.h"
#include "vandix/machine/disc.h"

using namespace std::chrono_literals;
using namespace support;
using namespace vandix;
using namespace vandix::host;

namespace {

// A gamepad that exists only inside SDL. Create it after Controls, as the tests do, and let
// Controls read once before pressing anything.
class VirtualGamepad {
 public:
  VirtualGamepad()
      : joystick_(SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                             SDL_CONTROLLER_AXIS_MAX,
                                                             SDL_CONTROLLER_BUTTON_MAX, 0))) {}

  void hold(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, 1); }
  void push(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
  }

  // SDL detaches by device index, and indices shift when other devices go, so the pad is found
  // again by its instance id. The id has to be read before the joystick is closed.
  void pullOut() {
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
      if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
    }
  }

 private:
  SDL_Joystick* joystick_;
};

// -1 for an empty port.
std::vector<int> buttonsByPort(Controls& controls) {
  // The result of this first read is dropped, so that the ports come from a read made after the
  // pending changes were taken in.
  controls.read();
  std::vector<int> buttons;
  for (const std::optional<Pad>& pad : controls.read().pads)
    buttons.push_back(pad ? pad->buttons : -1);
  return buttons;
}

TEST(Controls, GamepadsComeAndGoAndTakeTheDrumPortLast) {
  using testing::ElementsAre;
  Controls controls;
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real gamepad is in the way";
  // With no gamepad, the first two ports are present all the same and the others are empty.
  EXPECT_THAT(buttonsByPort(controls), ElementsAre(0, 0, -1, -1));

  VirtualGamepad pads[4];
  controls.read();
  pads[0].hold(SDL_CONTROLLER_BUTTON_A);
  pads[1].hold(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  pads[2].hold(SDL_CONTROLLER_BUTTON_START);
  pads[3].hold(SDL_CONTROLLER_BUTTON_Y);
  pads[1].push(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  // The ports fill in the order 0, 2, 3, 1, so the fourth pad's Y appears in port 1.
  EXPECT_THAT(buttonsByPort(controls), ElementsAre(kButtonA, kButtonY, kButtonLeft, kButtonStart));
  // SDL's y axis points down, so its minimum is the stick pushed fully up.
  EXPECT_EQ(controls.read().pads[2].value().stickY, 127);

  pads[0].pullOut();
  pads[1].pullOut();
  EXPECT_THAT(buttonsByPort(controls), ElementsAre(0, kButtonY, -1, kButtonStart));

  VirtualGamepad latecomer;
  controls.read();
  latecomer.hold(SDL_CONTROLLER_BUTTON_B);
  // The newcomer takes port 0, the first free one in that order, and port 2 stays empty.
  EXPECT_THAT(buttonsByPort(controls), ElementsAre(kButtonB, kButtonY, -1, kButtonStart));
}

TEST(Controls, TapShorterThanAFrameIsSeenOnce) {
  Controls controls;
  // Both events are queued before the first read, so the key is already up when Controls looks.
  for (const bool down : {true, false}) {
    SDL_Event event{};
    event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down;
    event.key.keysym.sym = SDLK_j;
    SDL_PushEvent(&event);
  }
  EXPECT_EQ(controls.read().pads[1].value().buttons, kButtonX);
  EXPECT_EQ(controls.read().pads[1].value().buttons, 0);
}

TEST(Speaker, QueueStaysBoundedWhenTheDeviceFallsBehind) {
  // Must come before the Speaker is made. The override priority wins over a driver chosen in the
  // environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  Speaker speaker;
  size_t longest = 0;
  // Blocks are handed over without a pause, much faster than a device plays them.
  for (int block = 0; block < 2000; ++block) {
    speaker.play(std::array<PcmSample, 240>{});
    longest = std::max(longest, speaker.queuedSamples());
  }
  EXPECT_GT(longest, 0u);
  EXPECT_LE(longest, Speaker::kMaxQueuedSamples);
}

TEST(Speaker, QueueIsShortAgainSoonAfterAStall) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  Speaker speaker;
  const auto now = std::chrono::steady_clock::now();
  size_t shortest = SIZE_MAX;
  // The first 37 blocks are already due, so they are played at once, as after a stall of 180 ms.
  // From then on one block follows every 5 ms.
  for (auto due = -180ms; due < 1s; due += 5ms) {
    std::this_thread::sleep_until(now + due);
    speaker.play(std::array<PcmSample, 240>{});
    if (due > 500ms) shortest = std::min(shortest, speaker.queuedSamples());
  }
  EXPECT_GT(shortest, 0u);
  // The number of samples in 60 ms.
  EXPECT_LT(shortest, kSampleRate * 60u / 1000);
}

TEST(Launch, TimeLimitEndsTheProgramAndAllThatItStarted) {
  const std::string pidFile = scratch() / "pid";
  // The shell ignores TERM, and setsid moves its child to another session, so neither a polite
  // signal nor one to the shell's process group would end everything.
  const formats::Bytes program = formats::bytesOf(
      "#!/bin/sh\ntrap '' TERM\nsetsid sleep 1000 &\necho $! > \"$1\"\nsleep 1000\n");
  EXPECT_FALSE(runProgram({program, {"stubborn", pidFile}, {}, 2s}));
  // Signal 0 is not delivered and only asks whether the process exists.
  EXPECT_EQ(kill(std::stoi(readText(pidFile)), 0), -1);
}

TEST(Launch, OurOwnFolderStaysAsItIs) {
  const std::filesystem::path before = std::filesystem::current_path();
  EXPECT_FALSE(runProgram({formats::bytesOf("#!/bin/sh\n"), {"idle"}, {}, {}, scratch()}));
  EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(HostClock, BusyWaitSleepsAndAStallIsNotCaughtUpOn) {
  Clock clock(Clock::Kind::Host);
  const std::clock_t before = std::clock();
  while (clock.now() < kTicksPerSecond / 2) clock.poll();
  // std::clock counts processor time, not elapsed time. Half a second of polling may use at most a
  // quarter of a second of it.
  EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 4);

  const Ticks stalledAt = clock.now();
  std::this_thread::sleep_for(1s);
  // A second passes without a poll, yet the clock may advance by less than half of that.
  EXPECT_LT(clock.now() - stalledAt, kTicksPerSecond / 2);
}

TEST(Disc, NoPathReachesAFileOutsideIt) {
  writeText(scratch() / "secret", "x");
  writeText(scratch() / "disc/folder/file", "x");
  // Both links lead out of the disc to things that exist, so a refusal cannot be due to a missing
  // file.
  std::filesystem::create_symlink("../secret", scratch() / "disc/link");
  std::filesystem::create_directory_symlink("..", scratch() / "disc/up");

  const Disc disc(scratch() / "disc");
  // Shows that an ordinary path is found, so that the refusals below mean something.
  EXPECT_EQ(disc.file(disc.find("folder/file").value()).position, 32u * 1024);
  for (const std::string& path : std::vector<std::string>{
           "../secret", "/folder/../../secret", "link", "up/secret", scratch() / "secret"}) {
    EXPECT_FALSE(disc.find(path)) << path;
  }
}

}  // namespace
