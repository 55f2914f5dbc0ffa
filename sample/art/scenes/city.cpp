// A radio mast that broadcasts over a town at night.
#include <cmath>

#include "art/motifs.h"
#include "art/scenes.h"

namespace sample {
namespace {

// In the mast's own coordinates. paint scales it by kMastScale to centre the rings, which puts
// them at 268 - 62 * 1.4 = 181.2 down the screen, right on the bulb.
constexpr Point kBeacon = {0, -62};

void mast(Canvas& canvas, double time) {
  canvas.bothSides([&](int) {
    canvas.line({{3, -54}, {-11, -14}, {21, 26}, {-32, 66}, {32, 66}}).stroke(kCream, 3.5);
    canvas.curve({{2, -58}, {14, 20}, {42, 98}}).stroke(kCoral, 7);
    canvas.arc(kBeacon, 26, -0.1, 0.1).arc(kBeacon, 42, -0.1, 0.1).stroke(kGold, 5);
  });
  bulb(canvas, kBeacon, 11 + wave(3 * time), kGold);
}

// A row of houses in which a window now and then changes its mind.
void houses(Canvas& canvas, int row, double level, Colour colour, double time) {
  constexpr int kHouses = 11, kWidth = 60, kWindowPitch = 17;
  for (int i = 0; i < kHouses; ++i) {
    const Box house = {i * kWidth - 20.0 * row, level - 64 * noise(i, row), kWidth - 3, 220};
    // Houses 0, 3, 6 and 9 get a gable, 0.1 * 220 = 22 high. For the others the polygon is flat
    // and adds nothing.
    canvas.box(house).polygon({house.at(0, 0), house.at(0.5, i % 3 ? 0 : -0.1), house.at(1, 0)});
    canvas.fill(colour);
    for (int window = 0; window < 15; ++window) {
      // The wave moves the value by at most 0.12 around the threshold of 0.62 below. So only
      // windows whose base lies between 0.5 and 0.74 switch during a loop.
      const double lit = noise(window, i + kHouses * row) + 0.12 * wave(time + noise(window, i));
      const int across = window % 3, down = window / 3;
      canvas.box({house.x + 8 + across * kWindowPitch, house.y + 12 + down * kWindowPitch, 7, 9})
          .fill(kGold.faded(lit > 0.62 ? 0.45 + 0.4 * row : 0.06));
    }
  }
}

void paint(Canvas& canvas, double time) {
  constexpr Point kMast = {320, 268};
  constexpr double kMastScale = 1.4;
  constexpr int kRings = 5;
  sky(canvas, {kInk, darker(kViolet, 0.7), darker(kTeal, 0.5), darker(kTeal, 0.1)});
  stars(canvas, {0, 0, kScreenWidth, 280}, 60, time);
  for (int ring = 0; ring < kRings; ++ring) {
    const double age = std::fmod(time + double(ring) / kRings, 1);
    // The factor 1 - age brings a ring to nothing at radius 320, just before fmod sends it back to
    // 60.
    canvas.circle(kMast + kBeacon * kMastScale, 60 + 260 * age)
        .stroke(kTeal.faded(0.8 * wave(age / 2) * (1 - age)), 6);
  }
  houses(canvas, 0, 362, darker(kViolet, 0.62), time);
  {
    // The placing lasts as long as `standing`. The braces end it, so the front houses are set in
    // screen coordinates again.
    const auto standing = canvas.place(kMast, kMastScale);
    mast(canvas, time);
  }
  houses(canvas, 1, 424, kInk, time);
}

}  // namespace

const Scene kCityScene = {paint, mast};

}  // namespace sample
