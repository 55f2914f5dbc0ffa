/*
 * Turns the program's drawing calls into work for the host's rasterizer. Most setters just store
 * values in two states, s_geometry for what happens to vertices and s_pixels for what happens to
 * pixels. A batch runs from GXBegin through one call per described attribute to GXEnd, which
 * assembles triangles from the first state and draws them with the second. GXCopyDisp then moves
 * the picture to a frame buffer and clears, and GXDrawDone waits and runs the callback. Settings
 * with a single supported value are checked or ignored.
 */
#include "vandix/sdk/gx.h"

#include <algorithm>
#include <vector>

#include "vandix/machine/console.h"
#include "vandix/sdk/glm_bridge.h"
#include "vandix/sdk/os.h"

using namespace vandix;

namespace {

// One entry of the vertex description. Both fields count in the comparison, so a position sent as
// GX_S16 does not match one described as GX_F32.
struct Attribute {
  GXAttr kind;
  GXAttrType type;

  bool operator==(const Attribute&) const = default;
};

// Read when a batch ends, not when it begins, so a setting changed between GXBegin and GXEnd
// applies to the whole batch.
Geometry s_geometry;
PixelState s_pixels;
// Kept beside the matrix because GXGetProjectionv needs it to know which column holds the shift.
GXProjectionType s_projectionType = GX_ORTHOGRAPHIC;
// Both clear values are stored as fractions, where a depth of 1 is the farthest, and wait here for
// the next GXCopyDisp.
glm::vec4 s_clearColor{0};
float s_clearDepth = 1;
void (*s_drawDoneCallback)() = nullptr;

// The attributes of one vertex in the order in which they must arrive. It outlives a batch and is
// emptied by GXClearVtxDesc.
std::vector<Attribute> s_description;
Primitive s_primitive = Primitive::Quads;
std::vector<Vertex> s_vertices;
// Counts through the whole batch and does not restart at each vertex; receive() derives both the
// vertex and the attribute from it.
size_t s_attributesSent = 0;
std::vector<ScreenVertex> s_triangles;

// For the settings that this console has only one value of.
void require(bool supported, const char* what) {
  // OS_PANIC does not return, so code after a call may rely on the condition.
  if (!supported) OS_PANIC("GX supports only %s", what);
}

// Takes doubles because they hold every u16, u32 and f32 exactly, so the comparisons work for all
// callers.
void requireWholePicture(double left, double top, double width, double height) {
  require(left == 0 && top == 0 && width == kScreenWidth && height == kScreenHeight,
          "the whole picture");
}

// Serves both GXColor and GXColorS10. 255 becomes 1; the signed kind may leave the range, as -255
// becomes -1.
template <class AnyColor>
glm::vec4 normalized(AnyColor color) {
  return glm::vec4(color.r, color.g, color.b, color.a) / 255.0f;
}

// GX_COLOR0A0 counts as colour and as alpha, while GX_COLOR_NULL and GX_COLOR1A1 count as neither,
// so settings for those two change nothing.
bool hasColor(GXChannelID channel) { return channel == GX_COLOR0 || channel == GX_COLOR0A0; }
bool hasAlpha(GXChannelID channel) { return channel == GX_ALPHA0 || channel == GX_COLOR0A0; }

// Changes just the half that the channel names: GX_ALPHA0 keeps the old red, green and blue, and
// GX_COLOR0 keeps the old alpha.
void setChannelRegister(glm::vec4& target, GXChannelID channel, GXColor color) {
  const glm::vec4 value = normalized(color);
  if (hasColor(channel)) target = {glm::vec3(value), target.a};
  if (hasAlpha(channel)) target.a = value.a;
}

// The vertex that the next attribute belongs to.
Vertex& receive(Attribute attribute) {
  // The bound is tested first for a reason: with an empty description the product is 0, so the
  // test panics before the remainder could divide by zero.
  const size_t perVertex = s_description.size();
  if (s_attributesSent >= s_vertices.size() * perVertex ||
      s_description[s_attributesSent % perVertex] != attribute) {
    OS_PANIC("the vertex data do not match their description");
  }
  // With three attributes per vertex, a count of 7 means vertex 2 (7 / 3) and attribute 1 (7 % 3).
  return s_vertices[s_attributesSent++ / perVertex];
}

// Looks the stage up with at(), so a number outside the array is caught and does not overwrite
// other state.
CombinerStage& stageOf(GXTevStageID stage) { return s_pixels.combiner.stages.at(stage); }

CombinerLane laneOf(const GXTevLane& lane) {
  return {lane.a, lane.b, lane.c, lane.d, lane.op == GX_TEV_SUB, lane.scale, lane.clamp != FALSE};
}

}  // namespace

