/*
 * Keeps what the kit's libraries share: the switch that lets their sound through, and the
 * program's error callback.
 */
#include "vandix/kit/adxm.h"

#include "vandix/kit/internal.h"
#include "vandix/machine/console.h"

using vandix::console;

namespace {

bool s_running = false;
void (*s_errorCallback)(void*, const char*) = nullptr;
void* s_errorObject = nullptr;

}  // namespace

// The disc is the only file system there is.
void ADXVJ_SetupDvdFs(void*) {}

void ADXM_SetupThrd(void*) { s_running = true; }
void ADXM_ShutdownThrd() { s_running = false; }

void ADXM_SetCbErr(void (*callback)(void*, const char*), void* object) {
  s_errorCallback = callback;
  s_errorObject = object;
}

void ADXM_ExecMain() { console().clock.poll(); }

namespace vandix::kit {

// The callback hears of the error first; if none is set, or it returns, the console panics, so
// callers need no code for what follows a failure.
void fail(const std::string& message) {
  if (s_errorCallback) s_errorCallback(s_errorObject, message.c_str());
  console().panic(__FILE_NAME__, __LINE__, message);
}

int findFile(const char* path) {
  const std::optional<int> entry = console().disc.find(path);
  if (!entry) fail(std::string(path) + ": not on the disc");
  return *entry;
}

// The switch is read at each call, so a source may be added before the setup; while it is off, the
// source is not called.
void addSource(Mixer::Source source) {
  console().mixer.connect([source = std::move(source)](std::span<Sample> sum) {
    if (s_running) source(sum);
  });
}

}  // namespace vandix::kit
