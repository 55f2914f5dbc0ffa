// The host's sound device. Where there is none, sound simply goes nowhere.
#pragma once

#include <span>

#include "vandix/host/pcm.h"
#include "vandix/host/sdl.h"

namespace vandix::host {

class Speaker {
 public:
  // The queue never grows beyond this, even if the device stops taking sound.
  static constexpr size_t kMaxQueuedSamples = kSampleRate / 5;

  Speaker();
  ~Speaker();

  void play(std::span<const PcmSample> samples);
  size_t queuedSamples() const;

 private:
  void queue(std::span<const PcmSample> samples);

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  SDL_AudioDeviceID device_ = 0;
  size_t backlog_ = 0;  // samples that came since the queue has been too long
};

}  // namespace vandix::host
