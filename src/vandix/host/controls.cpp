/*
 * Turns keyboard and gamepad events into one pad per port. Each read() drains the event queue and
 * then merges three sources: the gamepad's present state, the keys still held, and taps_, the
 * buttons that went down during this read. The keyboard's and the drum's ports have a pad even
 * without a gamepad. A gamepad keeps the port it was given until it is removed.
 */
#include "vandix/host/controls.h"

#include <algorithm>
#include <utility>

namespace vandix::host {
namespace {

constexpr int kKeyboardPort = 0;
constexpr int kDrumPort = 1;

// The drum's port comes last: a gamepad there would only drum.
constexpr int kGamepadPorts[] = {0, 2, 3, kDrumPort};

// Several keys may stand for one button, and one port's keys add to whatever its gamepad reports.
constexpr struct {
  SDL_Keycode key;
  int port;
  Button button;
} kKeys[] = {
    {SDLK_LEFT, kKeyboardPort, kButtonLeft},
    {SDLK_RIGHT, kKeyboardPort, kButtonRight},
    {SDLK_UP, kKeyboardPort, kButtonUp},
    {SDLK_DOWN, kKeyboardPort, kButtonDown},
    {SDLK_a, kKeyboardPort, kButtonA},
    {SDLK_SPACE, kKeyboardPort, kButtonA},
    {SDLK_b, kKeyboardPort, kButtonB},
    {SDLK_ESCAPE, kKeyboardPort, kButtonB},
    {SDLK_x, kKeyboardPort, kButtonX},
    {SDLK_y, kKeyboardPort, kButtonY},
    {SDLK_z, kKeyboardPort, kButtonZ},
    {SDLK_RETURN, kKeyboardPort, kButtonStart},
    {SDLK_KP_ENTER, kKeyboardPort, kButtonStart},
    {SDLK_f, kDrumPort, kButtonY},
    {SDLK_j, kDrumPort, kButtonX},
};
constexpr SDL_Keycode kResetKey = SDLK_r;

constexpr std::pair<SDL_GameControllerButton, Button> kGamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kButtonLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kButtonRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kButtonUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kButtonDown},
    {SDL_CONTROLLER_BUTTON_A, kButtonA},
    {SDL_CONTROLLER_BUTTON_B, kButtonB},
    {SDL_CONTROLLER_BUTTON_X, kButtonX},
    {SDL_CONTROLLER_BUTTON_Y, kButtonY},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kButtonZ},
    {SDL_CONTROLLER_BUTTON_START, kButtonStart},
};

// A letter that the layout lacks, as a Russian or Greek one does, is where a US keyboard has it.
SDL_Keycode keyOf(const SDL_Keysym& key) {
  const auto isLetter = [](SDL_Keycode code) { return code >= SDLK_a && code <= SDLK_z; };
  // Letters run in the same order in scancodes and key codes, so the key three places after
  // SDL_SCANCODE_A gives SDLK_d.
  const SDL_Keycode byPlace = SDLK_a + (key.scancode - SDL_SCANCODE_A);
  if (isLetter(key.sym) || !isLetter(byPlace)) return key.sym;
  // The place counts only if no key of the layout gives that letter. On a Russian layout the key
  // at F's place becomes f. On a French one the key at M's place gives a comma and stays one,
  // since M is on another key.
  return SDL_GetScancodeFromKey(byPlace) == SDL_SCANCODE_UNKNOWN ? byPlace : key.sym;
}

Pad readGamepad(SDL_GameController* gamepad) {
  const auto axis = [&](SDL_GameControllerAxis which, int fullScale) {
    // Dividing by 32768 keeps the result within its type: full right is 32767 * 127 / 32768 = 126,
    // full left is -127, and a full trigger is 254. The vertical axes are negated because SDL
    // counts downwards as positive, and even -32768 then gives no more than 127.
    return SDL_GameControllerGetAxis(gamepad, which) * fullScale / (SDL_JOYSTICK_AXIS_MAX + 1);
  };
  Pad pad{
      .stickX = static_cast<int8_t>(axis(SDL_CONTROLLER_AXIS_LEFTX, INT8_MAX)),
      .stickY = static_cast<int8_t>(axis(SDL_CONTROLLER_AXIS_LEFTY, -INT8_MAX)),
      .substickX = static_cast<int8_t>(axis(SDL_CONTROLLER_AXIS_RIGHTX, INT8_MAX)),
      .substickY = static_cast<int8_t>(axis(SDL_CONTROLLER_AXIS_RIGHTY, -INT8_MAX)),
      .triggerLeft = static_cast<uint8_t>(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, UINT8_MAX)),
      .triggerRight = static_cast<uint8_t>(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, UINT8_MAX)),
  };
  for (const auto& [theirs, ours] : kGamepadButtons) {
    if (SDL_GameControllerGetButton(gamepad, theirs)) pad.buttons |= ours;
  }
  return pad;
}

}  // namespace

