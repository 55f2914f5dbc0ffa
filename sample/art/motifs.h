// What many of the disc's pictures have in common. `time` runs from 0 to 1 through a loop, and
// whatever takes it looks the same at both ends.
#pragma once

#include <functional>

#include "art/canvas.h"

namespace sample {

// From -1 to 1, with a period of 1.
double wave(double phase);

// From 0 to 1; always the same for the same arguments.
double noise(int index, int seed);

struct Particle {
  int index;
  Point position;
  double opacity;  // rises from 0 and falls again during its life
  double size;     // from 0.5 to 1
};

// Particles that appear in `area` one after another, move by `travel` and fade, once a loop.
std::vector<Particle> particles(int count, Box area, Point travel, double time);

// These two add to the path.
Canvas& star(Canvas& canvas, Point centre, double radius, int points = 5, double waist = 0.48);
Canvas& rays(Canvas& canvas, Point centre, int count, double angle);

// Fills the screen from the top down.
void sky(Canvas& canvas, const std::vector<Colour>& colours);
void stars(Canvas& canvas, Box area, int count, double time, Point travel = {0, 0});
void glow(Canvas& canvas, Point centre, double radius, Colour colour);
void bubbles(Canvas& canvas, Box area, int count, double time, Colour colour);

// Rolling ground around the height `level`, down to the screen's edge. It repeats when `shift`
// has grown by 1.
void hills(Canvas& canvas, double level, double height, double length, double shift, Colour colour);

// Calls `hang` at `count` places along a cord that dips by `sag`.
void garland(Canvas& canvas, Point from, Point to, double sag, int count,
             const std::function<void(int index, Point at)>& hang);
void bulb(Canvas& canvas, Point centre, double radius, Colour colour);

// Display lettering, with a rim and a shadow.
void headline(Canvas& canvas, Point anchor, const std::string& text, Type type, Colour colour);

}  // namespace sample
