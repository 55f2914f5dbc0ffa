/*
 * Draws a drummer by way of a Pose: poseOf() turns an action and its progress into a few numbers,
 * and the drawing functions derive each moving part from them. drawDrummer() layers body, drum,
 * sparks and arms around the middle of the drumhead, and drummerSheet() samples it into frames.
 * Paired parts are written once for the right of the picture and mirrored by bothSides().
 */
#include "art/drummers.h"

#include <algorithm>
#include <cmath>

#include "art/motifs.h"

namespace sample {
namespace {

// The menu never shows a clap or a double hit, so those sheets hold one pose each.
constexpr int kIdleFrames = 10, kHitFrames = 15;

// The sound begins with a hit's first frame, so the stick must be down in its second.
constexpr double kImpact = 1.0 / (kHitFrames - 1);

// Figures are drawn around the middle of the drumhead.
constexpr Point kDrumhead = {kDrummerSize / 2.0, 119};

struct Pose {
  double lean = 0;     // in turns, towards the right of the picture
  double crouch = 0;   // in pixels
  double arm[2] = {};  // right and left of the picture: 1 on the drum, 0 at rest, -1 raised
  double joy = 0;      // from 0 to 1
};

struct Figure {
  Colour fur, drum;
  double shoulder, armWidth;
  void (*body)(Canvas& canvas, const Pose& pose);
};

void eyes(Canvas& canvas, Point right, const Pose& pose) {
  canvas.bothSides([&](int side) {
    if (pose.joy > 0.4) {
      canvas.arc(right + Point{0, 2}, 4.5, 0.53, 0.97).stroke(kInk, 2.6);
    } else {
      canvas.ellipse(right, 3.8, 4.8).fill(kInk);
      // Multiplying by `side` undoes the mirroring, so both glints sit to the left in their eyes,
      // as from one light.
      canvas.circle(right + Point{-1.0 * side, -1.8}, 1.5).fill(kCream);
    }
  });
}

void mouth(Canvas& canvas, Point top, double radius, const Pose& pose) {
  // In a hit, joy falls below 0.4 at a progress of about 0.61, where the eyes and the mouth change
  // back together.
  if (pose.joy > 0.4) {
    canvas.arc(top + Point{0, 1}, radius, 0, 0.5).inked(darker(kCoral, 0.35), 1.2);
  } else {
    canvas.arc(top, radius, 0.1, 0.4).stroke(kInk, 1.8);
  }
}

void tibbet(Canvas& canvas, const Pose& pose) {
  {
    // A crouch from 0 to 5 swings the tail from 0.01 to about -0.02 turns.
    const auto wagging = canvas.place({15, 2}, 0.95, 0.01 - pose.crouch / 160);
    const std::vector<Point> tail = {{0, 0},    {20, -12}, {22, -38}, {44, -52},
                                     {44, -52}, {56, -8},  {20, 14}};
    canvas.blob(tail).inked(kCoral);
    // Inking used up the path, so the tail is built again as a clip for its tip. The block ends
    // that clip before the body is drawn.
    const auto tip = canvas.blob(tail).clip();
    star(canvas, {44, -52}, 26, 9, 0.75).fill(kCream);
  }
  canvas.ellipse({0, -10}, 22, 30).inked(kCoral);
  canvas.ellipse({0, -6}, 13, 20).fill(kCream);
  canvas.polygon({{-19, -36}, {19, -36}, {0, -16}}).inked(kTeal);

  // This lean adds to the half that drawDrummer() gives the whole body, so the head tilts
  // furthest.
  const auto head = canvas.place({0, -54}, 1, pose.lean);
  canvas.bothSides([&](int) {
    const auto flopping = canvas.place({16, -14}, 1, 0.05 + pose.crouch / 130);
    canvas.blob({{-14, 6}, {-12, -22}, {0, -42}, {0, -42}, {14, -20}, {12, 8}}).inked(kCoral);
    canvas.blob({{-7, 0}, {-6, -18}, {0, -31}, {0, -31}, {7, -16}, {6, 2}}).fill(kGold);
  });
  const std::vector<Point> face = {{-24, -25}, {24, -25}, {29, -2}, {38, 7},  {38, 7},
                                   {16, 24},   {-16, 24}, {-38, 7}, {-38, 7}, {-29, -2}};
  canvas.blob(face).inked(kCoral);
  {
    const auto cheeks = canvas.blob(face).clip();
    canvas.ellipse({-19, 15}, 22, 13).ellipse({19, 15}, 22, 13).fill(kCream);
  }
  eyes(canvas, {13, -4}, pose);
  mouth(canvas, {0, 11}, 6, pose);
  canvas.ellipse({0, 7}, 4.2, 3).fill(kInk);
}

void gorvan(Canvas& canvas, const Pose& pose) {
  canvas.blob({{-50, 24}, {-46, -58}, {46, -58}, {50, 24}}).inked(darker(kTeal, 0.12));
  star(canvas, {0, -26}, 26, 12, 0.78).fill(lighter(kTeal, 0.55));

  const auto head = canvas.place({0, -58}, 1, pose.lean);
  canvas.bothSides([&](int) {
    canvas.ellipse({34, -2 + pose.crouch / 2}, 11, 6).inked(kTeal);
    canvas.blob({{16, -8}, {50, -10}, {50, -34}, {42, -48}, {42, -48}, {37, -25}, {14, -25}})
        .inked(kGold);
  });
  canvas.box({-30, -28, 60, 54}, 24).inked(kTeal);
  eyes(canvas, {13, -3}, pose);
  // The circles form one path, so the fill hides the rims where they overlap and the tuft gets a
  // single outline.
  canvas.circle({-17, -21}, 9).circle({17, -21}, 9).circle({-6, -22}, 11).circle({6, -24}, 12);
  canvas.inked(lighter(kViolet, 0.1));
  canvas.ellipse({0, 16}, 23, 13).inked(kCream);
  canvas.ellipse({-8, 11}, 2.6, 2).ellipse({8, 11}, 2.6, 2).fill(kInk);
  mouth(canvas, {0, 16}, 8, pose);
}

// In the order of Drummer, whose value is the index.
constexpr Figure kFigures[] = {{kCoral, kViolet, 18, 9, tibbet}, {kTeal, kCoral, 33, 14, gorvan}};

void drum(Canvas& canvas, Colour colour) {
  constexpr double kRadius = 42, kDepth = 27, kSlant = 10;
  constexpr int kLaces = 10;
  canvas.ellipse({0, kDepth}, kRadius, kSlant).inked(kGold);
  canvas.box({-kRadius, 0, 2 * kRadius, kDepth - 4}).ellipse({0, kDepth - 4}, kRadius, kSlant);
  canvas.inked(Paint::linear({-kRadius, 0}, {kRadius, 0}, {colour, colour, darker(colour, 0.35)}));
  std::vector<Point> lace;
  for (int i = 0; i <= kLaces; ++i) {
    // Eleven points run along the front half of the rim, from right to left, and alternate between
    // 3 and 21 pixels below it, which gives the zigzag.
    const Point around = polar(1, 0.03 + 0.44 * i / kLaces);
    lace.push_back({around.x * kRadius, around.y * kSlant + (i % 2 ? kDepth - 6 : 3)});
  }
  canvas.line(lace).stroke(kCream, 1.8);
  canvas.ellipse({0, 1}, kRadius + 1, kSlant + 1).inked(kGold);
  canvas.ellipse({0, 0}, kRadius - 4, kSlant - 3).fill(kCream);
}

// The arm on the right of the picture.
void arm(Canvas& canvas, const Figure& figure, double swing, double crouch) {
  struct Grip {
    Point hand;
    double stickAngle;
  };
  // A stick angle of -0.25 would point straight up. Down, the tip comes to about (19, -4), on the
  // drumhead. Writing -0.6 and not 0.4 makes the stick swing over the top on its way there.
  constexpr Grip kRaised = {{54, -58}, -0.21}, kRest = {{47, -24}, -0.19},
                 kDown = {{42, -21}, -0.6};
  constexpr double kStickLength = 28;

  // At swing 0 the share is 0 and either goal gives the rest position, so the arm doesn't jump
  // between them.
  const Grip& goal = swing > 0 ? kDown : kRaised;
  const double share = std::abs(swing);
  const Point hand = kRest.hand * (1 - share) + goal.hand * share;
  const Point tip = hand + polar(kStickLength, std::lerp(kRest.stickAngle, goal.stickAngle, share));
  // The shoulder sinks with the crouch but the hand does not, so a hit lands on the same spot.
  const Point shoulder = {figure.shoulder, crouch - 28};
  const std::vector<Point> limb = {shoulder, (shoulder + hand) * 0.5 + Point{3, 9}, hand};

  // An open line has no inside to fill, so a wider stroke beneath makes the rim, 2 pixels on each
  // side.
  canvas.curve(limb).stroke(kInk, figure.armWidth + 4);
  canvas.curve(limb).stroke(figure.fur, figure.armWidth);
  canvas.line({hand, tip}).stroke(kInk, 7);
  canvas.line({hand, tip}).stroke(kCream, 3.5);
  canvas.circle(tip, 5.5).inked(figure.drum);
  canvas.circle(hand, figure.armWidth / 2 + 1.5).inked(lighter(figure.fur, 0.55));
}

// Stars that fly from the right half of the drumhead.
void sparks(Canvas& canvas, double age) {
  for (int i = 0; i < 4; ++i) {
    // The stars start 28 pixels out and reach 52 at age 1, fast at first, while they shrink to
    // nothing.
    const Point place = Point{24, -2} + polar(28 + 24 * std::sqrt(age), 0.08 - 0.07 * i);
    star(canvas, place, 8 * (1 - age)).inked(i % 2 ? kCream : kGold, 1.2 * (1 - age));
  }
}

// Side 1 is the right of the picture, the drummer's left. Idle and Clap strike on neither side.
bool strikes(Action action, int side) {
  return action == Action::Both || action == (side > 0 ? Action::Left : Action::Right);
}

Pose poseOf(Action action, double progress) {
  if (action == Action::Idle) {
    // The menu plays these frames forwards and backwards.
    const double sway = 0.5 - 0.5 * wave(progress / 2 + 0.25);
    return {.lean = 0.012 * sway, .crouch = 5 * sway, .arm = {-0.45 * sway, 0.2 * sway}};
  }
  // Half-way down at once, a moment on the drum, and then an easy return.
  const double force =
      progress < kImpact ? 0.5 : std::min(1.0, 0.6 + 0.6 * wave(progress / 2 + 0.25));
  // In a sheet, force is 0.5 in the first frame, 1 in the next three, and then eases to 0 in the
  // last.
  Pose pose = {.crouch = 5 * force, .joy = force};
  for (const int side : {1, -1}) {
    // An arm that does not strike rises by the same force, so Clap raises both. For Both, the two
    // leans cancel out.
    pose.arm[side < 0] = strikes(action, side) ? force : -force;
    if (strikes(action, side)) pose.lean += 0.02 * side * force;
  }
  return pose;
}

}  // namespace

void drawDrummer(Canvas& canvas, Drummer drummer, Action action, double progress) {
  const Figure& figure = kFigures[static_cast<int>(drummer)];
  const Pose pose = poseOf(action, progress);
  const auto centred = canvas.place(kDrumhead);
  {
    // Only the body sways; the scope ends here so that the drum and the hands keep their place.
    const auto swaying = canvas.place({0, pose.crouch}, 1, pose.lean / 2);
    figure.body(canvas, pose);
  }
  drum(canvas, figure.drum);
  canvas.bothSides([&](int side) {
    if (strikes(action, side) && progress >= kImpact) sparks(canvas, progress);
    arm(canvas, figure, pose.arm[side < 0], pose.crouch);
  });
}

std::vector<formats::Picture> drummerSheet(Drummer drummer, Action action) {
  const auto frame = [&](double progress) {
    Canvas canvas(kDrummerSize, kDrummerSize);
    drawDrummer(canvas, drummer, action, progress);
    return canvas.picture();
  };
  // At kImpact the force is at its full 1, which makes this the strongest pose.
  if (action == Action::Clap || action == Action::Both) return {frame(kImpact)};

  const int count = action == Action::Idle ? kIdleFrames : kHitFrames;
  std::vector<formats::Picture> frames(count);
  // Dividing by count - 1 puts the first frame at progress 0 and the last at 1.
  for (int i = 0; i < count; ++i) frames[i] = frame(double(i) / (count - 1));
  return frames;
}

}  // namespace sample