// Commands go straight to the host, so the queue's block stays empty.
GXFifoObj* GXInit(void* fifo, u32) {
  // Drops whatever was stored in these two states before, so settings must follow this call.
  s_geometry = {};
  s_pixels = {};
  return static_cast<GXFifoObj*>(fifo);
}

// Stores nothing: the arguments either match the fixed picture or end in a panic.
void GXSetViewport(f32 left, f32 top, f32 width, f32 height, f32 nearZ, f32 farZ) {
  requireWholePicture(left, top, width, height);
  require(nearZ == 0 && farZ == 1, "the whole depth range");
}

void GXSetScissor(u32 left, u32 top, u32 width, u32 height) {
  requireWholePicture(left, top, width, height);
}

// Divides as floats: 528 over 480 gives 1.1, where integers would give 1.
f32 GXGetYScaleFactor(u16 efbHeight, u16 xfbHeight) { return f32(xfbHeight) / f32(efbHeight); }
// The cast drops any fraction of a line. A scale of 1 gives the full height, the one height that
// GXSetDispCopyDst accepts.
u16 GXSetDispCopyYScale(f32 scale) { return static_cast<u16>(kScreenHeight * scale); }

void GXSetDispCopySrc(u16 left, u16 top, u16 width, u16 height) {
  requireWholePicture(left, top, width, height);
}

void GXSetDispCopyDst(u16 width, u16 height) { requireWholePicture(0, 0, width, height); }

// Nothing for the host to do: each of these has one possible value, ...
void GXSetPixelFmt(GXPixelFmt, GXDepthFmt) {}
void GXSetDispCopyGamma(GXGamma) {}
void GXSetCullMode(GXCullMode) {}
void GXSetCurrentMtx(GXMtxSlot) {}
// ... a monitor has no interlace flicker to filter, no pixel is ever discarded by its texture, ...
void GXSetCopyFilter(BOOL, const u8[12][2], BOOL, const u8[7]) {}
void GXSetZCompLoc(BOOL) {}
// ... vertices are not cached, and the texture cache hears of every change to its memory.
void GXInvalidateVtxCache() {}
void GXInvalidateTexAll() {}

// Depth is scaled so that GX_FARTHEST_DEPTH becomes 1 and 0 stays 0.
void GXSetCopyClear(GXColor color, u32 depth) {
  s_clearColor = normalized(color);
  s_clearDepth = f32(depth) / f32(GX_FARTHEST_DEPTH);
}

void GXCopyDisp(void* frameBuffer, BOOL clear) {
  require(clear, "a copy that clears");
  console().rasterizer().copyAndClear(frameBuffer, s_clearColor, s_clearDepth);
}

void GXDrawDone() {
  // On the virtual clock drawing takes no time, so the program cannot tell whether the host is
  // done, and may as well prepare its next frame meanwhile.
  Rasterizer& rasterizer = console().rasterizer();
  console().options.headless ? rasterizer.finishOneBehind() : rasterizer.finish();
  if (!s_drawDoneCallback) return;
  // The callback runs with interrupts off, as a real handler would; afterwards the earlier level
  // returns, which may itself have been off.
  const BOOL level = OSDisableInterrupts();
  s_drawDoneCallback();
  OSRestoreInterrupts(level);
}

void GXSetDrawDoneCallback(void (*callback)()) { s_drawDoneCallback = callback; }

void GXSetProjection(const Mtx44 matrix, GXProjectionType type) {
  // All four rows are needed. With the default of three, the last row would stay 0, 0, 0, 1 and a
  // perspective matrix would lose its division by depth.
  s_geometry.projection = toGlm(matrix, 4);
  s_projectionType = type;
}

void GXGetProjectionv(f32 values[7]) {
  Mtx44 m;
  fromGlm(s_geometry.projection, m, 4);
  // A perspective matrix keeps its sideways shift in column 2, where it is multiplied by z; an
  // orthographic one keeps it in column 3 as a plain translation.
  const int shift = s_projectionType == GX_PERSPECTIVE ? 2 : 3;
  std::ranges::copy(std::array{f32(s_projectionType), m[0][0], m[0][shift], m[1][1], m[1][shift],
                               m[2][2], m[2][3]},
                    values);
}

void GXLoadPosMtxImm(const Mtx matrix, GXMtxSlot) { s_geometry.modelView = toGlm(matrix); }
void GXLoadNrmMtxImm(const Mtx matrix, GXMtxSlot) { s_geometry.normalMatrix = toGlm(matrix); }

void GXLoadTexMtxImm(const Mtx matrix, GXTexMtx, GXTexMtxType) {
  // Reads two rows; toGlm leaves the rest as in the identity matrix.
  s_geometry.textureMatrix = toGlm(matrix, 2);
}

