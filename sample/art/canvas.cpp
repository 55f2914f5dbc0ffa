/*
 * Draws through Cairo in two phases: shape calls append to the context's current path and return
 * the canvas for chaining, then a paint call or clip() uses up what has gathered. Transformations
 * and clips last as long as the Scope they return, so nested scopes have to end in reverse order.
 * Points are transformed as they join the path, while gradients and line widths follow the
 * transformation in force when painting.
 */
#include "art/canvas.h"

#include <cmath>
#include <numbers>

namespace sample {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

Point midway(Point a, Point b) { return (a + b) * 0.5; }

// Cairo's pixels are premultiplied.
formats::Color straightColor(uint32_t argb) {
  const uint8_t alpha = argb >> 24;
  const auto channel = [=](int shift) -> uint8_t {
    const uint8_t value = argb >> shift;
    // Premultiplied 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 has to skip the
    // division.
    return alpha == 0 || alpha == 255 ? value : value * 255 / alpha;
  };
  return {channel(16), channel(8), channel(0), alpha};
}

}  // namespace

Point polar(double radius, double angle) {
  return Point{std::cos(angle * kTurn), std::sin(angle * kTurn)} * radius;
}

Paint::Paint(Colour colour)
    : Paint(cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a), {}) {}

Paint::Paint(cairo_pattern_t* pattern, const std::vector<Colour>& colours)
    : pattern_(pattern, cairo_pattern_destroy) {
  // Three colours get stops 0, 0.5 and 1. The empty list of a plain colour skips the loop; a
  // gradient needs at least two colours, since one would divide 0 by 0.
  for (double stop = 0; const auto& [r, g, b, a] : colours) {
    cairo_pattern_add_color_stop_rgba(pattern, stop++ / (colours.size() - 1), r, g, b, a);
  }
}

Paint Paint::linear(Point from, Point to, const std::vector<Colour>& colours) {
  return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colours};
}

Paint Paint::vertical(double top, double bottom, const std::vector<Colour>& colours) {
  return linear({0, top}, {0, bottom}, colours);
}

Paint Paint::radial(Point centre, double radius, const std::vector<Colour>& colours) {
  return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), colours};
}

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      cairo_(cairo_create(surface_.get()), cairo_destroy) {
  cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);

  // Hinting would make the lettering depend on the host's font settings.
  const std::unique_ptr<cairo_font_options_t, void (*)(cairo_font_options_t*)> options(
      cairo_font_options_create(), cairo_font_options_destroy);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cairo(), options.get());
}

Box Canvas::bounds() const {
  return {0, 0, double(cairo_image_surface_get_width(surface_.get())),
          double(cairo_image_surface_get_height(surface_.get()))};
}

formats::Picture Canvas::picture() const {
  // Cairo may hold drawing back, so it has to be flushed before the pixels are read directly.
  cairo_surface_flush(surface_.get());
  auto result = formats::Picture::filled(int(bounds().width), int(bounds().height), {});
  // Rows of 32-bit pixels have no padding.
  auto* source = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_.get()));
  for (formats::Color& pixel : result.pixels) pixel = straightColor(*source++);
  return result;
}

// The deleter is cairo_restore, so a Scope borrows the context and must end before the canvas
// does. The path is not part of the saved state and outlives the Scope.
Canvas::Scope Canvas::save() {
  cairo_save(cairo());
  return {cairo(), cairo_restore};
}

// A point is turned first, then scaled, then moved: with origin (10, 0), scale 2 and angle 0.25,
// (1, 0) lands on (10, 2).
Canvas::Scope Canvas::place(Point origin, double scale, double angle) {
  Scope scope = save();
  cairo_translate(cairo(), origin.x, origin.y);
  cairo_scale(cairo(), scale, scale);
  cairo_rotate(cairo(), angle * kTurn);
  return scope;
}

Canvas::Scope Canvas::stretch(double across, double down) {
  Scope scope = save();
  cairo_scale(cairo(), across, down);
  return scope;
}

Canvas::Scope Canvas::clip() {
  Scope scope = save();
  cairo_clip(cairo());
  return scope;
}

Canvas& Canvas::box(Box area, double cornerRadius) {
  const Box inner = area.inset(cornerRadius);
  cairo_new_sub_path(cairo());
  for (double angle = 0;
       const Point corner : {inner.at(1, 1), inner.at(0, 1), inner.at(0, 0), inner.at(1, 0)}) {
    // Each arc rounds one corner, clockwise from the bottom right, and Cairo joins it to the one
    // before by a straight side.
    cairo_arc(cairo(), corner.x, corner.y, cornerRadius, angle, angle + kTurn / 4);
    angle += kTurn / 4;
  }
  cairo_close_path(cairo());
  return *this;
}

