/*
 * Composes a content's pictures from its scene, its mascot and its title lines. Each image
 * function draws on a canvas of its own, back to front, and returns the pixels, so nothing carries
 * over between pictures. The helpers scale the scene and the mascot to the room they get.
 */
#include "art/covers.h"

#include "art/motifs.h"

namespace sample {
namespace {

// Fills `area` with the middle of the movie's first picture.
void drawStill(Canvas& canvas, const Cover& cover, Box area) {
  // Only the height decides the scale, and the clip cuts the sides. A front of 120 by 168 gives
  // 0.35, so the scene is 224 wide and loses 52 on each side.
  const double scale = area.height / kScreenHeight;
  const auto inside = canvas.box(area).clip();
  const auto fitted = canvas.place({area.centre().x - scale * kScreenWidth / 2, area.y}, scale);
  cover.scene.paint(canvas, 0);
}

void drawMascot(Canvas& canvas, const Cover& cover, Point centre, double radius) {
  const auto fitted = canvas.place(centre, radius / kMascotRadius);
  cover.scene.mascot(canvas, 0);
}

}  // namespace

void drawTitle(Canvas& canvas, const Cover& cover, Point anchor, double width) {
  // Sizes follow from the width: 108 gives a name of about 23.5 and a lead of 14, set 20.7 higher.
  // Only the name is shrunk to fit `width`.
  const double size = width / 4.6;
  canvas
      .text(anchor + Point{0, -0.88 * size}, cover.lead, {.size = 0.6 * size, .face = Face::Script})
      .inked(kCream, size / 16);
  headline(canvas, anchor, cover.name, {.size = size, .face = Face::Slanted, .maxWidth = width},
           cover.colour);
}

formats::Picture packageImage(const Cover& cover) {
  constexpr Box kCase = {2, 2, 136, 186}, kFront = {18, 2, 120, 168};
  Canvas canvas(144, 196);
  canvas.box({kCase.x + 4, kCase.y + 6, kCase.width, kCase.height}, 7).fill(kInk.faded(0.5));
  canvas.box(kCase, 6).inked(cover.colour, 1.5, kCream);
  // Keeps the square corners of the front and the spine inside the rounded case until the function
  // returns.
  const auto onCase = canvas.box(kCase, 6).clip();
  drawStill(canvas, cover, kFront);
  canvas.box(kFront).fill(
      Paint::vertical(0, 84, {kInk.faded(0.7), kInk.faded(0.5), kInk.faded(0)}));
  drawTitle(canvas, cover, {kFront.centre().x, 50}, kFront.width - 12);
  canvas.text({kFront.centre().x, 183}, cover.genre, {.size = 11.5, .maxWidth = kFront.width - 8})
      .fill(kInk);

  const Box spine = {kCase.x, kCase.y, kFront.x - kCase.x, kCase.height};
  canvas.box(spine).fill(
      Paint::linear(spine.at(0, 0), spine.at(1, 0), {kCream, kCream, lighter(kViolet, 0.6)}));
  // A quarter turn anticlockwise makes the text read upwards; its y of 4 then moves the baseline
  // right of the spine's middle.
  const auto upright = canvas.place(spine.centre(), 1, -0.25);
  canvas.text({0, 4}, "V A N D I X", {.size = 12, .face = Face::Slanted}).fill(kIndigo);
  return canvas.picture();
}

formats::Picture logoImage(const Cover& cover) {
  Canvas canvas(160, 100);
  drawMascot(canvas, cover, {80, 25}, 25);
  drawTitle(canvas, cover, {79, 90}, 142);
  return canvas.picture();
}

formats::Picture bannerImage(const Cover& cover) {
  Canvas canvas(kBannerWidth, kBannerHeight);
  drawMascot(canvas, cover, {10, 16}, 15);
  canvas.text({58, 10}, cover.lead, {.size = 11}).fill(kCream);
  headline(canvas, {58, 26}, cover.name, {.size = 19, .face = Face::Slanted, .maxWidth = 72},
           cover.colour);
  return canvas.picture();
}

formats::Picture stillImage(const Cover& cover) {
  Canvas canvas(128, 128);
  drawStill(canvas, cover, canvas.bounds());
  return canvas.picture();
}

formats::Picture movieFrame(const Cover& cover, double time) {
  Canvas canvas;
  cover.scene.paint(canvas, time);
  return canvas.picture();
}

}  // namespace sample
