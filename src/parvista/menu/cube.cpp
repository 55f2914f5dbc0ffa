// A step is two quarter turns that bring the next picture to the front. When it ends, the cube
// snaps back to its rest pose, and the tables below hand every visible face the picture that it had
// in the end pose. Pictures and places so carry over, but the snap can be seen: the light changes
// on two faces, whose normals lean, and so does the shell's far rim, as faces are drawn in a fixed
// order.
#include "parvista/menu/cube.h"

#include <array>
#include <cmath>

#include "parvista/display/graphics.h"
#include "parvista/menu/menu.h"
#include "parvista/menu/wallpaper.h"
#include "parvista/playback/sofdec_files/sofdec.h"
#include "vandix/sdk/os.h"

namespace {

enum LEFTRIGHT { NONE, LEFT, RIGHT };
enum : s32 { kBottom, kRightSide, kTop, kLeftSide, kBack, kFront, kFaces };

constexpr f32 kRadiansPerDegree = 0.01745329f;
constexpr f32 kTilt = 0.3490658f;
constexpr Vec kOffset{-5, 20, 100};  // in the camera's axes

constexpr Vec kLightPosition{100, 100, 100};
constexpr GXColor kPictureLight{0xF0, 0xF0, 0xF0, 0xFF};
constexpr GXColor kShellLight{0x4A, 0x18, 0xFF, 0xFF};

using Face = std::array<Vec, 4>;

constexpr std::array<Face, kFaces> cubeOfHalfSize(f32 h) {
  return {{
      {{{-h, -h, -h}, {-h, -h, +h}, {+h, -h, +h}, {+h, -h, -h}}},
      {{{+h, +h, -h}, {+h, -h, -h}, {+h, -h, +h}, {+h, +h, +h}}},
      {{{-h, +h, -h}, {+h, +h, -h}, {+h, +h, +h}, {-h, +h, +h}}},
      {{{-h, +h, -h}, {-h, +h, +h}, {-h, -h, +h}, {-h, -h, -h}}},
      {{{-h, +h, -h}, {-h, -h, -h}, {+h, -h, -h}, {+h, +h, -h}}},
      {{{-h, +h, +h}, {+h, +h, +h}, {+h, -h, +h}, {-h, -h, +h}}},
  }};
}

constexpr auto qu = cubeOfHalfSize(75);
constexpr auto quouter = cubeOfHalfSize(80);

// The bottom and the left side are lit as if they leaned forward.
constexpr Vec qunrm[kFaces] = {{0, -1, 1}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 1}, {0, 0, -1}, {0, 0, 1}};

