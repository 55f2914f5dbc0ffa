/*
 * Paints the menu's still pictures, each on a Canvas of its own, from back to front, and hands
 * them out as formats::Picture. wallpaper and loadingScreens both begin with stage, which clears
 * nothing and relies on a fresh canvas. The wallpaper then gets the sign and leaves the podiums
 * empty, while the loading screens seat the drummers on them. The constants below tie these
 * together: a podium and its drummer are set from the same corner. shellPanes shares none of the
 * scenery; it draws on small square canvases and paints no solid background, so the middle stays
 * clear.
 */
#include "art/stage.h"

#include "art/drummers.h"
#include "art/motifs.h"

namespace sample {
namespace {

constexpr double kFloor = 384, kBuntingHem = 40;
constexpr Point kCubeCentre = {312, 216};
// The upper left corners of the drummers' squares. The menu places its drummers and logos by
// texts/integrated.txt, which has to agree with these and with kSign.
constexpr Point kGorvanCorner = {50, 310}, kTibbetCorner = {445, 310};
constexpr Box kSign = {452, 136, 176, 144};

void bunting(Canvas& canvas, Point from, Point to) {
  garland(canvas, from, to, 16, 7, [&](int index, Point at) {
    // Flags turn from 0.012 of a circle at the start of the cord to -0.06 at the seventh. A cord
    // that runs to the left gets the opposite sign, which makes the two buntings mirror each
    // other.
    const auto hanging = canvas.place(at, 1, (to.x > from.x ? 1 : -1) * (0.012 - 0.012 * index));
    canvas.polygon({{-11, 0}, {11, 0}, {0, 25}}).fill(festive(index));
  });
}

void podium(Canvas& canvas, Point drummerCorner) {
  const Point centre = drummerCorner + Point{kDrummerSize / 2.0, 146};
  glow(canvas, centre + Point{0, -64}, 112, kGold.faded(0.3));
  // The same disc 6 lower and darker, of which only the front edge stays visible.
  canvas.ellipse(centre + Point{0, 6}, 72, 15).fill(darker(kViolet, 0.65));
  canvas.ellipse(centre, 72, 15).inked(darker(kViolet, 0.3), 1.5, darker(kGold, 0.2));
}

// An empty stage under a night sky.
void stage(Canvas& canvas) {
  sky(canvas, {kInk, kIndigo, darker(kViolet, 0.55), darker(kCoral, 0.4), kCoral});
  rays(canvas, kCubeCentre, 18, 0.014)
      .fill(Paint::radial(kCubeCentre, 400, {kViolet.faded(0.4), kViolet.faded(0)}));
  glow(canvas, kCubeCentre, 250, kViolet.faded(0.6));
  stars(canvas, {0, 0, kScreenWidth, 330}, 130, 0);
  hills(canvas, 348, 12, 350, 0.55, darker(kViolet, 0.55));
  hills(canvas, 368, 7, 240, 0.1, darker(kViolet, 0.75));

  canvas.box({0, kFloor, kScreenWidth, kScreenHeight - kFloor})
      .fill(Paint::vertical(kFloor, kScreenHeight, {darker(kViolet, 0.78), kInk}));
  for (int board = -8; board <= 8; ++board) {
    // The gap between boards widens from 44 at the back to 76 at the front, as if seen in
    // perspective. 320.0 makes the sum a double; an int would be a narrowing conversion, which
    // braces forbid.
    canvas.line({{320.0 + 44 * board, kFloor}, {320.0 + 76 * board, kScreenHeight}});
  }
  canvas.stroke(kViolet.faded(0.16), 1.5);
  canvas.line({{0, kFloor}, {kScreenWidth, kFloor}}).stroke(darker(kGold, 0.45), 2);
  podium(canvas, kGorvanCorner);
  podium(canvas, kTibbetCorner);

  bunting(canvas, {-6, 46}, {196, -6});
  bunting(canvas, {646, 46}, {444, -6});
}

void sign(Canvas& canvas) {
  constexpr int kBulbs = 9;
  for (const double across : {0.25, 0.75}) {
    const Point eyelet = kSign.at(across, 0);
    canvas.line({{eyelet.x, kBuntingHem}, eyelet});
  }
  // Strokes both cords, gathered above, in one go. They fade in from nothing at the bunting to
  // half strength at the sign.
  canvas.stroke(Paint::vertical(kBuntingHem, kSign.y, {kCream.faded(0), kCream.faded(0.5)}), 2);
  canvas.box(kSign, 12).inked(darker(kCoral, 0.25));
  // Leaves a band of 13 above and below for the bulbs, whose centres lie 0.047 * 144 = 6.8 in,
  // about the middle of it.
  canvas.box({kSign.x + 5, kSign.y + 13, kSign.width - 10, kSign.height - 26}, 7)
      .fill(Paint::radial(kSign.centre(), 110, {darker(kViolet, 0.6), kIndigo}));
  for (int i = 0; i < kBulbs; ++i) {
    for (const double down : {0.047, 0.953}) {
      // 1.0 keeps this from being a whole-number division, which would put the bulbs at 0. They
      // run from 0.1 to 0.9 of the width.
      bulb(canvas, kSign.at((i + 1.0) / (kBulbs + 1), down), 2.8, kGold);
    }
  }
}

// The disc's name, with the baseline of its first line at 0, 0.
void masthead(Canvas& canvas) {
  headline(canvas, {0, 0}, "VANDIX", {.size = 40, .face = Face::Slanted}, kGold);
  canvas.text({0, 20}, "P R E V I E W   D I S C", {.size = 13}).inked(kCream, 1.5);
  canvas.bothSides([&](int) { star(canvas, {94, -14}, 9).inked(kCoral, 1.5); });
}

}  // namespace

formats::Picture wallpaper() {
  Canvas canvas;
  stage(canvas);
  sign(canvas);
  canvas.box({208, 404, 220, 48}, 24).inked(kInk, 1.5, darker(kViolet, 0.35));
  const auto top = canvas.place({320, 44});
  masthead(canvas);
  return canvas.picture();
}

std::vector<formats::Picture> loadingScreens() {
  constexpr Action kBeats[] = {Action::Left, Action::Right, Action::Both, Action::Clap};
  // One lamp per pose, so another beat adds both a screen and a lamp.
  constexpr int kLamps = std::size(kBeats);
  std::vector<formats::Picture> screens;
  for (int beat = 0; beat < kLamps; ++beat) {
    Canvas canvas;
    stage(canvas);
    for (int lamp = 0; lamp < kLamps; ++lamp) {
      const Point centre = {320 + 36 * (lamp - (kLamps - 1) / 2.0), 428};
      canvas.circle(centre, 9).inked(kInk, 1.5, darker(kViolet, 0.2));
      // Screen 0 has one lamp lit and the last has them all, like a progress bar.
      if (lamp <= beat) bulb(canvas, centre, 9, festive(lamp));
    }
    for (const Drummer drummer : {Drummer::Tibbet, Drummer::Gorvan}) {
      const auto seated = canvas.place(drummer == Drummer::Tibbet ? kTibbetCorner : kGorvanCorner);
      drawDrummer(canvas, drummer, kBeats[beat], 0.2);
    }
    const auto middle = canvas.place({320, 212}, 2.3);
    masthead(canvas);
    screens.push_back(canvas.picture());
  }
  return screens;
}

std::vector<formats::Picture> shellPanes() {
  constexpr int kPanes = 4, kSize = 192;
  constexpr double kHalf = kSize / 2.0;
  constexpr Colour kLitToGold = Colour::of(0xFFEA48);  // the shell stands in a violet light
  std::vector<formats::Picture> panes;
  for (int pane = 0; pane < kPanes; ++pane) {
    Canvas canvas(kSize, kSize);
    const Box glass = canvas.bounds();
    // Clear in the middle and whitest at the corners, which lie 136 from the centre, about the
    // gradient's 134.
    canvas.box(glass).fill(Paint::radial(
        glass.centre(), kHalf * 1.4, {kCream.faded(0), kCream.faded(0.02), kCream.faded(0.22)}));
    canvas.polygon({{0, 52}, {52, 0}, {76, 0}, {0, 76}})
        .polygon({{0, 84}, {84, 0}, {91, 0}, {0, 91}})
        .fill(kCream.faded(0.1));
    // The edge is soft, since a sharp line breaks up on a face that is seen from the side.
    for (double width = 4; width <= 20; width += 4) {
      canvas.box(glass).stroke(kCream.faded(0.24), width);
    }
    for (int corner = 0; corner < 4; ++corner) {
      // Measured from the centre, every corner is at kHalf, kHalf once the canvas has turned by a
      // quarter. So one corner piece does for all four.
      const auto turned = canvas.place(glass.centre(), 1, corner / 4.0);
      canvas.line({{kHalf - 22, kHalf}, {kHalf, kHalf}, {kHalf, kHalf - 22}})
          .stroke(kLitToGold, 13);
      // The star's colour is the only thing in which the panes differ.
      star(canvas, {kHalf - 15, kHalf - 15}, 6, 4).fill(lighter(festive(pane), 0.3));
    }
    panes.push_back(canvas.picture());
  }
  return panes;
}

}  // namespace sample
