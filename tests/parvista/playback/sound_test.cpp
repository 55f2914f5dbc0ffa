/*
 * Plays effects and music through the simulated console and measures the level of their
 * frequencies in the recording. Each test goes through startSound, which loads the configuration
 * before playback starts, so that the volumes written on the disc apply. Levels are in decibels,
 * while the settings and the player's volume count in tenths of one.
 */
#include "parvista/control/container.h"
#include "parvista/control/settings.h"
#include "parvista/playback/adx_files/adx.h"
#include "parvista/playback/soundeffect.h"
#include "support/on_console.h"

using namespace support;

namespace {

const Recording& startSound(const std::string& soundSection = "") {
  TestDisc disc;
  disc.sound = soundSection;
  switchOn(disc);
  loadConfigFile();
  loadSoundConfig();
  startPlayback();
  ApStart(&ap_obj);
  return listen();
}

TEST(Effects, MixWithTheMusicEachAtItsOwnRateAndVolume) {
  const Recording& heard = startSound(
      "<CANCEL_VOLUME> -60\n<OKAI_VOLUME> -120\n<SELECT_VOLUME> -200\n<START_VOLUME> -30\n");
  ADXT_StartMem(ap_obj.adxt[0], ap_obj.adxdat);
  // All five start in the same frame, so each must be found at its own frequency in the mixture.
  for (u32 effect = 0; effect < 5; ++effect) sePlaySE(effect);
  waitFrames(20);

  const double decibels[] = {-6, -12, -20, -3, 0};
  for (int effect = 0; effect < 5; ++effect) {
    EXPECT_NEAR(heard.level(effectHertz(effect), 0.05), decibels[effect], 0.5) << effect;
    // An effect plays once and has ended by then.
    EXPECT_LT(heard.level(effectHertz(effect), 0.2), kInaudible) << effect;
  }
  EXPECT_NEAR(heard.level(kMusicIntroHertz, 0.05), 0, 0.5);
}

TEST(Effects, ThoseThatCannotPlayAreReportedAndVoicesComeBack) {
  const Recording& heard = startSound();
  EXPECT_EQ(reported([] { sePlaySE(5); }), "The sound bank has no effect 5.\n");

  const auto playSixtyFive = [] {
    for (int i = 0; i < 65; ++i) sePlaySE(SE_DRUM);
  };
  // There are 64 voices, so just the last of 65 calls is reported. The same single line after 12
  // frames shows that all of them came back.
  EXPECT_EQ(reported(playSixtyFive), "(No free voices in abstraction layer)\n");
  waitFrames(12);
  EXPECT_EQ(reported(playSixtyFive), "(No free voices in abstraction layer)\n");

  waitFrames(1);
  seQuit();
  const double stopped = heard.seconds();
  waitFrames(4);
  EXPECT_LT(heard.level(effectHertz(SE_DRUM), stopped), kInaudible);
  // After seQuit a call does nothing and reports nothing.
  EXPECT_EQ(reported([] { sePlaySE(SE_DRUM); }), "");
}

TEST(Music, FadeTakes251StepsToSilence) {
  const Recording& heard = startSound();
  ADXT player = ap_obj.adxt[0];
  ADXT_StartMem(player, ap_obj.adxdat);
  const auto volumeAfter = [&](int steps) {
    while (steps-- > 0) adx_turnDownVolume(&ap_obj);
    return ADXT_GetOutVol(player);
  };

  // A step takes off 4 tenths of a decibel: 50 steps give -200 and 250 give -1000. The next one
  // sets -999, where the volume then stays. The steps add up from one call to the next.
  EXPECT_EQ(volumeAfter(50), -200);
  waitFrames(10);
  EXPECT_NEAR(heard.level(kMusicIntroHertz, 0.05), -20, 0.5);
  EXPECT_EQ(volumeAfter(200), -1000);
  EXPECT_EQ(volumeAfter(1), -999);
  EXPECT_EQ(volumeAfter(10), -999);
}

}  // namespace
