/*
 * Supplies the shapes, backgrounds and lettering that the pictures share. Movement comes from the
 * `time` or `shift` passed in and scatter from noise(), so the same arguments give the same
 * picture and no state is kept between frames. star() and rays() only add to the path and leave
 * the painting to the caller; the others that draw also paint.
 */
#include "art/motifs.h"

#include <cmath>

namespace sample {

// A sine over turns: 0 at phase 0, 1 at 0.25, and repeating after 1.
double wave(double phase) { return polar(1, phase).y; }

// Hashes its arguments to a value from 0 up to, but not including, 1. Unsigned arithmetic lets the
// products wrap.
double noise(int index, int seed) {
  uint32_t bits = uint32_t(index + 1) * 0x9E3779B1u + uint32_t(seed) * 0x7F4A7C15u;
  for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  return (bits >> 16) / 65536.0;
}

std::vector<Particle> particles(int count, Box area, Point travel, double time) {
  std::vector<Particle> result;
  for (int i = 0; i < count; ++i) {
    // Lives are evenly staggered: at time 0.5, four particles are at 0.5, 0.75, 0 and 0.25.
    // Opacity is 0 at both ends of a life, which hides the jump back to the birthplace, and times
    // 0 and 1 match.
    const double life = std::fmod(time + double(i) / count, 1);
    const double size = 0.5 + noise(i, count + 2) / 2;
    const Point birth = area.at(noise(i, count), noise(i, count + 1));
    result.push_back({i, birth + travel * (life * size), wave(life / 2), size});
  }
  return result;
}

Canvas& star(Canvas& canvas, Point centre, double radius, int points, double waist) {
  std::vector<Point> corners;
  corners.reserve(size_t{2} * points);
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and waists alternate, starting with a tip straight up; five points are 0.1 turn from
    // corner to corner.
    corners.push_back(centre + polar(i % 2 ? radius * waist : radius, 0.5 * i / points - 0.25));
  }
  return canvas.polygon(corners);
}

Canvas& rays(Canvas& canvas, Point centre, int count, double angle) {
  for (int i = 0; i < count; ++i) {
    // Each ray fills the first half of its share of the turn, leaving an equal gap.
    canvas.polygon({centre, centre + polar(kScreenWidth, angle + double(i) / count),
                    centre + polar(kScreenWidth, angle + (i + 0.5) / count)});
  }
  return canvas;
}

void sky(Canvas& canvas, const std::vector<Colour>& colours) {
  canvas.box(kScreen).fill(Paint::vertical(0, kScreenHeight, colours));
}

void stars(Canvas& canvas, Box area, int count, double time, Point travel) {
  constexpr int kPlainPerSparkle = 6;
  for (const auto& [index, position, opacity, size] : particles(count, area, travel, time)) {
    if (index % kPlainPerSparkle) {
      canvas.circle(position, 1.7 * size).fill(kCream.faded(0.55 * opacity));
    } else {
      star(canvas, position, 7 * size, 4, 0.28).fill(kGold.faded(0.7 * opacity));
    }
  }
}

void glow(Canvas& canvas, Point centre, double radius, Colour colour) {
  canvas.circle(centre, radius)
      .fill(Paint::radial(centre, radius,
                          {colour, colour.faded(0.5), colour.faded(0.15), colour.faded(0)}));
}

void bubbles(Canvas& canvas, Box area, int count, double time, Colour colour) {
  for (const auto& [index, position, opacity, size] : particles(count, area, {0, -190}, time)) {
    // Two whole sways per unit of time keep the loop closed, and the size sets each bubble's
    // phase.
    const Point centre = position + Point{6 * wave(2 * time + size * 9), 0};
    const double radius = 13 * size * size;
    canvas.circle(centre, radius).stroke(colour.faded(opacity), 2);
    canvas.arc(centre, radius * 0.55, 0.55, 0.72).stroke(colour.faded(opacity), 1.5);
  }
}

void hills(Canvas& canvas, double level, double height, double length, double shift,
           Colour colour) {
  constexpr int kStep = 8;
  // The outline starts along the bottom edge, then follows the crest from left to right. The step
  // divides the screen width, so the crest reaches the right edge.
  std::vector<Point> outline = {kScreen.at(1, 1), kScreen.at(0, 1)};
  for (double x = 0; x <= kScreenWidth; x += kStep) {
    const double phase = x / length + shift;
    outline.push_back({x, level + height * (wave(phase) + 0.4 * wave(2 * phase + 0.2))});
  }
  canvas.polygon(outline).fill(colour);
}

void garland(Canvas& canvas, Point from, Point to, double sag, int count,
             const std::function<void(int index, Point at)>& hang) {
  // A quadratic curve goes half-way to its control point, so 2 * sag there makes the string hang
  // by `sag` in the middle.
  canvas.curve({from, (from + to) * 0.5 + Point{0, 2 * sag}, to}).stroke(darker(kCream, 0.6), 1.5);
  for (int i = 0; i < count; ++i) {
    const double along = (i + 0.5) / count;
    // The same curve as the string, so things hang exactly on it: a quarter of the way along, it
    // is 0.75 * sag down.
    hang(i, from * (1 - along) + to * along + Point{0, 4 * sag * along * (1 - along)});
  }
}

void bulb(Canvas& canvas, Point centre, double radius, Colour colour) {
  glow(canvas, centre, radius * 3.5, colour.faded(0.7));
  canvas.circle(centre, radius).fill(lighter(colour, 0.45));
}

void headline(Canvas& canvas, Point anchor, const std::string& text, Type type, Colour colour) {
  const double rim = type.size / 12;
  // A dark copy, lower by one rim, shows beneath the lettering as its shadow.
  canvas.text(anchor + Point{0, rim}, text, type).inked(kInk, rim);
  canvas.text(anchor, text, type)
      .inked(Paint::vertical(anchor.y - type.size * 0.7, anchor.y,
                             {lighter(colour, 0.85), lighter(colour, 0.2), colour}),
             rim);
}

}  // namespace sample
