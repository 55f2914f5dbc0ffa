/*
 * Draws the small pictures of the interface, each on a canvas of its own that is returned as
 * pixels. drawButton() takes the canvas from its caller instead, so a button can also be part of a
 * larger picture.
 */
#include "art/icons.h"

#include "art/covers.h"
#include "art/motifs.h"

namespace sample {

void drawButton(Canvas& canvas, Point centre, double radius, char letter) {
  const Colour colour = letter == 'A' ? kGold : lighter(kViolet, 0.45);
  // The button is drawn for a radius of 30, which is 27 to the edge of the box and 3 for its rim.
  const auto placed = canvas.place(centre, radius / 30);
  canvas.box({-27, -27, 54, 54}, 14).inked(darker(colour, 0.4), 3);
  // The bright face is 6 shorter than the box below it, which leaves a dark lower edge.
  canvas.box({-27, -27, 54, 48}, 14).fill(Paint::vertical(-27, 21, {lighter(colour, 0.5), colour}));
  canvas.text({0, 11}, {letter}, {.size = 40}).fill(kIndigo);
}

formats::Picture buttonIcon(char letter) {
  Canvas canvas(64, 64);
  drawButton(canvas, canvas.bounds().centre(), 30, letter);
  return canvas.picture();
}

formats::Picture arrows() {
  constexpr int kIcons = 4, kCell = 64;
  Canvas canvas(kIcons * kCell, kCell);
  for (int icon = 0; icon < kIcons; ++icon) {
    const bool pressed = icon >= 2;
    const auto cell = canvas.place({(icon + 0.5) * kCell, kCell / 2.0});
    // The chevron points right; even icons are mirrored to point left.
    const auto facing = canvas.stretch(icon % 2 ? 1 : -1, 1);
    // The outer fifth stays empty: there the left arrow reaches under Gorvan's square.
    const std::vector<Point> chevron = {{-14, -18}, {7, 0}, {-14, 18}};
    canvas.line(chevron).stroke(pressed ? kGold : kInk, 19);
    canvas.line(chevron).stroke(pressed ? kCream : kCoral, 13);
  }
  return canvas.picture();
}

formats::Picture filmStrip() {
  Canvas canvas(160, 16);
  canvas.box(canvas.bounds(), 3).fill(kGold);
  // Holes start at 5, 16, 27, 38 and 49, and 154 - x mirrors each 6-wide hole at the other end.
  // They stay in the path until the fill below paints them along with the word.
  for (double x = 5; x < 50; x += 11) canvas.box({x, 4, 6, 8}, 1.5).box({154 - x, 4, 6, 8}, 1.5);
  canvas.text({80, 12.5}, "MOVIE", {.size = 12.5}).fill(kIndigo);
  return canvas.picture();
}

formats::Picture badge(const std::string& word) {
  Canvas canvas(64, 32);
  canvas.box(canvas.bounds().inset(2), 8).inked(kCream);
  canvas.text({32, 22}, word, {.size = 16, .maxWidth = 52}).fill(kIndigo);
  return canvas.picture();
}

formats::Picture spareBanner() {
  Canvas canvas(kBannerWidth, kBannerHeight);
  headline(canvas, {47, 17}, "VANDIX", {.size = 20, .face = Face::Slanted}, kGold);
  canvas.text({48, 30}, "P R E V I E W", {.size = 11}).fill(kCream);
  return canvas.picture();
}

formats::Picture sparePackage() {
  Canvas canvas(64, 88);
  canvas.box(canvas.bounds().inset(2), 5).inked(darker(kViolet, 0.4));
  star(canvas, canvas.bounds().centre(), 20).inked(kGold);
  return canvas.picture();
}

}  // namespace sample
