// A bottle of plum soda that dances between two plums.
#include <cmath>

#include "art/motifs.h"
#include "art/scenes.h"

namespace sample {
namespace {

void bottle(Canvas& canvas, double time) {
  // The outline serves to paint the glass and to clip the drink, which keeps the two in line.
  const std::vector<Point> glass = {{-13, -88}, {-13, -88}, {13, -88},  {13, -88},
                                    {13, -48},  {42, -24},  {42, 60},   {42, 94},
                                    {-42, 94},  {-42, 60},  {-42, -24}, {-13, -48}};
  canvas.blob(glass).inked(lighter(kTeal, 0.45), 3);
  {
    const auto inside = canvas.blob(glass).clip();
    // One side rises as the other sinks, so the level stays at -42 on average. The phase is that
    // of the sway in paint, and the drink answers the dance.
    const double slosh = 6 * wave(2 * time);
    // Wider and deeper than the glass, so that the clip alone decides where the drink ends.
    canvas.polygon({{-50, slosh - 42}, {50, -slosh - 42}, {50, 99}, {-50, 99}})
        .fill(Paint::vertical(-42, 94, {kCoral, kViolet}));
    canvas.box({-50, 6, 100, 50}).inked(kCream);
  }
  canvas.curve({{-12, -40}, {-31, -22}, {-32, -4}}).stroke(kCream.faded(0.7), 4);
  canvas.text({0, 38}, "Plumzo", {.size = 21, .face = Face::Slanted, .maxWidth = 74})
      .fill(darker(kViolet, 0.2));
  // Outside the braces above, since the cap begins at -97, over the glass's top at -88, and the
  // clip would cut it off.
  canvas.box({-17, -97, 34, 12}, 4).inked(kGold, 3);
}

void plum(Canvas& canvas) {
  canvas.blob({{0, -32}, {0, -32}, {8, -58}, {34, -54}, {34, -54}, {24, -32}}).inked(kTeal, 3);
  canvas.ellipse({0, 0}, 38, 36)
      .inked(Paint::radial({-12, -14}, 56, {lighter(kViolet, 0.4), kViolet}), 3);
  canvas.circle({-12, -2}, 3.5).circle({12, -2}, 3.5).fill(kInk);
  canvas.circle({-22, 9}, 5).circle({22, 9}, 5).fill(kCoral);
  canvas.arc({0, 6}, 8, 0.05, 0.45).stroke(kInk, 3);
}

void paint(Canvas& canvas, double time) {
  constexpr Point kCentre = {320, 312};
  constexpr int kRays = 14;
  constexpr Colour kPlum = darker(kViolet.towards(kCoral, 0.35), 0.25);
  sky(canvas, {kIndigo, darker(kPlum, 0.55), kPlum.towards(kCoral, 0.35), kCoral});
  // In a loop the rays turn by just one gap, 1 / 14 of a circle, after which the picture is the
  // same.
  rays(canvas, kCentre, kRays, time / kRays).fill(kCoral.faded(0.1));
  glow(canvas, kCentre, 170, kGold.faded(0.6));
  bubbles(canvas, {30, 300, 580, 150}, 30, time, kGold.faded(0.5));
  hills(canvas, 420, 4, 210, time, kInk);
  for (const double side : {-1, 1}) {
    // `side` is a double, so the phases are -0.125 and 0.125, a quarter of a period apart, and the
    // plums don't hop in step. abs turns the falls of the wave into further hops.
    const double hop = std::abs(wave(2 * time + side / 8));
    // The plums lean in opposite directions, by up to 1 / 30 of a circle or 12 degrees.
    const auto hopping = canvas.place({kCentre.x + 118 * side, 380 - 46 * hop}, 1, side * hop / 30);
    plum(canvas);
  }
  const auto dancing = canvas.place(kCentre, 1.12, 0.025 * wave(2 * time));
  bottle(canvas, time);
}

}  // namespace

const Scene kSodaScene = {paint, bottle};

}  // namespace sample
