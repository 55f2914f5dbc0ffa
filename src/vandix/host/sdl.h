// SDL's header, and ownership of its subsystems and objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace vandix::host {

// Keeps some of SDL's subsystems running for as long as it lives.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : flags_(flags) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    running_ = SDL_InitSubSystem(flags) == 0;
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (running_) SDL_QuitSubSystem(flags_);
  }

  explicit operator bool() const { return running_; }

 private:
  Uint32 flags_;
  bool running_;
};

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_GameController* gamepad) const { SDL_GameControllerClose(gamepad); }
  void operator()(SDL_GLContext context) const { SDL_GL_DeleteContext(context); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace vandix::host
