// A castle in the rain, and the dragon that circles it.
#include <cmath>

#include "art/motifs.h"
#include "art/scenes.h"

namespace sample {
namespace {

constexpr Point kMoon = {290, 235};

void castle(Canvas& canvas, double time) {
  // x, y, width and height. Every tower ends at 86, as do the wall and the gate, so a change of y
  // needs one of the height. The middle tower comes last and stands in front.
  constexpr Box kTowers[] = {{-74, -4, 32, 90}, {42, -20, 32, 106}, {-22, -42, 44, 128}};
  const Colour stone = darker(kViolet, 0.35);
  // Adds seven merlons to the path without painting them. The wall below joins that path, and one
  // outline goes round them all.
  for (double x = -44; x < 44; x += 14) canvas.box({x, 24, 8, 10});
  canvas.box({-60, 32, 120, 54}).inked(darker(stone, 0.4));
  for (const Box& tower : kTowers) {
    const Point peak = tower.at(0.5, 0) + Point{0, -42};
    canvas.box(tower).inked(stone);
    canvas.line({peak, peak + Point{0, -14}}).stroke(kInk, 2);
    canvas
        .polygon({peak + Point{0, -15}, peak + Point{-20, -10 + 3 * wave(8 * time + tower.x / 50)},
                  peak + Point{0, -6}})
        .fill(kGold);
    // Painted after the pole, to cover its foot. The eaves stand out by a fifth of the tower's
    // width.
    canvas.polygon({tower.at(-0.2, 0), peak, tower.at(1.2, 0)}).inked(darker(kCoral, 0.15));
    canvas.box({peak.x - 4, tower.y + 14, 8, 16}, 4).fill(kGold);
  }
  canvas.box({-11, 54, 22, 32}, 9).fill(kGold);
}

void dragon(Canvas& canvas, double time) {
  const double beat = wave(4 * time + 0.25);
  // Draws in the dragon's coordinates from the shoulder `x`. It is called once before the body for
  // the far wing and once after it for the near one. `beat` lifts the tip further than the wrist,
  // which bends the wing.
  const auto wing = [&](double x, Colour colour) {
    const Point wrist = {x + 6, -46 * beat - 14}, tip = {x - 58, -70 * beat - 20};
    canvas.polygon({{x + 16, 0}, wrist, tip, tip * 0.6, {x - 46, -24 * beat - 6}, {x - 20, 2}})
        .fill(colour);
  };
  wing(16, darker(kViolet, 0.75));
  const Point tail = {-118, 8 + 12 * wave(4 * time + 0.3)}, snout = {96, -14};
  canvas
      .blob({tail,
             tail,
             {-64, 14},
             {-20, -14},
             {34, -4},
             {50, -36},
             {74, -30},
             snout,
             snout,
             {62, -12},
             {44, 22},
             {-14, 20},
             {-66, 28}})
      .fill(kInk);
  star(canvas, tail, 12, 3).polygon({{54, -26}, {40, -48}, {68, -30}}).fill(kInk);
  canvas.circle({69, -23}, 2.6).fill(kCoral);
  wing(0, kInk);
}

void paint(Canvas& canvas, double time) {
  // One slow swell a loop, since a flickering picture can harm.
  const double flash = std::pow(0.5 + 0.5 * wave(time + 0.25), 14);
  sky(canvas, {kInk, darker(kViolet, 0.5 - 0.15 * flash), darker(kCoral, 0.4), kIndigo});
  glow(canvas, kMoon, 190, kCoral.faded(0.55));
  canvas.circle(kMoon, 92).fill(lighter(kCoral, 0.15));
  canvas.polygon({{520, 30}, {484, 170}, {512, 166}, {478, 310}, {546, 140}, {516, 144}, {552, 30}})
      .fill(lighter(kGold, 0.5).faded(flash));
  for (int i = 0; i < 11; ++i) {
    // The circles are gathered into one path and filled once, so the clouds show no seams where
    // they overlap.
    canvas.circle({i * 64 + 8 * wave(time + noise(i, 1)), 20 * noise(i, 2)}, 46 + 20 * noise(i, 3));
  }
  canvas.fill(darker(kViolet, 0.8));
  {
    // polar takes `time` as a share of a circle, so the dragon makes one round and is back in its
    // place as the loop closes.
    const auto gliding = canvas.place(kMoon + Point{-22, -4} + polar(14, time), 0.95);
    dragon(canvas, time);
  }
  hills(canvas, 385, 26, 290, 0.3, darker(kViolet, 0.75));
  {
    const auto onCrag = canvas.place({378, 358}, 0.95);
    castle(canvas, time);
    // In the castle's coordinates. Its top at 82 covers the castle's lowest edge at 86. It spreads
    // to 190 from the centre, too wide for the mascot, and so is drawn here.
    canvas.polygon({{-190, 150}, {-122, 110}, {-96, 82}, {94, 82}, {112, 116}, {180, 150}})
        .fill(kInk);
  }
  hills(canvas, 452, 7, 160, 2 * time, kInk);
  // The rain falls five times a loop, which relies on particles repeating for times above 1. A
  // streak of -7, 24 has the slope of the travel -70, 240; change both together.
  for (const Particle& drop : particles(70, {0, -80, 720, 480}, {-70, 240}, 5 * time)) {
    canvas.line({drop.position, drop.position + Point{-7, 24}})
        .stroke(kCream.faded(0.25 * drop.opacity), 1.6);
  }
}

}  // namespace

const Scene kStormScene = {paint, castle};

}  // namespace sample
