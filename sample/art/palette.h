// The colours of the sample disc. Every other shade is mixed from these.
#pragma once

#include <cstdint>

namespace sample {

struct Colour {
  double r, g, b, a = 1;

  static constexpr Colour of(uint32_t rgb) {
    return {(rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
  }

  constexpr Colour faded(double opacity) const { return {r, g, b, a * opacity}; }

  // `share` of the way to `other`.
  constexpr Colour towards(Colour other, double share) const {
    const auto mix = [share](double from, double to) { return from + (to - from) * share; };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
  }
};

constexpr Colour kIndigo = Colour::of(0x1B1440);
constexpr Colour kCream = Colour::of(0xFFF4E0);
constexpr Colour kCoral = Colour::of(0xFF6B57);
constexpr Colour kGold = Colour::of(0xFFC247);
constexpr Colour kTeal = Colour::of(0x2EC4B6);
constexpr Colour kViolet = Colour::of(0x7B52E0);
constexpr Colour kInk = kIndigo.towards({0, 0, 0}, 0.45);  // outlines and silhouettes

constexpr Colour darker(Colour colour, double share) { return colour.towards(kIndigo, share); }
constexpr Colour lighter(Colour colour, double share) { return colour.towards(kCream, share); }

// For anything that comes in a row: bulbs, flags, cabins.
constexpr Colour festive(int index) {
  constexpr Colour kRound[] = {kGold, kCoral, kTeal, lighter(kViolet, 0.25)};
  return kRound[index % 4];
}

}  // namespace sample