Controls::Controls() {
  // A kiosk without a window manager never gives us the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Keys are buttons here; an input method must not swallow them.
  SDL_StopTextInput();
}

Controls::Reading Controls::read() {
  Reading reading;
  // Taps last for one read; heldKeys_ carries over to the next.
  taps_ = {};
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: reading.switchOff = true; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key sends repeats, which would otherwise flip the cover and fullscreen toggles
        // over and over.
        if (!event.key.repeat) keyChanged(event.key, reading);
        break;
      // Releases need no case of their own, as readGamepad() asks for the state of the moment.
      case SDL_CONTROLLERBUTTONDOWN: gamepadPressed(event.cbutton); break;
      case SDL_CONTROLLERDEVICEADDED: seatGamepads(); break;
      case SDL_CONTROLLERDEVICEREMOVED:
        // The port is emptied before the gamepads are seated again, so that one still waiting can
        // take it.
        if (const auto port = portOf(event.cdevice.which)) gamepads_[*port].reset();
        seatGamepads();
        break;
      default: break;
    }
  }

  for (int port = 0; port < kPortCount; ++port) {
    const bool onKeyboard = port == kKeyboardPort || port == kDrumPort;
    // Such a port keeps what a new Reading holds for it.
    if (!gamepads_[port] && !onKeyboard) continue;
    Pad pad = gamepads_[port] ? readGamepad(gamepads_[port].get()) : Pad{};
    pad.buttons |= taps_[port];
    for (const auto& row : kKeys) {
      if (row.port == port && heldKeys_.contains(row.key)) pad.buttons |= row.button;
    }
    reading.pads[port] = pad;
  }
  // Adds to what keyChanged() may have set, so a reset key pressed and released within one read
  // still counts.
  reading.resetDown |= heldKeys_.contains(kResetKey);
  return reading;
}

void Controls::keyChanged(const SDL_KeyboardEvent& event, Reading& reading) {
  const SDL_Keycode key = keyOf(event.keysym);
  if (event.state == SDL_RELEASED) {
    heldKeys_.erase(key);
    return;
  }
  heldKeys_.insert(key);
  for (const auto& row : kKeys) {
    // Keeps a quick tap from being lost: if F goes down and up within one read, heldKeys_ no
    // longer has it, but the drum's port still reports Y.
    if (row.key == key) taps_[row.port] |= row.button;
  }
  reading.resetDown |= key == kResetKey;
  // With exclusive-or, two presses within one read cancel out, just as two separate toggles would.
  reading.toggleCover ^= key == SDLK_o;
  reading.toggleFullscreen ^= key == SDLK_F11;
  reading.switchOff |= key == SDLK_q && (event.keysym.mod & KMOD_CTRL);
}

void Controls::gamepadPressed(const SDL_ControllerButtonEvent& event) {
  const std::optional<int> port = portOf(event.which);
  for (const auto& [theirs, ours] : kGamepadButtons) {
    if (port && theirs == event.button) taps_[*port] |= ours;
  }
}

// Gives every gamepad that has no port the first free one.
void Controls::seatGamepads() {
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    // Gamepads already seated are passed over, so the whole list can be gone through again at
    // every change.
    if (!SDL_IsGameController(device) || portOf(SDL_JoystickGetDeviceInstanceID(device))) continue;
    const int* port = std::ranges::find_if(kGamepadPorts, [&](int p) { return !gamepads_[p]; });
    // The first gamepad shares port 0 with the keyboard, the next two take 2 and 3, and the fourth
    // takes the drum's. A fifth waits until a port is free. One that fails to open leaves its port
    // empty.
    if (port != std::end(kGamepadPorts)) gamepads_[*port].reset(SDL_GameControllerOpen(device));
  }
}

std::optional<int> Controls::portOf(SDL_JoystickID id) const {
  const SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(id);
  for (int port = 0; port < kPortCount; ++port) {
    // SDL finds only opened gamepads by this id and gives null for the rest. Without the null
    // test, a gamepad not yet seated would match the first empty port.
    if (gamepad && gamepads_[port].get() == gamepad) return port;
  }
  return std::nullopt;
}

}  // namespace vandix::host
