// GX: all drawing. Every setting stays until it is set again.
#pragma once

#include "vandix/machine/graphics_codes.h"
#include "vandix/sdk/mtx.h"
#include "vandix/sdk/vi.h"

using GXColor = vandix::Color;

// Wider than GXColor and signed, so that a combiner register can start below 0 or above 255.
struct GXColorS10 {
  s16 r, g, b, a;
};

// Set-up and the end of a frame. The picture is 640 × 480 and is always drawn and copied whole.

struct GXFifoObj;
// Here and below, an enumeration with a single value marks a setting that the console does not
// vary; the functions that take it ignore the argument.
enum GXPixelFmt { GX_PF_RGB8_Z24 };
enum GXDepthFmt { GX_ZC_LINEAR };
enum GXGamma { GX_GM_1_0 };
// The largest 24-bit depth, 16777215. GXSetCopyClear takes depths on this scale, while
// GXSetViewport takes 0 to 1.
inline constexpr u32 GX_FARTHEST_DEPTH = 0xFFFFFF;

// Resets the geometry and pixel settings, so call it before the others. It returns the given block
// itself and ignores the size.
GXFifoObj* GXInit(void* fifo, u32 size);
// Panics unless given 0, 0, 640, 480, 0 and 1.
void GXSetViewport(f32 left, f32 top, f32 width, f32 height, f32 nearZ, f32 farZ);
void GXSetScissor(u32 left, u32 top, u32 width, u32 height);
void GXSetPixelFmt(GXPixelFmt pixels, GXDepthFmt depth);
// The result is meant for GXSetDispCopyYScale. The first height must not be 0, as it is the
// divisor.
f32 GXGetYScaleFactor(u16 efbHeight, u16 xfbHeight);
u16 GXSetDispCopyYScale(f32 scale);  // returns the lines of a copy
void GXSetDispCopySrc(u16 left, u16 top, u16 width, u16 height);
void GXSetDispCopyDst(u16 width, u16 height);
void GXSetDispCopyGamma(GXGamma gamma);
// The patterns are never read.
void GXSetCopyFilter(BOOL aa, const u8 samplePattern[12][2], BOOL filter, const u8 vfilter[7]);
// Takes effect when the next GXCopyDisp clears, not at once.
void GXSetCopyClear(GXColor color, u32 depth);
// Panics if clear is FALSE. Colour and depth are cleared together, after the copy.
void GXCopyDisp(void* frameBuffer, BOOL clear);
void GXInvalidateVtxCache();
void GXInvalidateTexAll();

// Waits for the drawing, then runs the callback as an interrupt.
void GXDrawDone();
// The callback runs inside GXDrawDone with interrupts off, so it must not wait for one. Null
// removes it.
void GXSetDrawDoneCallback(void (*callback)());

// Matrices. There is one slot for positions and normals, and one for texture coordinates.

enum GXProjectionType { GX_PERSPECTIVE, GX_ORTHOGRAPHIC };
enum GXMtxSlot { GX_PNMTX0 };
// GX_IDENTITY is meant for GXSetTexGen, where it leaves the coordinate as sent.
enum GXTexMtx { GX_TEXMTX0, GX_IDENTITY };
enum GXTexMtxType { GX_MTX2x4 };

// The type must fit the matrix: it is not derived from the values, and GXGetProjectionv picks its
// columns by it.
void GXSetProjection(const Mtx44 matrix, GXProjectionType type);

// The type, then of a perspective matrix [0][0], [0][2], [1][1], [1][2], [2][2] and [2][3]; an
// orthographic one gives [0][3] and [1][3] for the second and fourth of those.
void GXGetProjectionv(f32 values[7]);

