// A small submarine among jellyfish.
#include <cmath>

#include "art/motifs.h"
#include "art/scenes.h"

namespace sample {
namespace {

void submarine(Canvas& canvas, double time) {
  // The swing of 11 must stay below 18, or the radius would pass through zero. Ten whole beats a
  // loop let the ends meet.
  canvas.ellipse({-90, 10}, 6, 18 + 11 * wave(10 * time)).inked(kCream, 3);
  canvas.polygon({{-50, 10}, {-82, -16}, {-82, 36}}).inked(kGold, 3);
  // The same line twice: the cream one, 8 wide, leaves (14 - 8) / 2 = 3 of the dark one showing at
  // either side.
  canvas.line({{4, -50}, {4, -74}, {22, -74}}).stroke(kInk, 14);
  canvas.line({{4, -50}, {4, -74}, {22, -74}}).stroke(kCream, 8);
  canvas.box({-22, -56, 52, 34}, 10).inked(kGold, 3);
  // The shades run from the top of the hull to its bottom, 10 - 48 = -38 to 10 + 48 = 58, and have
  // to move with the ellipse.
  canvas.ellipse({6, 10}, 80, 48)
      .inked(Paint::vertical(-38, 58, {lighter(kCoral, 0.25), kCoral, darker(kCoral, 0.35)}), 3);
  for (const double x : {-44, -14}) canvas.circle({x, 10}, 8).inked(lighter(kGold, 0.3), 3);
  // Nib is at the helm.
  canvas.circle({38, 8}, 28).inked(kCream, 3);
  // This clip holds until the function returns, so whatever lies outside the window has to be
  // drawn before it. The background is 1 wider than the clip and leaves no gap at the rim.
  const auto window = canvas.circle({38, 8}, 22).clip();
  canvas.circle({38, 8}, 23).fill(darker(kTeal, 0.55));
  canvas.circle({24, 1}, 7).circle({50, 1}, 7).circle({37, 16}, 16).fill(kGold);
  canvas.circle({33, 12}, 2.4).circle({45, 12}, 2.4).fill(kInk);
  canvas.ellipse({39, 18}, 3, 2.2).fill(kCoral);
}

void jellyfish(Canvas& canvas, double phase, Colour colour) {
  glow(canvas, {0, 0}, 80, colour.faded(0.3));
  for (int arm = -2; arm <= 2; ++arm) {
    std::vector<Point> trail;
    for (double joint = 0; joint < 6; ++joint) {
      // The sway grows with `joint`, from 0 under the body to 9 at the tip, and lags by a fifth of
      // a period per joint, so a bend travels down the arm. `joint` is a double and 7.0 is written
      // so because whole-number division would drop both offsets.
      trail.push_back(
          {arm * 10 + 1.8 * joint * wave(phase - joint / 5 + arm / 7.0), 6 + joint * 13});
    }
    canvas.curve(trail).stroke(colour.faded(0.6), 3);
  }
  // Wider as it gets flatter: 1.1 by 0.9 and back. The arms are already drawn and don't stretch.
  const auto pulsing = canvas.stretch(1 + 0.1 * wave(phase), 1 - 0.1 * wave(phase));
  canvas.blob({{-40, 14}, {-32, -36}, {32, -36}, {40, 14}, {0, 6}}).fill(colour);
  canvas.circle({-10, -8}, 2.8).circle({10, -8}, 2.8).fill(kInk);
  canvas.arc({0, -6}, 5, 0.1, 0.4).stroke(kInk, 2);
}

void kelp(Canvas& canvas, int index, double time) {
  // Kelp grows with the distance from the middle: `reach` is 9 there and 24 at 300 to the side,
  // which keeps the view of the submarine open.
  const double root = 20 + 43 * index, reach = 9 + 0.05 * std::abs(root - kScreenWidth / 2.0);
  std::vector<Point> stem;
  for (double joint = 0; joint < 7; ++joint) {
    stem.push_back({root + 0.11 * reach * joint * wave(time - joint / 4 + noise(index, 1)),
                    440 - joint * reach * (0.6 + noise(index, 2) / 2)});
  }
  canvas.curve(stem).stroke(darker(kTeal, 0.68), 9);
}

void paint(Canvas& canvas, double time) {
  struct Jelly {
    Point home;
    double scale;
    Colour colour;
  };
  constexpr Jelly kJellies[] = {{{150, 262}, 0.9, lighter(kViolet, 0.3)},
                                {{505, 250}, 1.0, lighter(kViolet, 0.15)},
                                {{580, 320}, 0.55, kTeal},
                                {{62, 320}, 0.5, lighter(kCoral, 0.2)}};

  sky(canvas, {darker(kTeal, 0.74), darker(kTeal, 0.82), darker(kTeal, 0.9), kIndigo});
  rays(canvas, {380, -170}, 22, 0.004 * wave(time))
      .fill(Paint::vertical(0, 420, {kTeal.faded(0.1), kTeal.faded(0)}));
  hills(canvas, 395, 14, 400, 0.2, darker(kTeal, 0.84));
  for (int i = 0; i < 15; ++i) kelp(canvas, i, time);
  // Painted after the kelp to bury its roots, which stand at 440.
  hills(canvas, 420, 6, 300, 0.6, kInk);
  bubbles(canvas, {40, 310, 560, 110}, 16, time, kTeal.faded(0.5));
  for (const auto& [home, scale, colour] : kJellies) {
    const auto floating = canvas.place(home + Point{0, 9 * wave(time + home.x / 170)}, scale);
    jellyfish(canvas, 2 * time + home.x / 170, colour);
  }
  const auto diving = canvas.place({322, 310 + 8 * wave(time)}, 1.2, 0.008 * wave(time + 0.25));
  // The beam starts at 80, inside the hull's end at 86, so the submarine must be painted over it.
  // Drawn under `diving`, it bobs and tilts along. It reaches far beyond kMascotRadius and
  // therefore isn't part of submarine.
  canvas.polygon({{80, 4}, {260, -20}, {260, 84}, {80, 20}})
      .fill(Paint::linear({80, 0}, {260, 0}, {kGold.faded(0.4), kGold.faded(0)}));
  submarine(canvas, time);
}

}  // namespace

const Scene kDeepSeaScene = {paint, submarine};

}  // namespace sample
