// A big wheel between two tents, under fireworks.
#include <cmath>

#include "art/motifs.h"
#include "art/scenes.h"

namespace sample {
namespace {

void wheel(Canvas& canvas, double time) {
  // kCabins must be a multiple of kCabinColours. The wheel turns by 3 / 12 of a circle in a loop:
  // cabin 0 ends where cabin 3 began, and cabin 9 where cabin 0 did, both pairs in one colour.
  constexpr int kCabins = 12, kCabinColours = 3;
  constexpr double kRadius = 74;
  constexpr Point kHub = {0, -10};
  const Colour steel = lighter(kViolet, 0.5);
  canvas.circle(kHub, kRadius).circle(kHub, kRadius * 0.6).stroke(steel, 2.5);
  for (int i = 0; i < kCabins; ++i) {
    const Point pivot = kHub + polar(kRadius, (i + kCabinColours * time) / kCabins);
    // A cabin ends the loop where the next one of its colour began it.
    const Colour colour = festive(i % kCabinColours);
    canvas.line({kHub, pivot}).stroke(steel, 1.5);
    // Only the pivot goes round. The cabin is set from it in unturned coordinates, and so hangs
    // upright.
    canvas.box({pivot.x - 9, pivot.y, 18, 17}, 6).inked(colour, 1.5);
    canvas.box({pivot.x - 6, pivot.y + 4, 12, 5}, 2).fill(kIndigo);
  }
  canvas.line({{-38, 96}, kHub, {38, 96}}).stroke(kCream, 5);
  star(canvas, kHub, 15).inked(kGold);
}

void tent(Canvas& canvas, Colour colour) {
  constexpr Point kPeak = {0, -112};
  constexpr int kStripes = 7;
  constexpr double kStripe = 20;
  // Seven stripes of 20 run from -70 to 70. The even ones take the tent's colour, so it is at both
  // edges.
  for (int i = 0; i < kStripes; ++i) {
    const double x = (i - kStripes / 2.0) * kStripe;
    const Colour cloth = darker(i % 2 ? kCream : colour, 0.25);
    canvas.box({x * 0.9, -56, kStripe * 0.9, 70}).fill(darker(cloth, 0.35));
    canvas.polygon({kPeak, {x + kStripe, -56}, {x, -56}})
        .circle({x + kStripe / 2, -56}, kStripe / 2)
        .fill(cloth);
  }
  canvas.polygon({{0, -42}, {18, 14}, {-18, 14}}).fill(kGold);
  canvas.polygon({kPeak, kPeak + Point{0, -20}, kPeak + Point{20, -13}}).fill(kGold);
}

void firework(Canvas& canvas, Point centre, double age, Colour colour) {
  constexpr int kSparks = 16;
  // Fast at first, then slowing: at half its age the burst has already reached 80 * (1 - 0.125) =
  // 70.
  const double radius = 80 * (1 - std::pow(1 - age, 3));
  const Point sunk = centre + Point{0, 24 * age * age};
  for (int i = 0; i < kSparks; ++i) {
    const Point spark = polar(i % 2 ? radius : radius * 0.75, double(i) / kSparks);
    // The tail shrinks from 45% of the spark's way to 5%. The lines only collect here and are
    // stroked together below, with an opacity that is 0 at age 1, where the burst starts anew.
    canvas.line({sunk + spark * (0.55 + 0.4 * age), sunk + spark});
  }
  canvas.stroke(colour.faded(0.6 * (1 - age)), 3.5);
}

void paint(Canvas& canvas, double time) {
  constexpr Point kBursts[] = {{170, 150}, {480, 130}, {300, 80}, {560, 220}, {80, 230}};
  sky(canvas, {kInk, kIndigo, darker(kViolet, 0.45), darker(kCoral, 0.3)});
  stars(canvas, {0, 0, kScreenWidth, 320}, 44, time);
  for (int i = 0; const Point centre : kBursts) {
    // Two bursts a loop at each place, a fifth of a burst apart, so the sky is never without one.
    firework(canvas, centre, std::fmod(2 * time + 0.2 * i + 0.3, 1), festive(i));
    ++i;
  }
  hills(canvas, 385, 12, 420, 0.1, darker(kViolet, 0.7));
  for (const double side : {-1, 1}) {
    const auto pitched = canvas.place({320 + 188 * side, 410}, 0.9);
    tent(canvas, side < 0 ? kCoral : kTeal);
  }
  {
    const auto standing = canvas.place({320, 308}, 1.25);
    wheel(canvas, time);
  }
  // Last, since it hides the feet of the tents at 410 + 14 * 0.9 = 422.6 and of the wheel at 308 +
  // 96 * 1.25 = 428.
  hills(canvas, 420, 2, 500, 0, kInk);
}

}  // namespace

const Scene kFairScene = {paint, wheel};

}  // namespace sample
