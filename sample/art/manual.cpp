/*
 * Lays out a manual page: a dark rounded panel with the goal in a coloured strip at the foot, the
 * title on the left and three rows of controls on the right.
 */
#include "art/manual.h"

#include "art/icons.h"

namespace sample {
namespace {

void directions(Canvas& canvas, Point centre) {
  for (int way = 0; way < 4; ++way) {
    // One arrow is turned to point right, down, left and up.
    const auto turned = canvas.place(centre, 1, way / 4.0);
    canvas.polygon({{7, -5.5}, {15, 0}, {7, 5.5}}).inked(kCoral, 1, kCoral);
  }
}

}  // namespace

formats::Picture manualImage(const Cover& cover, const Manual& manual) {
  constexpr double kIconX = 326, kFirstRow = 36, kRowPitch = 40;
  Canvas canvas(576, 184);
  const Box page = canvas.bounds().inset(2);
  canvas.box(page, 16).fill(kInk.faded(0.82));
  {
    // The clip fits the strip to the panel's round corners. It has to end before the outline is
    // stroked, or the outer half would be cut off.
    const auto onPage = canvas.box(page, 16).clip();
    canvas.box({0, 146, 576, 38}).fill(cover.colour);
  }
  canvas.box(page, 16).stroke(cover.colour, 2.5);
  canvas.text({page.centre().x, 171}, manual.goal, {.size = 19, .maxWidth = page.width - 32})
      .fill(kInk);
  drawTitle(canvas, cover, {150, 104}, 240);

  directions(canvas, {kIconX, kFirstRow});
  drawButton(canvas, {kIconX, kFirstRow + kRowPitch}, 15, 'A');
  drawButton(canvas, {kIconX, kFirstRow + 2 * kRowPitch}, 15, 'B');
  // Labels follow the order of the icons above, in rows at 36, 76 and 116.
  for (double y = kFirstRow; const char* label : {manual.steer, manual.buttonA, manual.buttonB}) {
    canvas.text({kIconX + 28, y + 7}, label, {.size = 20, .align = Align::Left, .maxWidth = 204})
        .fill(kCream);
    y += kRowPitch;
  }
  return canvas.picture();
}

}  // namespace sample