void GXClearVtxDesc() { s_description.clear(); }

// Appends, so without a GXClearVtxDesc first the new attributes join the old description.
void GXAddVtxAttr(GXVtxFmt, GXAttr attribute, GXAttrType type) {
  s_description.push_back({attribute, type});
}

void GXSetLineWidth(u8 sixthsOfAPixel, GXTexOffset) {
  s_geometry.lineWidth = f32(sixthsOfAPixel) / 6;
}

// Replaces all vertices with fresh ones, so an attribute that is not described has its default
// value and nothing carries over from the last batch. The size set here is also the limit that
// receive() enforces.
void GXBegin(GXPrimitive primitive, GXVtxFmt, u16 vertexCount) {
  s_primitive = primitive;
  s_vertices.assign(vertexCount, {});
  s_attributesSent = 0;
}

void GXPositionF32(f32 x, f32 y, f32 z) { receive({GX_POS_XYZ, GX_F32}).position = {x, y, z}; }
// Integers are taken as whole units without any fraction bits: 5 becomes 5.0.
void GXPositionS16(s16 x, s16 y, s16 z) { receive({GX_POS_XYZ, GX_S16}).position = {x, y, z}; }
void GXNormalF32(f32 x, f32 y, f32 z) { receive({GX_NRM_XYZ, GX_F32}).normal = {x, y, z}; }
void GXTexCoordF32(f32 s, f32 t) { receive({GX_TEX_ST, GX_F32}).st = {s, t}; }
void GXTexCoordS16(s16 s, s16 t) { receive({GX_TEX_ST, GX_S16}).st = {s, t}; }

// Red is the highest byte: 0xFF8000FF gives red 255, green 128, blue 0 and alpha 255.
void GXColorRGBA8(u32 color) {
  receive({GX_CLR_RGBA, GX_RGBA8}).color =
      normalized(GXColor{u8(color >> 24), u8(color >> 16), u8(color >> 8), u8(color)});
}

void GXEnd() {
  // Too many attributes already panic in receive(), so this catches too few: four vertices of two
  // attributes need a count of 8.
  if (s_attributesSent != s_vertices.size() * s_description.size())
    OS_PANIC("vertices are missing");
  s_triangles.clear();
  s_geometry.assemble(s_primitive, s_vertices, s_triangles);
  console().rasterizer().draw(s_pixels, s_triangles);
}

void GXSetNumChans(u8 count) { s_geometry.channelOn = count > 0; }

void GXSetChanCtrl(GXChannelID channel, BOOL lit, GXColorSrc ambient, GXColorSrc material,
                   GXLightID light, GXDiffuseFn diffuse, GXAttnFn) {
  // An unlit channel may pass anything for the ambient source, light and diffuse function, since
  // they have no effect there.
  require(!lit || (ambient == GX_SRC_REG && light == GX_LIGHT0 && diffuse == GX_DF_CLAMP),
          "clamped diffuse light over the ambient register");
  const ChannelControl control{lit != FALSE, material == GX_SRC_VTX};
  if (hasColor(channel)) s_geometry.colorControl = control;
  if (hasAlpha(channel)) s_geometry.alphaControl = control;
}

void GXSetChanAmbient(GXChannelID channel, GXColor color) {
  setChannelRegister(s_geometry.ambient, channel, color);
}

void GXSetChanMaterial(GXChannelID channel, GXColor color) {
  setChannelRegister(s_geometry.material, channel, color);
}

// There is one light, whatever its number. The position is stored as given, untouched by the
// matrices loaded here.
void GXSetLight(GXLightID, Vec positionInCameraSpace, GXColor color) {
  const auto [x, y, z] = positionInCameraSpace;
  s_geometry.lightPosition = {x, y, z};
  s_geometry.lightColor = normalized(color);
}

u32 GXGetTexBufferSize(u16 width, u16 height, GXTexFmt format) {
  return static_cast<u32>(textureBytes(width, height, format));
}

void GXInitTexObj(GXTexObj* object, const void* image, u16 width, u16 height, GXTexFmt format,
                  GXTexWrapMode wrapS, GXTexWrapMode wrapT) {
  *object = {{static_cast<const u8*>(image), width, height, format}, {wrapS, wrapT}};
}

void GXSetTexObjFilter(GXTexObj* object, GXTexFilter minify, GXTexFilter magnify) {
  object->sampling.minify = minify;
  object->sampling.magnify = magnify;
}

// Keeps the pointer and not the entries, so the palette's memory must stay in place while the
// texture is in use.
void GXSetTexObjTlut(GXTexObj* object, const void* palette, GXTlutFmt format, u16 entries) {
  object->texture.palette = static_cast<const u8*>(palette);
  object->texture.paletteFormat = format;
  object->texture.paletteEntries = entries;
}