void GXLoadPosMtxImm(const Mtx matrix, GXMtxSlot slot);
// Loading a position matrix does not update this one. Under uneven scaling normals need the
// inverse transpose, which C_MTXInvXpose computes.
void GXLoadNrmMtxImm(const Mtx matrix, GXMtxSlot slot);
void GXSetCurrentMtx(GXMtxSlot slot);
// Only the first two of the matrix's three rows are used.
void GXLoadTexMtxImm(const Mtx matrix, GXTexMtx slot, GXTexMtxType type);

// Vertices. Each one sends exactly the attributes described, in the order of GXAttr.

using GXPrimitive = vandix::Primitive;
inline constexpr auto GX_QUADS = GXPrimitive::Quads;
inline constexpr auto GX_LINES = GXPrimitive::Lines;
enum GXVtxFmt { GX_VTXFMT0 };
enum GXAttr { GX_POS_XYZ, GX_NRM_XYZ, GX_CLR_RGBA, GX_TEX_ST };
// The type decides which call must send the attribute: a position described as GX_S16 has to come
// from GXPositionS16, and GXPositionF32 would panic.
enum GXAttrType { GX_F32, GX_S16, GX_RGBA8 };
enum GXTexOffset { GX_TO_ZERO };
enum GXCullMode { GX_CULL_NONE };

void GXClearVtxDesc();
// The order of these calls is the order that the vertex calls are checked against, so add
// attributes in the order of GXAttr.
void GXAddVtxAttr(GXVtxFmt format, GXAttr attribute, GXAttrType type);
// 6 is one pixel and 255, the widest, is 42.5.
void GXSetLineWidth(u8 sixthsOfAPixel, GXTexOffset offset);
void GXSetCullMode(GXCullMode mode);

// The count must be exact: one attribute too many panics when it is sent, one too few in GXEnd.
void GXBegin(GXPrimitive primitive, GXVtxFmt format, u16 vertexCount);
void GXPositionF32(f32 x, f32 y, f32 z);
void GXPositionS16(s16 x, s16 y, s16 z);
void GXNormalF32(f32 x, f32 y, f32 z);
void GXColorRGBA8(u32 color);
void GXTexCoordF32(f32 s, f32 t);
void GXTexCoordS16(s16 s, s16 t);
// Draws the batch with the settings in force at this moment.
void GXEnd();

// Colour channels and the light. Only the first channel pair reaches the combiner.

enum GXChannelID { GX_COLOR_NULL, GX_COLOR0, GX_ALPHA0, GX_COLOR0A0, GX_COLOR1A1 };
enum GXColorSrc { GX_SRC_REG, GX_SRC_VTX };
enum GXLightID { GX_LIGHT_NULL, GX_LIGHT0 };
enum GXDiffuseFn { GX_DF_NONE, GX_DF_CLAMP };
enum GXAttnFn { GX_AF_NONE };

// Any count above 0 has the same effect; 0 turns the channel off.
void GXSetNumChans(u8 count);
// A lit channel must use the register as ambient source, GX_LIGHT0 and GX_DF_CLAMP, or the call
// panics. The material may come from the register or the vertex.
void GXSetChanCtrl(GXChannelID channel, BOOL lit, GXColorSrc ambient, GXColorSrc material,
                   GXLightID light, GXDiffuseFn diffuse, GXAttnFn attenuation);
void GXSetChanAmbient(GXChannelID channel, GXColor color);
void GXSetChanMaterial(GXChannelID channel, GXColor color);
// The caller must apply the view matrix to the position first, and send it again when the camera
// moves.
void GXSetLight(GXLightID light, Vec positionInCameraSpace, GXColor color);

// Textures. There are no mipmaps.

