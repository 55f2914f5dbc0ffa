// The four controller ports and the reset button.
#pragma once

#include <utility>

#include "vandix/host/panel.h"

namespace vandix {

class Ports {
 public:
  host::Pads pads{host::Pad{}};

  void setResetButton(bool down) {
    resetDown_ = down;
    resetPressUnseen_ |= down;
  }

  // A press is seen once, even if it was over before the program looked.
  bool readResetButton() { return std::exchange(resetPressUnseen_, false) || resetDown_; }

 private:
  bool resetDown_ = false;
  bool resetPressUnseen_ = false;
};

}  // namespace vandix
