#include "parvista/control/cameramove.h"

#include "parvista/control/rendering.h"
#include "parvista/display/FrameBar.h"

namespace {

constexpr int kZoomSteps = 20;

// Never step 0, which rendering() would take for the standard camera.
void showStep(int step) {
  FrameBarTick();
  watchResetAndDrive();
  rendering(f32(step) / kZoomSteps);
}

}  // namespace

void cameraFahrtVor() {
  for (int step = kZoomSteps; step > 0; --step) showStep(step);
}

void cameraFahrtZurueck() {
  for (int step = 1; step < kZoomSteps; ++step) showStep(step);
}
