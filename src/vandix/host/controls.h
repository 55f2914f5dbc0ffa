// Keyboard and gamepads, read as the console's controllers and buttons.
#pragma once

#include <array>
#include <optional>
#include <set>

#include "vandix/host/panel.h"
#include "vandix/host/sdl.h"

namespace vandix::host {

class Controls {
 public:
  // Buttons are those held now, and those tapped and let go since the reading before.
  struct Reading {
    Pads pads;
    bool resetDown = false;
    bool toggleCover = false;
    bool toggleFullscreen = false;
    bool switchOff = false;
  };

  Controls();

  // Also keeps the window responsive, so call it often.
  Reading read();

 private:
  void keyChanged(const SDL_KeyboardEvent& event, Reading& reading);
  void gamepadPressed(const SDL_ControllerButtonEvent& event);
  void seatGamepads();
  std::optional<int> portOf(SDL_JoystickID id) const;

  SdlSubsystem events_{SDL_INIT_EVENTS};
  SdlSubsystem gamepadSupport_{SDL_INIT_GAMECONTROLLER};
  std::array<SdlPtr<SDL_GameController>, kPortCount> gamepads_;
  std::array<uint16_t, kPortCount> taps_{};
  std::set<SDL_Keycode> heldKeys_;
};

}  // namespace vandix::host