// Copies the description, so later changes to the object need another load. The texels are still
// reached through its pointer.
void GXLoadTexObj(const GXTexObj* object, GXTexMapID map) {
  s_pixels.maps.at(map) = {object->texture, object->sampling};
}

void GXSetNumTexGens(u8 count) { s_geometry.texCoordCount = count; }

void GXSetTexGen(GXTexCoordID coord, GXTexGenType, GXTexGenSrc, GXTexMtx matrix) {
  // The only choice is whether the coordinate passes through the one texture matrix or stays as
  // sent.
  s_geometry.throughTextureMatrix.at(coord) = matrix == GX_TEXMTX0;
}

void GXSetNumTevStages(u8 count) {
  require(count >= 1 && count <= s_pixels.combiner.stages.size(), "one to four stages");
  s_pixels.combiner.stageCount = count;
}

// The null values of -1 survive the cast to s8. Any channel but GX_COLOR0A0, even GX_COLOR0 alone,
// leaves the stage without a rasterized colour.
void GXSetTevOrder(GXTevStageID stage, GXTexCoordID coord, GXTexMapID map, GXChannelID channel) {
  stageOf(stage).texCoord = static_cast<s8>(coord);
  stageOf(stage).textureMap = static_cast<s8>(map);
  stageOf(stage).rasterized = channel == GX_COLOR0A0;
}

// Expresses the preset modes as lanes. With zeros for a and d, a lane reduces to b × c, which is
// the product; with a, b and c zero it passes d through. Decal mixes by the texture's alpha: at
// 0.25 the result is three quarters raster and one quarter texture.
void GXSetTevMode(GXTevStageID stage, GXTevMode mode) {
  using enum Operand;
  constexpr GXTevLane kProduct{Zero, Texture, Raster, Zero};
  constexpr GXTevLane kTexture{Zero, Zero, Zero, Texture};
  constexpr GXTevLane kVertex{Zero, Zero, Zero, Raster};
  // Colour and alpha, in the order of GXTevMode.
  constexpr GXTevLane kModes[][2] = {
      {kProduct, kProduct},
      {{Raster, Texture, TextureAlpha, Zero}, kVertex},
      {{Raster, One, Texture, Zero}, kProduct},
      {kTexture, kTexture},
      {kVertex, kVertex},
  };
  // The mode is the row number, so the rows must keep the order of the enumeration.
  GXSetTevLanes(stage, kModes[mode][0], kModes[mode][1]);
}

void GXSetTevLanes(GXTevStageID stage, const GXTevLane& color, const GXTevLane& alpha) {
  stageOf(stage).color = laneOf(color);
  stageOf(stage).alpha = laneOf(alpha);
}

void GXSetTevKonstSel(GXTevStageID stage, GXTevKonstSel color, GXTevKonstSel alpha) {
  stageOf(stage).colorConstant = color;
  stageOf(stage).alphaConstant = alpha;
}

void GXSetTevKonst(int index, GXColor color) { s_pixels.constants.at(index) = normalized(color); }
// Signed components let the register hold values below 0 or above 1, for example 510 as 2.
void GXSetTevRegister(GXTevRegID, GXColorS10 color) { s_pixels.register0 = normalized(color); }

void GXSetTevSwap(GXTevStageID stage, GXTevSwapSel raster, GXTevSwapSel texture) {
  stageOf(stage).rasterSwap = raster;
  stageOf(stage).textureSwap = texture;
}

// A stage stores just the number of a table, so changing a table affects every stage that selects
// it from the next batch on.
void GXSetTevSwapTable(GXTevSwapSel table, GXComponent r, GXComponent g, GXComponent b,
                       GXComponent a) {
  s_pixels.combiner.swaps.at(table) = {r, g, b, a};
}

// Without blending the factors become one and zero, so the new colour replaces the old. With
// source alpha and its inverse, an alpha of 0.25 keeps three quarters of the old colour.
void GXSetBlendMode(GXBlendMode mode, GXBlendFactor source, GXBlendFactor destination, GXLogicOp) {
  s_pixels.output.source = mode == GX_BM_BLEND ? source : GX_BL_ONE;
  s_pixels.output.destination = mode == GX_BM_BLEND ? destination : GX_BL_ZERO;
}

void GXSetColorUpdate(BOOL update) { s_pixels.output.colorUpdate = update; }

// Without the test no depth is written either, even if update is set. To write depth
// unconditionally, pass TRUE with GX_ALWAYS.
void GXSetZMode(BOOL test, GXCompare compare, BOOL update) {
  s_pixels.output.depthTest = test ? compare : GX_ALWAYS;
  s_pixels.output.depthUpdate = test && update;
}
