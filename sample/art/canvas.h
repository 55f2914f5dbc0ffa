// A picture being drawn, with y pointing down and angles in turns, clockwise. Shapes add to the
// path and a paint call uses it up:  canvas.circle({0, 0}, 9).circle({20, 0}, 9).fill(kGold);
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "art/palette.h"
#include "formats/picture.h"

namespace sample {

constexpr int kScreenWidth = 640, kScreenHeight = 480;

struct Point {
  double x, y;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Box {
  double x, y, width, height;

  Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
  Point at(double across, double down) const { return {x + across * width, y + down * height}; }
  Point centre() const { return at(0.5, 0.5); }
};

constexpr Box kScreen = {0, 0, kScreenWidth, kScreenHeight};

// Angle 0 points right.
Point polar(double radius, double angle);

// A colour, or a gradient through evenly spaced colours.
class Paint {
 public:
  Paint(Colour colour);
  static Paint linear(Point from, Point to, const std::vector<Colour>& colours);
  static Paint vertical(double top, double bottom, const std::vector<Colour>& colours);
  static Paint radial(Point centre, double radius, const std::vector<Colour>& colours);

 private:
  friend class Canvas;
  Paint(cairo_pattern_t* pattern, const std::vector<Colour>& colours);

  std::shared_ptr<cairo_pattern_t> pattern_;
};

enum class Face { Bold, Slanted, Script };
enum class Align { Left, Centre };

struct Type {
  double size;
  Face face = Face::Bold;
  Align align = Align::Centre;
  double maxWidth = kScreenWidth;  // a longer text is set smaller
};

class Canvas {
 public:
  // Puts the transformation and the clip back when it ends.
  using Scope = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

  // Transparent at first.
  explicit Canvas(int width = kScreenWidth, int height = kScreenHeight);

  Box bounds() const;
  formats::Picture picture() const;

  [[nodiscard]] Scope place(Point origin, double scale = 1, double angle = 0);
  [[nodiscard]] Scope stretch(double across, double down);
  // Confines drawing to the path, which it uses up.
  [[nodiscard]] Scope clip();

  // Calls `draw` for the right half of a figure, and again mirrored; `side` is 1, then -1.
  void bothSides(auto draw) {
    for (const int side : {1, -1}) {
      const Scope mirror = stretch(side, 1);
      draw(side);
    }
  }

  Canvas& box(Box area, double cornerRadius = 0);
  Canvas& circle(Point centre, double radius);
  Canvas& ellipse(Point centre, double radiusX, double radiusY);
  Canvas& arc(Point centre, double radius, double from, double to);
  Canvas& line(const std::vector<Point>& points);
  Canvas& polygon(const std::vector<Point>& corners);
  // An open and a closed curve that round off their points. A point given twice stays sharp.
  Canvas& curve(const std::vector<Point>& points);
  Canvas& blob(const std::vector<Point>& points);
  // `anchor` is on the baseline.
  Canvas& text(Point anchor, const std::string& utf8, Type type);

  void fill(const Paint& paint);
  void stroke(const Paint& paint, double width);
  // Fills, with a rim of `width` outside the shape.
  void inked(const Paint& paint, double width = 2, Colour rim = kInk);

 private:
  Scope save();
  void bend(Point control, Point end);
  cairo_t* cairo() const { return cairo_.get(); }

  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo_;
};

}  // namespace sample