Canvas& Canvas::circle(Point centre, double radius) { return arc(centre, radius, 0, 1); }

Canvas& Canvas::ellipse(Point centre, double radiusX, double radiusY) {
  // The unit circle enters the path already stretched, and both scopes end on return, so a later
  // stroke keeps an even width.
  const Scope moved = place(centre), squashed = stretch(radiusX, radiusY);
  return circle({0, 0}, 1);
}

Canvas& Canvas::arc(Point centre, double radius, double from, double to) {
  cairo_new_sub_path(cairo());
  cairo_arc(cairo(), centre.x, centre.y, radius, from * kTurn, to * kTurn);
  return *this;
}

Canvas& Canvas::line(const std::vector<Point>& points) {
  cairo_new_sub_path(cairo());
  for (const auto& [x, y] : points) cairo_line_to(cairo(), x, y);
  return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& corners) {
  line(corners);
  cairo_close_path(cairo());
  return *this;
}

// A quadratic curve, which Cairo takes as a cubic one.
void Canvas::bend(Point control, Point end) {
  Point start;
  cairo_get_current_point(cairo(), &start.x, &start.y);
  // Both cubic controls lie two thirds of the way to the quadratic one: start 0, control 3 and end
  // 6 give 2 and 4.
  const Point first = (start + control * 2) * (1.0 / 3), second = (end + control * 2) * (1.0 / 3);
  cairo_curve_to(cairo(), first.x, first.y, second.x, second.y, end.x, end.y);
}

Canvas& Canvas::curve(const std::vector<Point>& points) {
  line({points.front()});
  // Inner points only pull the curve. Points a, b, c, d give a bend round b to the middle of b and
  // c, then one round c to d. Two points give no curve.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    bend(points[i], i + 2 == points.size() ? points.back() : midway(points[i], points[i + 1]));
  }
  return *this;
}

Canvas& Canvas::blob(const std::vector<Point>& points) {
  line({midway(points.back(), points.front())});
  // Here each point pulls, and the modulo leads the last bend back to the start.
  for (size_t i = 0; i < points.size(); ++i) {
    bend(points[i], midway(points[i], points[(i + 1) % points.size()]));
  }
  cairo_close_path(cairo());
  return *this;
}

Canvas& Canvas::text(Point anchor, const std::string& utf8, Type type) {
  cairo_select_font_face(
      cairo(), type.face == Face::Script ? "Liberation Serif" : "Liberation Sans",
      type.face == Face::Bold ? CAIRO_FONT_SLANT_NORMAL : CAIRO_FONT_SLANT_ITALIC,
      CAIRO_FONT_WEIGHT_BOLD);
  // Measuring also sets the font size, so the last call decides the size of the lettering.
  const auto widthAt = [&](double size) {
    cairo_text_extents_t extents;
    cairo_set_font_size(cairo(), size);
    cairo_text_extents(cairo(), utf8.c_str(), &extents);
    return extents.x_advance;
  };
  double width = widthAt(type.size);
  // At size 40, a width of 300 against a limit of 150 sets the text at 20.
  if (width > type.maxWidth) width = widthAt(type.size * type.maxWidth / width);
  cairo_move_to(cairo(), anchor.x - (type.align == Align::Centre ? width / 2 : 0), anchor.y);
  cairo_text_path(cairo(), utf8.c_str());
  return *this;
}

void Canvas::fill(const Paint& paint) {
  cairo_set_source(cairo(), paint.pattern_.get());
  cairo_fill(cairo());
}

void Canvas::stroke(const Paint& paint, double width) {
  cairo_set_source(cairo(), paint.pattern_.get());
  cairo_set_line_width(cairo(), width);
  cairo_stroke(cairo());
}

void Canvas::inked(const Paint& paint, double width, Colour rim) {
  cairo_set_source_rgba(cairo(), rim.r, rim.g, rim.b, rim.a);
  // The stroke straddles the outline, so half of the doubled width lies outside; the fill then
  // covers the inner half.
  cairo_set_line_width(cairo(), 2 * width);
  cairo_stroke_preserve(cairo());
  fill(paint);
}

}  // namespace sample
