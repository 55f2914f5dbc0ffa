// A mail rocket over the moon, losing letters.
#include <cmath>

#include "art/motifs.h"
#include "art/scenes.h"

namespace sample {
namespace {

void letter(Canvas& canvas, double opacity) {
  // The outline is faded too, or it would stay behind at full strength as the letter vanishes.
  canvas.box({-17, -12, 34, 24}, 3).inked(kCream.faded(opacity), 2, kInk.faded(opacity));
  canvas.line({{-15, -10}, {0, 3}, {15, -10}}).stroke(kViolet.faded(opacity), 2);
  canvas.circle({0, 3}, 3.5).fill(kCoral.faded(opacity));
}

void rocket(Canvas& canvas, double time) {
  const auto climbing = canvas.place({10, 0}, 1, -0.04 + 0.008 * wave(time));
  // Between 108 and 136 long. 12 and 19 are whole numbers, so the loop closes, and share no
  // factor, so the flicker doesn't repeat within it.
  const double flame = 122 + 9 * wave(12 * time) + 5 * wave(19 * time);
  canvas.blob({{-50, -26}, {-flame, 0}, {-flame, 0}, {-50, 26}}).fill(kCoral);
  canvas.blob({{-50, -17}, {22 - flame, 0}, {22 - flame, 0}, {-50, 17}}).fill(kGold);
  for (const double side : {1, -1}) {
    const Point tip = {-76, 58 * side};
    canvas.blob({{0, 20 * side}, {-28, 56 * side}, tip, tip, {-52, 16 * side}}).inked(kCoral, 3);
  }
  // Used twice, to paint the hull and to clip what is painted on it, so both follow one outline.
  const std::vector<Point> hull = {{90, 0},   {90, 0},    {48, 42},   {-24, 42},  {-62, 20},
                                   {-62, 20}, {-62, -20}, {-62, -20}, {-24, -42}, {48, -42}};
  canvas.blob(hull).inked(Paint::vertical(-42, 42, {kCream, kCream, lighter(kViolet, 0.55)}), 3);
  {
    const auto onHull = canvas.blob(hull).clip();
    // The circle reaches back to 112 - 60 = 52, and the clip trims it to a nose cone. The band
    // below is also higher than the hull and gets cut to it.
    canvas.circle({112, 0}, 60).inked(kCoral, 3);
    canvas.box({-48, -50, 12, 100}).fill(kTeal);
  }
  // Quillo looks out of the porthole.
  canvas.circle({10, 0}, 27).inked(kGold, 3);
  // In force until the function returns, so nothing outside the porthole can be drawn after this.
  const auto porthole = canvas.circle({10, 0}, 21).clip();
  canvas.circle({10, 0}, 22).fill(darker(kViolet, 0.5));
  star(canvas, {9, 10}, 25, 14, 0.8).fill(darker(kCoral, 0.15));
  canvas.ellipse({12, 9}, 14, 13).fill(kCream);
  canvas.circle({8, 5}, 2.4).circle({19, 5}, 2.4).fill(kInk);
  canvas.arc({13.5, 9}, 4.5, 0.08, 0.42).stroke(kInk, 1.8);
}

void ringedPlanet(Canvas& canvas) {
  const Colour ring = darker(kGold, 0.45);
  canvas.ellipse({0, 0}, 82, 17).stroke(ring, 7);
  canvas.circle({0, 0}, 46)
      .fill(Paint::linear({-30, -40}, {30, 46}, {darker(kCoral, 0.2), darker(kViolet, 0.45)}));
  // The ring is drawn whole, then the planet over it, and then the ring's lower half again, which
  // brings it in front. The box must hold the stroke as well: 82 + 3.5 to the sides and 17 + 3.5
  // down.
  const auto nearHalf = canvas.box({-90, 0, 180, 30}).clip();
  canvas.ellipse({0, 0}, 82, 17).stroke(ring, 7);
}

void paint(Canvas& canvas, double time) {
  sky(canvas, {kInk, kIndigo, darker(kViolet, 0.55), darker(kCoral, 0.5)});
  stars(canvas, {0, 0, 760, 400}, 90, time, {-150, 0});
  {
    const auto far = canvas.place({450, 120 + 4 * wave(time)}, 1, -0.05);
    ringedPlanet(canvas);
  }
  // Both shifts grow by whole numbers and so end the loop where they began. The nearer ground goes
  // by faster, which gives depth.
  hills(canvas, 404, 11, 230, time, darker(kViolet, 0.62));
  hills(canvas, 424, 7, 320, 2 * time, kInk);
  for (const Particle& lost : particles(5, {240, 280, 20, 60}, {-300, 40}, time)) {
    // The turn follows from the position and needs no state of its own: 300 to the left make 300 /
    // 500 = 0.6 of a circle.
    const auto tumbling = canvas.place(lost.position, 0.4 + lost.size / 2, lost.position.x / 500);
    letter(canvas, std::fmin(1, 2 * lost.opacity));
  }
  // After the letters, so that they come out from behind the rocket.
  const auto flying = canvas.place({326, 296 + 10 * wave(time + 0.25)}, 1.3);
  rocket(canvas, time);
}

}  // namespace

const Scene kRocketScene = {paint, rocket};

}  // namespace sample
