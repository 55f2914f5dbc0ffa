/*
 * Plays movies made on the spot as the menu's wallpaper and checks colours, timing and recovery
 * from damage. The movie moves on as frames are drawn, and the recording gives the clock against
 * which pictures and beeps are compared. The file must be on the disc before the menu opens, and
 * the movie starts after that. One test drives the decoder directly, without drawing, to catch a
 * picture that is decoded but not yet shown.
 */
#include "parvista/display/graphics.h"
#include "parvista/menu/menu.h"
#include "parvista/menu/wallpaper.h"
#include "parvista/playback/sofdec_files/sofdec.h"
#include "support/child.h"
#include "support/on_console.h"

using namespace support;
using testing::HasSubstr;

namespace {

// In the detail view, where it fills the screen.
void startMovie(const formats::Bytes& file) {
  TestDisc disc;
  disc.files["c0/movie.sfd"] = file;
  openMenu(disc);
  setManualMode_flag(1);
  startWallPaperMovie(0);
}

Rgb nextColor() { return drawn(drawWallpaper).at(320, 240); }

// The last of the frames is the one that is looked at, so colorAfter(5) shows four and reads the
// fifth.
Rgb colorAfter(int frames) {
  while (--frames > 0) showFrame(drawWallpaper);
  return nextColor();
}

// 0.6 s at 25 Hz, with a flash and a beep at its start. The sound is a little too long.
formats::Bytes flashAndBeep() {
  std::vector<Rgb> colors(15, kBlack);
  colors[0] = colors[1] = kWhite;
  formats::Movie movie = flatMovie(colors);
  movie.rateNumerator = 25;
  movie.rateDenominator = 1;
  // The tones last 0.61 s and the 15 pictures 0.6 s. If loops followed the sound, the sixteenth
  // beep would be 0.15 s late.
  movie.sound = tones({{1000, 0.08}, {0, 0.53}}, 44'100, 2);
  return formats::movie(movie);
}

TEST(Movie, ColorsAreWithinFourOfFFmpegsOwnConversion) {
  constexpr Rgb kBars[] = {kBlack,      kWhite,        {255, 0, 0},   {0, 255, 0},
                           {0, 0, 255}, {255, 255, 0}, {40, 90, 160}, {128, 128, 128}};
  formats::Picture bars = flatPicture(kBlack, 255, 640, 480);
  // The bars stand in two rows of four: the pixel at 200, 300 has index 1 + 4 = 5.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x)
      bars.at(x, y) = flatPicture(kBars[x / 160 + y / 240 * 4], 255, 1, 1).at(0, 0);
  }
  startMovie(formats::movie(
      {.frameCount = 5, .draw = [&](int) { return bars; }, .sound = tones({{0, 0.2}})}));

  const std::string file = "disc/c0/movie.sfd";
  EXPECT_THAT(outputOf({"ffprobe", "-show_entries", "stream=codec_name", file}),
              testing::AllOf(HasSubstr("mpeg1video"), HasSubstr("adpcm_adx")));
  outputOf({"ffmpeg", "-nostdin", "-i", file, "-frames:v", "1", "theirs.png"});
  const Screen theirs(scratch() / "theirs.png");

  colorAfter(4);
  const Screen ours = drawn(drawWallpaper);
  for (int bar = 0; bar < 8; ++bar) {
    const int x = 80 + bar % 4 * 160, y = 120 + bar / 4 * 240;
    EXPECT_THAT(ours.at(x, y), IsWithin(4, theirs.at(x, y))) << bar;
    // The wider limit leaves room for what encoding itself changes in the colours.
    EXPECT_THAT(ours.at(x, y), IsWithin(6, kBars[bar])) << bar;
  }
}

TEST(Movie, LoopsAtItsOwnRateWithPictureAndSoundInStep) {
  startMovie(flashAndBeep());
  const Recording& heard = listen();
  std::vector<double> flashes;
  // Sixteen loops start within this time, the last about 9 s after the first, and the next would
  // come at 9.6 s. Only the change from dark to bright counts, as a flash lasts for several
  // frames.
  for (bool wasBright = false; heard.seconds() < 9.3;) {
    const bool bright = nextColor().g > 128;
    if (bright && !wasBright) flashes.push_back(heard.seconds());
    wasBright = bright;
  }

  const std::vector<double> beeps = heard.onsets();
  ASSERT_EQ(beeps.size(), 16u);
  ASSERT_EQ(flashes.size(), 16u);
  EXPECT_NEAR(heard.level(1000, beeps[15] + 0.01), 0, 0.5);
  for (int loop = 1; loop < 16; ++loop) {
    EXPECT_NEAR(beeps[loop] - beeps[0], 0.6 * loop, 0.001);
    // A picture can appear only with a frame of the screen, while the sound has no such steps.
    EXPECT_NEAR(flashes[loop], beeps[loop], 2 * kFrameSeconds);
  }
}

TEST(Movie, StandsStillAndIsSilentWhileTheDriveIsNotReady) {
  startMovie(flashAndBeep());
  const Recording& heard = listen();
  colorAfter(18);
  vandix::console().drive.setState(vandix::DriveState::Retry);
  waitFrames(60);
  vandix::console().drive.setState(vandix::DriveState::Ready);
  // 18 and 30 frames of playing reach the second beep at 0.6 s but not the third at 1.2 s. The 60
  // frames of waiting must appear in full between the two beeps.
  colorAfter(30);

  const std::vector<double> beeps = heard.onsets();
  ASSERT_EQ(beeps.size(), 2u);
  EXPECT_NEAR(beeps[1] - beeps[0], 0.6 + 60 * kFrameSeconds, 0.006);
}

TEST(Movie, IsBlackBeforeItsFirstPictureAndCanBeChangedWhileOneIsHeld) {
  openMenu();
  setManualMode_flag(1);
  EXPECT_THAT(nextColor(), IsColor(kBlack));

  const MoviePlane luma = getLumaPlane(), chroma = getChromaPlane();
  // The second round starts another movie while the first one's picture is still held. Content 0
  // comes last, so its colour is the one expected below.
  for (const s8 content : {s8{1}, s8{0}}) {
    startWallPaperMovie(content);
    EXPECT_FALSE(isSofdecPlaying(&bg_movie_par));
    waitFrames(2);
    const int otherField = 1 - int(VIGetNextField());
    EXPECT_EQ(decode_frame_to_tex(&bg_movie_par, otherField, luma.buffer, luma.size, chroma.buffer,
                                  chroma.size),
              1);
  }
  EXPECT_THAT(colorAfter(5), IsWithin(5, movieColor(0)));
  EXPECT_TRUE(isSofdecPlaying(&bg_movie_par));
}

TEST(Movie, DamagedStretchIsSkipped) {
  std::vector<Rgb> colors(120, {200, 0, 0});
  std::fill(colors.begin() + 90, colors.end(), Rgb{0, 200, 0});
  formats::Bytes file = formats::movie(flatMovie(colors));
  const auto payload = std::ssize(file) - 2048;
  // The first 2048 bytes stay intact. The damage runs from a quarter to three eighths of what
  // follows, so good pictures come before and after it.
  std::fill_n(file.begin() + 2048 + payload / 4, payload / 8, 0x5A);
  startMovie(file);

  EXPECT_THAT(colorAfter(10), IsWithin(5, colors.front()));
  EXPECT_THAT(colorAfter(180), IsWithin(5, colors.back()));
  // Red after green shows that the movie has begun again in spite of the damage.
  EXPECT_THAT(colorAfter(60), IsWithin(5, colors.front()));
}

}  // namespace
