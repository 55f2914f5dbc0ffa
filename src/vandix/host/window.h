// The window, or its invisible stand-in, with the OpenGL ES context that everything draws in.
#pragma once

#include <optional>
#include <string>

#include "vandix/host/sdl.h"

namespace vandix::host {

struct Size {
  int width, height;
};

class Window {
 public:
  enum class Kind { Headless, Framed, Fullscreen };

  // Makes the context current. Throws UsageError when the host cannot provide one.
  Window(Kind kind, Size size);

  Size drawableSize() const;

  // Shows what was drawn to the default frame buffer, without waiting for the monitor.
  void swap();

  void toggleFullscreen();
  void setTitle(std::string title);

 private:
  void place(const SDL_Rect& bounds);

  SDL_Rect framedPlace_{};
  std::optional<SdlSubsystem> video_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<void> context_;
};

}  // namespace vandix::host
