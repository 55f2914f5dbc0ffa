#include "vandix/host/speaker.h"

#include <array>

namespace vandix::host {
namespace {

constexpr Uint16 kDeviceBufferSamples = 512;

// Enough in hand to ride out a late frame, and little enough for a drum hit to feel prompt.
constexpr size_t kUsualQueue = kSampleRate * 40 / 1000;
constexpr size_t kLowQueue = kUsualQueue / 2;
constexpr size_t kHighQueue = kUsualQueue * 2;

// Nothing but a stall keeps the queue high for this many samples on end.
constexpr size_t kLongestBacklog = kSampleRate / 4;

}  // namespace

Speaker::Speaker() {
  if (!audio_) return;
  SDL_AudioSpec format{};
  format.freq = kSampleRate;
  format.format = AUDIO_S16SYS;
  format.channels = 2;
  format.samples = kDeviceBufferSamples;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void Speaker::play(std::span<const PcmSample> samples) {
  const size_t queued = queuedSamples();

  // The sound that is caught up on after a stall would make all that follows late, so new sound is
  // left out until the queue is down to its usual length.
  const size_t limit = backlog_ > kLongestBacklog ? kUsualQueue : kHighQueue;
  backlog_ = queued > limit ? backlog_ + samples.size() : 0;
  if (backlog_ > kLongestBacklog) return;

  if (!device_ || samples.empty() || queued + samples.size() > kMaxQueuedSamples) return;

  // The device's crystal is not the host clock's. One sample more or fewer in a block makes up
  // for that unheard, where letting the queue run dry or over would click.
  if (queued == 0) {
    queue(std::array<PcmSample, kUsualQueue>{});
  } else if (queued < kLowQueue) {
    queue(samples.first(1));
  } else if (queued > kHighQueue) {
    samples = samples.subspan(1);
  }
  queue(samples);
}

size_t Speaker::queuedSamples() const {
  return device_ ? SDL_GetQueuedAudioSize(device_) / sizeof(PcmSample) : 0;
}

void Speaker::queue(std::span<const PcmSample> samples) {
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

}  // namespace vandix::host