using GXTexFmt = vandix::TextureFormat;
inline constexpr auto GX_TF_I8 = GXTexFmt::I8;
inline constexpr auto GX_TF_IA8 = GXTexFmt::IA8;
inline constexpr auto GX_TF_RGB565 = GXTexFmt::RGB565;
inline constexpr auto GX_TF_RGB5A3 = GXTexFmt::RGB5A3;
inline constexpr auto GX_TF_RGBA8 = GXTexFmt::RGBA8;
inline constexpr auto GX_TF_C8 = GXTexFmt::C8;
using GXTlutFmt = vandix::PaletteFormat;
inline constexpr auto GX_TL_RGB5A3 = GXTlutFmt::RGB5A3;
using GXTexWrapMode = vandix::Wrap;
inline constexpr auto GX_CLAMP = GXTexWrapMode::Clamp;
using GXTexFilter = vandix::Filter;
inline constexpr auto GX_NEAR = GXTexFilter::Nearest;
inline constexpr auto GX_LINEAR = GXTexFilter::Linear;
// The null values tell GXSetTevOrder that a stage has no texture. They are not valid for
// GXLoadTexObj or GXSetTexGen.
enum GXTexMapID { GX_TEXMAP_NULL = -1, GX_TEXMAP0, GX_TEXMAP1 };
enum GXTexCoordID { GX_TEXCOORD_NULL = -1, GX_TEXCOORD0, GX_TEXCOORD1 };
enum GXTexGenType { GX_TG_MTX2x4 };
enum GXTexGenSrc { GX_TG_TEX0 };

// Describes a texture without owning it: the image and palette are pointers to the program's
// memory, which must outlive their use.
struct _GXTexObj {
  vandix::Texture texture;
  vandix::Sampling sampling;
};
using GXTexObj = _GXTexObj;

u32 GXGetTexBufferSize(u16 width, u16 height, GXTexFmt format);

// The object starts with linear filters and without a palette.
void GXInitTexObj(GXTexObj* object, const void* image, u16 width, u16 height, GXTexFmt format,
                  GXTexWrapMode wrapS, GXTexWrapMode wrapT);
// Call this and GXSetTexObjTlut after GXInitTexObj, which overwrites the whole object.
void GXSetTexObjFilter(GXTexObj* object, GXTexFilter minify, GXTexFilter magnify);
void GXSetTexObjTlut(GXTexObj* object, const void* palette, GXTlutFmt format, u16 entries);
// Must be repeated after the object changes, because the map receives a copy.
void GXLoadTexObj(const GXTexObj* object, GXTexMapID map);

void GXSetNumTexGens(u8 count);
void GXSetTexGen(GXTexCoordID coord, GXTexGenType type, GXTexGenSrc source, GXTexMtx matrix);

// The colour combiner. Each lane of a stage computes (d ± mix(a, b, c)) × scale for the next.

using GXTevStageID = int;  // 0 to 3
// The values are row numbers in the table of GXSetTevMode, so a new mode needs a row at the same
// place.
enum GXTevMode { GX_MODULATE, GX_DECAL, GX_BLEND, GX_REPLACE, GX_PASSCLR };
enum GXTevOp { GX_TEV_ADD, GX_TEV_SUB };
enum GXTevRegID { GX_TEVREG0 };
enum GXTevSwapSel { GX_TEV_SWAP0, GX_TEV_SWAP1, GX_TEV_SWAP2, GX_TEV_SWAP3 };

using GXTevArg = vandix::Operand;
// The CC names are for colour lanes and the CA names for alpha lanes. Both stand for the same
// operand.
inline constexpr auto GX_CC_ZERO = GXTevArg::Zero, GX_CA_ZERO = GX_CC_ZERO;
inline constexpr auto GX_CC_CPREV = GXTevArg::Previous, GX_CA_APREV = GX_CC_CPREV;
inline constexpr auto GX_CC_APREV = GXTevArg::PreviousAlpha;
inline constexpr auto GX_CC_C0 = GXTevArg::Register0, GX_CA_A0 = GX_CC_C0;
inline constexpr auto GX_CC_TEXC = GXTevArg::Texture, GX_CA_TEXA = GX_CC_TEXC;
inline constexpr auto GX_CC_KONST = GXTevArg::Constant, GX_CA_KONST = GX_CC_KONST;

