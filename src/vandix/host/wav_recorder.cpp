#include "vandix/host/wav_recorder.h"

#include <algorithm>
#include <bit>

#include "vandix/host/usage_error.h"

namespace vandix::host {

static_assert(std::endian::native == std::endian::little, "WAV is written as it lies in memory");

WavRecorder::WavRecorder(const std::filesystem::path& file) : out_(file, std::ios::binary) {
  if (!out_) throw UsageError("cannot write the recording " + file.string());
  writeHeader();
}

void WavRecorder::write(std::span<const PcmSample> samples) {
  out_.write(reinterpret_cast<const char*>(samples.data()),
             static_cast<std::streamsize>(samples.size_bytes()));
  dataBytes_ += samples.size_bytes();
}

bool WavRecorder::finish() {
  out_.seekp(0);
  writeHeader();
  out_.close();
  return out_.good();
}

void WavRecorder::writeHeader() {
  struct {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t riffBytes = 0;
    char waveFmt[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t fmtBytes = 16;
    uint16_t encoding = 1;
    uint16_t channels = 2;
    uint32_t sampleRate = kSampleRate;
    uint32_t byteRate = kSampleRate * sizeof(PcmSample);
    uint16_t sampleBytes = sizeof(PcmSample);
    uint16_t bits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;
  } header;

  // After six hours the lengths no longer fit; readers take the largest as "to the end".
  const auto length = [](uint64_t bytes) {
    return uint32_t(std::min<uint64_t>(bytes, UINT32_MAX));
  };
  header.riffBytes = length(dataBytes_ + sizeof header - 8);
  header.dataBytes = length(dataBytes_);
  out_.write(reinterpret_cast<const char*>(&header), sizeof header);
}

}  // namespace vandix::host
