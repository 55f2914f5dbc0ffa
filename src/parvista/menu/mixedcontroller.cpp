/*
 * Reads all controller ports once a frame and answers questions about them as if there were one
 * player. read_mixed_controller fetches the records and works out which buttons are newly down.
 * The button questions consume those presses, while touch and direction look at the held state and
 * can be asked repeatedly. init_mixed_controller must come first, as it sets up the port masks.
 */
#include "parvista/menu/mixedcontroller.h"

#include <cstdlib>

#include "vandix/sdk/pad.h"

namespace {

constexpr u32 kDrumPort = 1;
constexpr int kDeadZone = 32;

PADStatus s_pad[PAD_PORT_COUNT];
u16 downButton[PAD_PORT_COUNT];  // the new presses

// The last good record of each port, and whether the controller has stayed plugged in since.
PADStatus s_prev_pad[PAD_PORT_COUNT];
int s_prev_pad_flag[PAD_PORT_COUNT];

u32 s_pad_chan_mask[PAD_PORT_COUNT];

int PADIsDromsel(u32 chan) { return chan == kDrumPort; }

// A new press of A becomes PAD_RIGHT and PAD_B, with PAD_A removed, so a drum hit cancels and does
// not confirm. In `held` the skin's own bit stays set, so the next frame does not take the same
// hit for a new one.
void mapDrumHits(u16& pressed, u16& held) {
  const u16 hits = pressed;
  const auto mapSide = [&](u16 skins, u16 direction) {
    if (!(hits & skins)) return;
    pressed = (pressed & ~skins) | direction | PAD_B;
    held |= direction;
  };
  mapSide(PAD_B | PAD_Y, PAD_LEFT);
  mapSide(PAD_A | PAD_X, PAD_RIGHT);
}

int is_touched(int n) {
  const PADStatus& pad = s_pad[n];
  // Strictly above the dead zone: a stick at 32 is at rest, one at 33 counts.
  return pad.button || std::abs(pad.stickX) > kDeadZone || std::abs(pad.substickX) > kDeadZone ||
         pad.triggerLeft > kDeadZone || pad.triggerRight > kDeadZone;
}

int takePress(int n, u16 button) {
  const bool pressed = downButton[n] & button;
  // Clearing the bit makes a second question in the same frame get 0.
  downButton[n] &= ~button;
  return pressed;
}

int is_buttonA_pressed(int n) { return takePress(n, PAD_A); }
int is_buttonB_pressed(int n) { return takePress(n, PAD_B); }
int is_triggerZ_pressed(int n) { return takePress(n, PAD_Z); }
int is_buttonSTART_pressed(int n) { return takePress(n, PAD_START); }

// Stops at the first port that passes.
int anyPort(int (*test)(int n)) {
  for (int n = 0; n < PAD_PORT_COUNT; ++n) {
    // Later ports keep their presses: if two players press A in one frame, two calls report it.
    if (test(n)) return 1;
  }
  return 0;
}

// One controller's vote along an axis: +1, -1, or 0 for neither or both.
int push(u16 held, u16 more, u16 less, s8 stick, s8 substick) {
  // Pad and both sticks pushed the same way still give one vote, not three.
  return ((held & more) || stick > kDeadZone || substick > kDeadZone) -
         ((held & less) || stick < -kDeadZone || substick < -kDeadZone);
}

// Repeating is up to each screen.
Direction repeat_proc(Direction d) { return d; }

}  // namespace

void init_mixed_controller() {
  PADInit();
  for (int n = 0; n < PAD_PORT_COUNT; ++n) {
    s_pad[n] = {};
    s_prev_pad_flag[n] = 0;
    s_pad_chan_mask[n] = PAD_PORT0_BIT >> n;
  }
}

void read_mixed_controller() {
  u32 emptyPorts = 0;
  PADRead(s_pad);
  for (int n = 0; n < PAD_PORT_COUNT; ++n) {
    PADStatus& pad = s_pad[n];
    downButton[n] = 0;
    if (pad.err == PAD_VALID) {
      downButton[n] = pad.button & ~s_prev_pad[n].button;
      if (PADIsDromsel(n)) mapDrumHits(downButton[n], pad.button);
      s_prev_pad[n] = pad;
      s_prev_pad_flag[n] = 1;
    } else if (pad.err == PAD_NO_CONTROLLER) {
      emptyPorts |= s_pad_chan_mask[n];
      s_prev_pad_flag[n] = 0;
    } else if (pad.err == PAD_TRANSFER_ERROR && s_prev_pad_flag[n]) {
      // The old record keeps held buttons and sticks steady through a bad transfer. downButton
      // stays 0, so no press is reported twice.
      pad = s_prev_pad[n];
    }
  }
  // Empty ports are reset so that a controller plugged in later is detected.
  PADReset(emptyPorts);
}

int is_mixed_controller_touched() { return anyPort(is_touched); }

int is_determine_button_pressed() {
  return anyPort([](int n) -> int { return is_buttonA_pressed(n) || is_buttonSTART_pressed(n); });
}

int is_cancel_button_pressed() { return anyPort(is_buttonB_pressed); }
int isZtriggerPressed() { return anyPort(is_triggerZ_pressed); }

Direction get_mixed_direction() {
  int h = 0, v = 0;
  for (const PADStatus& pad : s_pad) {
    h += push(pad.button, PAD_RIGHT, PAD_LEFT, pad.stickX, pad.substickX);
    v += push(pad.button, PAD_UP, PAD_DOWN, pad.stickY, pad.substickY);
  }
  // Two votes for right and one for left leave 1, so right wins.
  if (h) return repeat_proc(h > 0 ? Right : Left);
  if (v) return repeat_proc(v > 0 ? Up : Down);
  return repeat_proc(None);
}
