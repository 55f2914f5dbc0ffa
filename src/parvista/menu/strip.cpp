/*
 * Draws the menu's main screen for one frame and moves its scroll along. displayMenu draws the
 * logo and prompt, advances the scroll, draws arrows, package and cube at the position reached,
 * and then lets the scroll finish. The arrows pulse by a phase that moves on with each drawing, so
 * their speed follows the frame rate.
 */
#include "parvista/menu/strip.h"

#include <cmath>
#include <numbers>

#include "parvista/display/drawstate.h"
#include "parvista/menu/cube.h"
#include "parvista/menu/cursor.h"
#include "parvista/menu/menu.h"
#include "parvista/menu/preload.h"
#include "parvista/menu/presentation.h"

namespace {

// From left to right in the arrows' image.
enum : int { kLeftArrow, kRightArrow, kLeftArrowPressed, kRightArrowPressed, kArrowIcons };

constexpr f32 kArrowWidth = 39;
constexpr f32 kArrowHeight = 40;
constexpr f32 kArrowMargin = 20;
constexpr f32 kPulseStep = 0.1570796f;  // 40 frames a period

f32 l_theta, r_theta;
GXTexObj s_iconTexture;

// The phase is kept small, or after some days a float could no longer add the step to it.
f32 pulse(f32& theta) {
  theta = std::fmod(theta + kPulseStep, 2 * std::numbers::pi_v<f32>);
  // The factor swings between about 1.04 and 1.27, so an arrow is always a little wider than its
  // icon.
  return 1 + 0.1f * std::exp(std::sin(theta));
}

// An arrow grows only in the direction it points.
void drawArrow(s16 x, s16 y, int iconIndex) {
  f32 left = x, right = left + kArrowWidth;
  if (iconIndex == kLeftArrow || iconIndex == kLeftArrowPressed) {
    // `right` was fixed beforehand, so only the tip moves: a factor of 1.1 shifts it by 3.9.
    left = toS16(x - kArrowWidth * (pulse(l_theta) - 1.0));
  } else if (iconIndex == kRightArrow || iconIndex == kRightArrowPressed) {
    right = toS16(left + kArrowWidth * pulse(r_theta));
  } else {
    return;
  }

  setSingleStage(GX_REPLACE, GX_TEXMAP1, GX_COLOR_NULL);
  TEXGetGXTexObjFromPalette(getArrowsTexture().tplPtr, &s_iconTexture, 0);
  GXLoadTexObj(&s_iconTexture, GX_TEXMAP1);
  setVertexFormat({kWholePosition, kFloatTexCoord});
  sendQuad({{left, f32(y), 0}, right - left, kArrowHeight}, kWholePosition, [=](Corner corner) {
    // The four icons share the image's width, so icon 1 takes the part from 0.25 to 0.5.
    GXTexCoordF32((f32(iconIndex) + corner.across) / f32(kArrowIcons), corner.down);
  });
}

void drawSelectionPart(DemoContents* dc, const StripLayout& layout, f32 par) {
  const f32 width = f32(layout.cells) * layout.cellWidth;
  const f32 left = -width / 2;
  const s16 y = toS16(layout.top);
  const Direction pressed = getPressedArrow();
  // One cell 96 wide puts the strip's left edge at -48 and the arrows at -108 and 64.
  drawArrow(toS16(left - kArrowMargin - 40), y, pressed == Left ? kLeftArrowPressed : kLeftArrow);
  drawArrow(toS16(left + kArrowMargin + width - 4), y,
            pressed == Right ? kRightArrowPressed : kRightArrow);

  drawPkgImage(dc, par);
  drawCube(getLeftBannersIdx(), par, getContentsCount());
}

}  // namespace

void displayMenu() {
  DemoContents* dc = getFocusedItem();
  drawLogo(dc);
  drawPressButtonA_Message1(dc);

  const StripLayout layout = getStripLayout();
  // Called in the vertical layout too, where nothing is drawn from it, so that scrolling goes on.
  const f32 par = advanceScroll(layout.cellWidth);
  if (!layout.vertical) drawSelectionPart(dc, layout, par);
  // After the drawing, so that all pieces of this frame show the same step.
  finishScroll(layout.cellWidth);
}