using GXTevKonstSel = vandix::Constant;
inline constexpr auto GX_TEV_KCSEL_K0 = GXTevKonstSel::K0, GX_TEV_KASEL_K0_A = GX_TEV_KCSEL_K0;
inline constexpr auto GX_TEV_KCSEL_K1 = GXTevKonstSel::K1, GX_TEV_KASEL_K1_A = GX_TEV_KCSEL_K1;
inline constexpr auto GX_TEV_KCSEL_K2 = GXTevKonstSel::K2, GX_TEV_KASEL_K2_A = GX_TEV_KCSEL_K2;
inline constexpr auto GX_TEV_KCSEL_K3 = GXTevKonstSel::K3;
inline constexpr auto GX_TEV_KCSEL_1_4 = GXTevKonstSel::Quarter;
inline constexpr auto GX_TEV_KASEL_1 = GXTevKonstSel::One;

using GXComponent = vandix::Component;
inline constexpr auto GX_RED = GXComponent::Red;
inline constexpr auto GX_GREEN = GXComponent::Green;
inline constexpr auto GX_BLUE = GXComponent::Blue;
inline constexpr auto GX_ALPHA = GXComponent::Alpha;

// Operands alone make a lane that adds, scales by 1 and clamps. With a = 0, b = 1, c = 0.5, d =
// 0.25 and a scale of 2, it yields (0.25 + 0.5) × 2 = 1.5 before clamping.
struct GXTevLane {
  GXTevArg a, b, c, d;
  GXTevOp op = GX_TEV_ADD;
  u8 scale = 1;
  BOOL clamp = TRUE;
};

// Panics outside 1 to 4. The settings of the stages themselves are kept.
void GXSetNumTevStages(u8 count);
void GXSetTevOrder(GXTevStageID stage, GXTexCoordID coord, GXTexMapID map, GXChannelID channel);
void GXSetTevMode(GXTevStageID stage, GXTevMode mode);
// Replaces what GXSetTevMode stored for the stage, and the other way round: the last call wins.
void GXSetTevLanes(GXTevStageID stage, const GXTevLane& color, const GXTevLane& alpha);
void GXSetTevKonstSel(GXTevStageID stage, GXTevKonstSel color, GXTevKonstSel alpha);
void GXSetTevKonst(int index, GXColor color);
void GXSetTevRegister(GXTevRegID reg, GXColorS10 color);
void GXSetTevSwap(GXTevStageID stage, GXTevSwapSel raster, GXTevSwapSel texture);
// Each argument names the component that supplies that output: red, red, red, alpha spreads red
// over the three colours.
void GXSetTevSwapTable(GXTevSwapSel table, GXComponent r, GXComponent g, GXComponent b,
                       GXComponent a);

// Blending and depth

enum GXBlendMode { GX_BM_NONE, GX_BM_BLEND };
enum GXLogicOp { GX_LO_CLEAR, GX_LO_SET };  // neither mode applies it
using GXBlendFactor = vandix::BlendFactor;
inline constexpr auto GX_BL_ZERO = GXBlendFactor::Zero;
inline constexpr auto GX_BL_ONE = GXBlendFactor::One;
inline constexpr auto GX_BL_SRCALPHA = GXBlendFactor::SourceAlpha;
inline constexpr auto GX_BL_INVSRCALPHA = GXBlendFactor::InverseSourceAlpha;
using GXCompare = vandix::DepthTest;
inline constexpr auto GX_LEQUAL = GXCompare::LessOrEqual;
inline constexpr auto GX_ALWAYS = GXCompare::Always;

// The factors matter only with GX_BM_BLEND.
void GXSetBlendMode(GXBlendMode mode, GXBlendFactor source, GXBlendFactor destination,
                    GXLogicOp op);
void GXSetColorUpdate(BOOL update);
// The update flag has no effect while the test is off.
void GXSetZMode(BOOL test, GXCompare compare, BOOL update);
void GXSetZCompLoc(BOOL beforeTexturing);
