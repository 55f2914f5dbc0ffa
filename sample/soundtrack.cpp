#include "soundtrack.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>

#include "synth.h"

namespace sample {
namespace {

using namespace synth;

constexpr int kMono = 1, kStereo = 2;

std::vector<std::string> words(const char* text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// The instruments.

constexpr double kStrike = 0.002;  // the shortest rise that does not click

Signal marimba(double frequency) {
  constexpr Partial kPartials[] = {
      {1, 1, 0.3}, {2, 0.06, 0.15}, {4, 0.28, 0.06}, {9.9, 0.05, 0.015}};
  return faded(tone(frequency, kPartials, 1.4), kStrike, 0.3);
}

Signal pluck(double frequency) {
  constexpr Partial kPartials[] = {
      {1, 1, 0.24}, {2, 0.5, 0.15}, {3, 0.28, 0.09}, {4, 0.12, 0.06}, {6, 0.05, 0.03}};
  return faded(tone(frequency, kPartials, 0.6), kStrike, 0.2);
}

Signal bell(double frequency) {
  constexpr Partial kPartials[] = {
      {1, 1, 0.45}, {2, 0.2, 0.25}, {3, 0.07, 0.12}, {5.4, 0.04, 0.04}};
  return faded(tone(frequency, kPartials, 2), kStrike, 0.6);
}

// The overtones are what a television's small speaker has of it.
Signal bass(double frequency) {
  constexpr Partial kPartials[] = {{1, 1, 0.5}, {2, 0.5, 0.3}, {3, 0.2, 0.16}, {4, 0.07, 0.1}};
  return faded(tone(frequency, kPartials, 0.62), 0.008, 0.2);
}

// Partials a little apart beat slowly against each other.
Signal pad(double frequency, double length) {
  constexpr Partial kPartials[] = {{1, 1, 9}, {1.004, 0.4, 9}, {1.997, 0.25, 6}, {3.002, 0.07, 4}};
  return faded(tone(frequency, kPartials, length), length / 4, length / 3);
}

Signal rattle(double frequency, double rise, double decay) {
  return faded(decayed(noise(frequency, 2, 8 * decay), decay), rise, decay);
}

// The music: sixteen bars in F major. There are no drums in it, since those are the drummers'.

constexpr double kBeatsPerMinute = 104;
constexpr double kEighth = 30 / kBeatsPerMinute;
constexpr int kEighthsPerBar = 8;
constexpr double kBarLength = kEighthsPerBar * kEighth;
constexpr double kSwing = 0.14 * kEighth;  // how late each second eighth comes
constexpr double kMusicPeakDecibels = -9;

// Lines have a word for each eighth, and "." for a rest.
struct Bar {
  const char *chord, *bassLine, *melody, *bells = "";
};

constexpr Bar kBars[] = {
    {"A3 C4 E4 G4", "F2 . . C3 . . F2 .", "C5 . A4 C5 . G5 . F5"},
    {"A3 C4 E4 G4", "A2 . . E2 . . A2 .", "E5 . . C5 . . . ."},
    {"Bb3 D4 F4 A4", "Bb2 . . F2 . . Bb2 .", "D5 . Bb4 D5 . A5 . F5"},
    {"G3 C4 E4 A4", "C3 . . G2 . . E2 .", "G5 . . . . . . .", ". . . . E6 . C6 ."},

    {"A3 C4 E4 G4", "F2 . . C3 . . F2 .", "C5 . A4 C5 . G5 . A5"},
    {"A3 C4 D4 F4", "D2 . . A2 . . D2 .", "F5 . . D5 . . C5 ."},
    {"G3 Bb3 D4 F4", "G2 . . D2 . . G2 .", "Bb4 . D5 F5 . D5 . A4"},
    {"G3 C4 E4 A4", "C3 . . G2 . . A2 .", "G4 . . . . . . .", ". . . G5 A5 . C6 ."},

    {"Bb3 D4 F4 A4", "Bb2 . . F2 . . Bb2 .", ". . F4 A4 . Bb4 . .", "D6 . . . . . A5 ."},
    {"G3 C4 E4 A4", "C3 . . G2 . . C3 .", ". . G4 A4 . C5 . .", "G5"},
    {"A3 C4 E4 G4", "A2 . . E2 . . A2 .", ". . A4 C5 . E5 . .", "C6 . . . . . G5 ."},
    {"A3 C4 D4 F4", "D2 . . A2 . . F2 .", ". . D5 C5 . A4 . .", "F5"},

    {"G3 Bb3 D4 F4", "G2 . . D2 . . A2 .", "D5 . Bb4 D5 . A5 . G5"},
    {"Bb3 D4 F4 A4", "Bb2 . . F2 . . Bb2 .", "F5 . . D5 . . F5 ."},
    {"G3 Bb3 D4 F4", "C3 . . G2 . . C2 .", "G5 . D5 . C5 D5 . G4"},
    {"A3 C4 D4 F4", "F2", "F4 . A4 C5 F5", ". . . . F6"},
};

double timeOf(int bar, int eighth) {
  return bar * kBarLength + eighth * kEighth + eighth % 2 * kSwing;
}

// A player leans on the beats.
double accent(int eighth) { return eighth % 2 ? 0.8 : 1; }

void playLine(Track& track, int bar, const char* line, Signal (*instrument)(double), double gain,
              double pan) {
  int eighth = 0;
  for (const std::string& note : words(line)) {
    if (note != ".") {
      track.add(instrument(hertz(note)), timeOf(bar, eighth), gain * accent(eighth), pan);
    }
    ++eighth;
  }
}

void playChord(Track& track, int bar, bool isLast) {
  constexpr double kStrumGap = 0.012;
  constexpr double kPadOverlap = 0.6;
  double lag = 0, pan = 0.7;
  for (const std::string& note : words(kBars[bar].chord)) {
    track.add(pad(hertz(note), kBarLength + (isLast ? -kEighth : kPadOverlap)), timeOf(bar, 0),
              0.06, pan);
    const Signal string = pluck(hertz(note));
    track.add(string, timeOf(bar, 2) + lag, 0.13, -0.45);
    if (!isLast) track.add(string, timeOf(bar, 5) + lag, 0.1, -0.45);
    lag += kStrumGap;
    pan = -pan;
  }
}

void playPercussion(Track& track, int bar) {
  const Signal shaker = rattle(6500, 0.012, 0.028);
  const Signal click = rattle(1900, kStrike / 2, 0.01);
  for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
    track.add(shaker, timeOf(bar, eighth), eighth % 2 ? 0.2 : 0.11, 0.5);
    if (eighth % 4 == 2) track.add(click, timeOf(bar, eighth), 0.6, -0.2);
  }
}

// The effects. All are in the music's key.

formats::Sound phrase(const char* notes, Signal (*instrument)(double), double gap, double length,
                      double peakDecibels) {
  Track track(kMono, length, Ending::Cut);
  double time = 0;
  for (const std::string& note : words(notes)) {
    track.add(instrument(hertz(note)), time, 1);
    time += gap;
  }
  track.reverberate(0.05);
  track.fadeOut(length / 2);
  return track.withPeak(peakDecibels);
}

// A hand drum: a skin whose pitch sinks as it slackens, its overtones, and the slap of the palm.
formats::Sound drum(const char* note, double decay, double slapFrequency) {
  constexpr double kLength = 0.45;       // a held direction strikes every half second
  constexpr double kPeakDecibels = -10;  // both drummers play it at once
  constexpr Partial kOvertones[] = {{1.59, 0.45, 0.05}, {2.14, 0.3, 0.035}, {2.92, 0.2, 0.02}};
  const double frequency = hertz(note);
  Track track(kMono, kLength, Ending::Cut);
  track.add(decayed(glide(1.5 * frequency, frequency, 0.012, kLength), decay), 0, 1);
  track.add(tone(frequency, kOvertones, kLength), 0, 1);
  track.add(rattle(slapFrequency, kStrike / 4, 0.012), 0, 1.5);
  track.fadeOut(kLength / 3);
  return track.withPeak(kPeakDecibels);
}

// The ambiences: moving air, a drone, and small sounds scattered over them. They keep to the five
// notes that suit every chord of the music, and to no beat, since a movie starts at any moment.

constexpr double kAmbienceRmsDecibels = -36;

Signal bubble(double frequency) {
  return faded(decayed(glide(frequency / 2, frequency, 0.02, 0.25), 0.05), 0.005, 0.05);
}

Signal chirp(double frequency) {
  return faded(glide(1.3 * frequency, frequency, 0.03, 0.12), 0.03, 0.08);
}

Signal blip(double frequency) {
  constexpr Partial kPartials[] = {{1, 1, 0.1}, {3, 0.15, 0.05}};
  return faded(tone(frequency, kPartials, 0.09), 0.005, 0.03);
}

Signal glow(double frequency) { return pad(frequency, 1.8); }

struct Scene {
  double airFrequency, airGain;
  const char* drone;
  Signal (*instrument)(double);
  const char* notes;
  double notesPerSecond;
};

constexpr Scene kScenes[] = {
    {900, 0.6, "F3 C4", chirp, "C7 D7 A6 F7 G6", 1.6},
    {250, 2, "C3 G3", bubble, "F5 C6 A5 D5 G5 D6", 2.6},
    {500, 0.5, "F3 A3 C4", bell, "A6 F6 C7 G6", 0.7},
    {150, 3.5, "D3 A3", glow, "D4 A4 F4", 0.4},
    {2400, 0.15, "A3 C4", pluck, "C5 F5 A5 G5 D5", 1.2},
    {1400, 0.15, "C4 G4", blip, "C6 C6 G6 C6 D6", 2.2},
    {350, 1, "F3 G4", marimba, "F4 C5 G4 D5", 0.9},
};

// Spreads 0, 1, 2 … over 0 to 1, evenly and yet with no pattern that an ear finds.
double scatter(int i) { return std::fmod(i * std::numbers::phi, 1); }

}  // namespace

formats::Sound music() {
  constexpr int kBarCount = std::ssize(kBars);
  Track track(kStereo, kBarCount * kBarLength, Ending::Cut);
  for (int bar = 0; bar < kBarCount; ++bar) {
    const bool isLast = bar == kBarCount - 1;
    playLine(track, bar, kBars[bar].melody, marimba, 0.6, 0.15);
    playLine(track, bar, kBars[bar].bassLine, bass, 0.42, 0);
    playLine(track, bar, kBars[bar].bells, bell, 0.2, -0.35);
    playChord(track, bar, isLast);
    if (!isLast) playPercussion(track, bar);
  }
  track.reverberate(0.07);
  track.fadeOut(2 * kEighth);
  return track.withPeak(kMusicPeakDecibels);
}

std::vector<formats::Sound> effects() {
  return {
      phrase("C5 F4", pluck, 0.09, 0.4, -9),
      phrase("F5 C6", marimba, 0.08, 0.55, -8),
      drum("F3", 0.1, 1300),
      phrase("F4 C5 F5 A5 C6 F6", bell, 0.065, 1.3, -7),
      drum("C4", 0.07, 2200),
  };
}

formats::Sound ambience(int content, double seconds) {
  const Scene& scene = kScenes[content % std::ssize(kScenes)];
  Track track(kStereo, seconds, Ending::Wrap);

  // Each swell rises as the one before it falls, the first under the last.
  constexpr int kSwells = 3;
  const double step = seconds / kSwells;
  for (int i = 0; i < kSwells; ++i) {
    const double pan = 0.4 * (i - 1);
    const Signal air = noise(scene.airFrequency * (1 + 0.2 * i), 1.5, 2 * step);
    track.add(faded(air, step, step), i * step, scene.airGain, pan);
    for (const std::string& note : words(scene.drone)) {
      track.add(pad(hertz(note), 1.4 * step), i * step, 0.1, -pan);
    }
  }

  const std::vector<std::string> notes = words(scene.notes);
  const int count = std::max(1, int(std::lround(seconds * scene.notesPerSecond)));
  for (int i = 0; i < count; ++i) {
    track.add(scene.instrument(hertz(notes[i % notes.size()])), (i + scatter(i)) * seconds / count,
              0.3 + 0.25 * scatter(3 * i), 1.4 * scatter(2 * i + 1) - 0.7);
  }
  return track.withRms(kAmbienceRmsDecibels);
}

}  // namespace sample
