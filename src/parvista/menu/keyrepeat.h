// The repeat of one held key: true on frame 1, on frame 31, and then on every 7th.
#pragma once

class KeyRepeat {
 public:
  // Once a frame, with whether the key is held.
  bool keyIn(bool input);

 private:
  int d_repeatCnt = 0;
  int d_threshold = 30;
  int d_interval = 6;
  bool d_prevInput = false;
  bool d_enable_flag = true;
};
