// Paper lanterns rising from a boat on a moonlit lake.
#include <cmath>

#include "art/motifs.h"
#include "art/scenes.h"

namespace sample {
namespace {

// Where the water begins. The ripples are counted down from here and follow kMoon's x, so the
// reflection stays under the moon.
constexpr double kShore = 335;
constexpr Point kMoon = {400, 235};

// `opacity` has to go into every colour, since a lantern is built of several layers that fade
// together.
void fadingLantern(Canvas& canvas, double opacity) {
  glow(canvas, {0, 10}, 125, kCoral.faded(0.5 * opacity));
  canvas
      .blob({{-66, -84}, {66, -84}, {60, 10}, {38, 66}, {38, 66}, {-38, 66}, {-38, 66}, {-60, 10}})
      .fill(Paint::vertical(-84, 66,
                            {kCoral.faded(opacity), kGold.faded(opacity), kCream.faded(opacity)}));
  canvas.bothSides([&](int) {
    canvas.curve({{10, -80}, {38, -40}, {15, 64}}).stroke(kCoral.faded(0.6 * opacity), 4);
  });
  canvas.ellipse({0, 66}, 38, 9).fill(darker(kCoral, 0.25).faded(opacity));
}

// The time is unused but belongs to the signature that Scene::mascot asks for. The scale brings
// the paper's upper corners, 107 from the centre, to 96 and so within kMascotRadius.
void lantern(Canvas& canvas, double) {
  const auto inside = canvas.place({0, 0}, 0.9);
  fadingLantern(canvas, 1);
}

void boat(Canvas& canvas, double time) {
  canvas.blob({{-98, -26}, {-98, -26}, {0, 6}, {98, -30}, {98, -30}, {62, 18}, {-62, 18}})
      .fill(kInk);
  canvas.blob({{-44, 6}, {-24, -62}, {-12, -62}, {8, 6}}).fill(kInk);
  canvas.circle({-18, -58}, 11).polygon({{-46, -60}, {-18, -80}, {10, -60}}).fill(kInk);
  canvas.curve({{-14, -28}, {30, -96}, {66, -100}}).line({{66, -100}, {66, -84}}).stroke(kInk, 3.5);
  // Placings add up: the lantern swings within the boat, which rocks within the screen. Its top
  // comes to about -88, just above the end of the cord at -84.
  const auto hanging = canvas.place({66, -70}, 0.24, 0.015 * wave(2 * time));
  lantern(canvas, time);
}

void paint(Canvas& canvas, double time) {
  sky(canvas, {kIndigo, darker(kViolet, 0.5), darker(kCoral, 0.25), kCoral});
  stars(canvas, {0, 0, kScreenWidth, 220}, 50, time);
  glow(canvas, kMoon, 140, kGold.faded(0.45));
  canvas.circle(kMoon, 58).fill(lighter(kGold, 0.7));
  hills(canvas, 290, 24, 520, 0.38, darker(kViolet, 0.45));
  hills(canvas, 320, 10, 330, 0.1, darker(kViolet, 0.72));
  // After the hills, which reach down to the screen's edge and would otherwise cover the lake.
  canvas.box({0, kShore, kScreenWidth, kScreenHeight - kShore})
      .fill(Paint::vertical(kShore, kScreenHeight,
                            {darker(kCoral, 0.3), darker(kViolet, 0.4), kIndigo}));
  for (int row = 0; row < 11; ++row) {
    const Point ripple = {kMoon.x + 12 * wave(time + noise(row, 1)), kShore + 8 + row * 12};
    // Rows get narrower and fainter downwards, from 46 to 26 and from 0.8 to 0.2. Even the last,
    // at 26 - 12 = 14, keeps a positive radius.
    canvas.ellipse(ripple, 46 - 2 * row + 12 * wave(2 * time + noise(row, 2)), 2.2)
        .fill(lighter(kGold, 0.4).faded(0.8 - 0.06 * row));
  }
  for (const Particle& light : particles(22, {50, 80, 520, 230}, {16, -70}, time)) {
    // Squaring the size makes small lanterns more common: 0.5 gives a scale of 0.105 and 1 gives
    // 0.33.
    const auto rising = canvas.place(light.position, 0.3 * light.size * light.size + 0.03);
    fadingLantern(canvas, std::fmin(1, 1.8 * light.opacity));
  }
  const auto rocking = canvas.place({265, 392 + 3 * wave(time)}, 1.1, 0.006 * wave(time + 0.2));
  boat(canvas, time);
}

}  // namespace

const Scene kLakeScene = {paint, lantern};

}  // namespace sample