// The middle three quarters of a 4:3 movie are square.
constexpr f32 qutex[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr f32 movtex[4][2] = {{0.125f, 0}, {0.875f, 0}, {0.875f, 1}, {0.125f, 1}};

// Each row is the one before it, carried through a step to the next content.
constexpr s32 TexIndices[3][kFaces] = {{3, 2, 1, 3, 3, 0}, {2, 0, 3, 3, 1, 3}, {0, 3, 3, 1, 3, 2}};
constexpr u32 kShellImages = 4;

TEXPalette* cubeTpl_inner;
TEXPalette* cubeTpl_outer;

s32 cubeStat;
s32 s_lastIndex;
f32 s_wobbleCounter;

struct Pose {
  LEFTRIGHT turn;
  Vec degrees;
};

Pose poseAt(f32 bias) {
  const f32 b = 2 * bias;
  if (b > 0) return {LEFT, b < 1 ? Vec{0, 0, 90 * b} : Vec{0, -90 * (b - 1), 90}};
  if (b < 0) return {RIGHT, b >= -1 ? Vec{90 * b, 0, 0} : Vec{-90, 0, 90 * (1 + b)}};
  return {NONE, {}};
}

// A jump from one end of the list to the other is a step around that end.
void processCubeStat(s32 i, s32 n) {
  if (i < s_lastIndex) cubeStat += s_lastIndex == n - 1 && i == 0 ? +1 : -1;
  if (i > s_lastIndex) cubeStat += s_lastIndex == 0 && i == n - 1 ? -1 : +1;
  s_lastIndex = i;
}

// The faces that stay hidden during this turn get the first picture.
s32 cubeDetermineTextureIndex(s32 i, s32 face, LEFTRIGHT turn, s32 n) {
  const auto ahead = [=](s32 places) { return (i + places + 2 * n) % n; };
  switch (face) {
    case kFront: return i;
    case kRightSide: return ahead(-1);
    case kTop: return ahead(n / 2);
    case kLeftSide: return turn == RIGHT ? ahead(n / 2 + 1) : 0;
    case kBack: return turn == LEFT ? ahead(n / 2 - 1) : 0;
    default: return turn == NONE ? 0 : ahead(turn == LEFT ? -2 : +1);
  }
}

s32 cubeDetermineOuterTextureIndex(s32 face) { return TexIndices[(cubeStat % 3 + 3) % 3][face]; }

// The face that is in front when the turn is over.
s32 determineVideoCubeSide(LEFTRIGHT turn) {
  constexpr s32 kSides[] = {kFront, kRightSide, kBottom};
  return kSides[turn];
}

// Five units to and fro, in 144 frames.
Vec cubeGetWaberOffset() {
  constexpr f32 kDegreesPerFrame = 2.5f;
  constexpr f32 kPi = 3.141592f;
  s_wobbleCounter += 1;
  if (kDegreesPerFrame * s_wobbleCounter >= 360) s_wobbleCounter = 0;
  return {0, 0, 5 * std::sin(kDegreesPerFrame * (kPi * s_wobbleCounter / 180))};
}

void loadMatrices(const Mtx position, const Mtx normal) {
  GXLoadPosMtxImm(position, GX_PNMTX0);
  GXLoadNrmMtxImm(normal, GX_PNMTX0);
  GXSetCurrentMtx(GX_PNMTX0);
}

void placeCube(const Mtx view, Vec degrees) {
  Mtx model, step;
  const Vec wobble = cubeGetWaberOffset();
  C_MTXTrans(model, wobble.x + kOffset.x, wobble.y + kOffset.y, wobble.z + kOffset.z);
  C_MTXConcat(model, view, model);

  // A vertex goes through these from the last to the first.
  const std::pair<char, f32> rotations[] = {
      {'x', kTilt},
      {'y', -kTilt},
      {'z', degrees.z * kRadiansPerDegree},
      {'y', degrees.y * kRadiansPerDegree},
      {'x', degrees.x * kRadiansPerDegree},
  };
  for (const auto& [axis, radians] : rotations) {
    C_MTXRotRad(step, axis, radians);
    C_MTXConcat(model, step, model);
  }

  Mtx normal;
  C_MTXInvXpose(model, normal);
  loadMatrices(model, normal);
}

void cubeSetTev(GXColor light) {
  setSingleStage(GX_MODULATE, GX_TEXMAP0, GX_COLOR0A0);
  setVertexFormat({kFloatPosition, kFloatNormal, kFloatTexCoord});

  GXSetLight(GX_LIGHT0, kLightPosition, light);
  GXSetChanCtrl(GX_COLOR0A0, TRUE, GX_SRC_REG, GX_SRC_REG, GX_LIGHT0, GX_DF_CLAMP, GX_AF_NONE);
  GXSetChanAmbient(GX_COLOR0, {0xA0, 0xA0, 0xA0, 0xA0});
  GXSetChanAmbient(GX_ALPHA0, {0xFF, 0xFF, 0xFF, 0xFF});
  GXSetChanMaterial(GX_COLOR0A0, {0xFF, 0xFF, 0xFF, 0xFF});
}

void bindImage(const TEXPalette* file, u32 index) {
  GXTexObj texObj;
  TEXGetGXTexObjFromPalette(file, &texObj, TEXHasImage(file, index) ? index : 0);
  GXLoadTexObj(&texObj, GX_TEXMAP0);
}

void drawFace(const Face& corners, Vec normal, const f32 st[4][2]) {
  GXBegin(GX_QUADS, GX_VTXFMT0, 4);
  for (int k = 0; k < 4; ++k) {
    GXPositionF32(corners[k].x, corners[k].y, corners[k].z);
    GXNormalF32(normal.x, normal.y, normal.z);
    GXTexCoordF32(st[k][0], st[k][1]);
  }
  GXEnd();
}

}  // namespace

void initCube() {
  OSReport("initCube() called\n");
  loadTextureFile(&cubeTpl_inner, "cubetex.tpl", 1);
  loadTextureFile(&cubeTpl_outer, "Wtex.tpl", kShellImages);

  for (int i = 0; i < getContentsCount(); ++i) {
    if (TEXHasImage(cubeTpl_inner, i)) continue;
    OSReport("cubetex.tpl has fewer pictures than there are contents, so picture 0 stands in.\n");
    break;
  }
}

void drawCube(s32 i, f32 bias, s32 n) {
  processCubeStat(i, n);
  const Pose pose = poseAt(bias);
  Mtx view;
  GetModelViewMtx(view);
  placeCube(view, pose.degrees);

  const bool playing = isSofdecPlaying(&bg_movie_par);
  const s32 videoFace = determineVideoCubeSide(pose.turn);
  cubeSetTev(kPictureLight);
  for (s32 face = 0; face < kFaces; ++face) {
    if (playing && face == videoFace) continue;
    bindImage(cubeTpl_inner, cubeDetermineTextureIndex(i, face, pose.turn, n));
    drawFace(qu[face], qunrm[face], qutex);
  }

  if (playing) {
    sofdecPrepareTex(&ytexobj, &ctexobj);
    drawFace(qu[videoFace], qunrm[videoFace], movtex);
    restoreColorChannel();
  }

  cubeSetTev(kShellLight);
  for (s32 face = 0; face < kFaces; ++face) {
    bindImage(cubeTpl_outer, cubeDetermineOuterTextureIndex(face));
    drawFace(quouter[face], qunrm[face], qutex);
  }

  loadMatrices(view, view);
  restoreColorChannel();
}

s32 cubeGetStat() { return cubeStat; }
