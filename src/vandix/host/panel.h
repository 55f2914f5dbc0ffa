// What a person, or a script in their place, can do to the console.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vandix::host {

enum Button : uint16_t {
  kButtonLeft = 0x0001,
  kButtonRight = 0x0002,
  kButtonDown = 0x0004,
  kButtonUp = 0x0008,
  kButtonZ = 0x0010,
  kButtonA = 0x0100,
  kButtonB = 0x0200,
  kButtonX = 0x0400,
  kButtonY = 0x0800,
  kButtonStart = 0x1000,
};

struct Pad {
  uint16_t buttons = 0;
  int8_t stickX = 0, stickY = 0;  // +x is right, +y is up
  int8_t substickX = 0, substickY = 0;
  uint8_t triggerLeft = 0, triggerRight = 0;
};

inline constexpr int kPortCount = 4;
using Pads = std::array<std::optional<Pad>, kPortCount>;

enum class DriveState { Ready, NoDisc, CoverOpen, WrongDisc, Retry, Fatal };

}  // namespace vandix::host
