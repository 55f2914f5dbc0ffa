#include "parvista/menu/cursor.h"

#include <cstdlib>

#include "parvista/menu/affenoverlay.h"
#include "parvista/menu/menu.h"

namespace {

constexpr int kScrollSpeed = 4;  // units a frame
constexpr int kRepeatDelay = 30;
constexpr double kRepeatRewind = 0.65;

int s_leftBannersIdx;
int s_scrollVelocity;  // positive towards the previous content
int xbias;

int s_autoRepeat_flag;
int s_repeat_count;
Direction s_prev;

// Whether the direction has started a step since it was last released.
int s_lScroll, s_rScroll;
int s_leftKeyPressed_flag, s_rightKeyPressed_flag;

// Once a held direction has begun to repeat, its steps follow each other without a pause.
void tryStep(bool passedFilter, int& hasScrolled, int velocity) {
  if (!passedFilter && !(hasScrolled && s_autoRepeat_flag)) return;
  s_scrollVelocity = velocity;
  hasScrolled = 1;
}

}  // namespace

Direction repeatProc(Direction d) {
  if (d != s_prev) {
    s_autoRepeat_flag = 0;
    s_repeat_count = 1;
    s_prev = d;
    return d;
  }
  if (++s_repeat_count <= kRepeatDelay) return None;
  s_autoRepeat_flag = 1;
  s_repeat_count = static_cast<int>(kRepeatRewind * s_repeat_count);
  return d;
}

void requestMoveCursor(Direction dir) {
  const Direction filtered = repeatProc(dir);

  // The drummers face the player, so their left is the player's right.
  s_leftKeyPressed_flag = dir == Left;
  s_rightKeyPressed_flag = dir == Right;
  if (dir == Left) AffenEvent(EVENT_RIGHT);
  if (dir == Right) AffenEvent(EVENT_LEFT);

  if (s_scrollVelocity != 0) return;
  if (dir == Left) {
    tryStep(filtered == Left, s_lScroll, +kScrollSpeed);
  } else if (dir == Right) {
    tryStep(filtered == Right, s_rScroll, -kScrollSpeed);
  } else {
    s_lScroll = s_rScroll = 0;
  }
}

int getFocusedItemIdx() {
  if (s_scrollVelocity == 0) return s_leftBannersIdx;
  const int n = getContentsCount();
  return (s_leftBannersIdx + n + (s_scrollVelocity > 0 ? -1 : 1)) % n;
}

DemoContents* getFocusedItem() { return &g_demoContents[getFocusedItemIdx()]; }

int getLeftBannersIdx() { return s_leftBannersIdx; }

Direction getPressedArrow() {
  if (s_leftKeyPressed_flag) return Left;
  return s_rightKeyPressed_flag ? Right : None;
}

f32 advanceScroll(f32 cellWidth) {
  xbias += s_scrollVelocity;
  return f32(xbias) / cellWidth;
}

void finishScroll(f32 cellWidth) {
  if (f32(std::abs(xbias)) < cellWidth) return;
  s_leftBannersIdx = getFocusedItemIdx();
  xbias = 0;
  s_scrollVelocity = 0;
}
