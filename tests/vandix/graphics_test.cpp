/*
 * Draws small scenes through GX calls and the program's drawing helpers, then compares pixels of
 * the finished frame with values worked out by hand. A test first fills a disc if it needs its own
 * textures, calls switchOn, and only then loads textures and draws. drawn() runs the drawing code
 * for a frame and returns the picture as a Screen. Drawing coordinates start in the middle of the
 * screen with y upwards, while those of a Screen start at the top left, so the origin is pixel
 * 320, 240. The last two tests provoke panics and check their messages.
 */
#include "parvista/display/graphics.h"

#include <cstring>

#include "support/on_console.h"
#include "vandix/sdk/os.h"

using namespace support;

namespace {

// The palette file is not released, because the texture object points to texels inside its memory.
GXTexObj firstImageOf(const char* path) {
  TEXPalette* file = nullptr;
  TEXGetPalette(&file, path);
  GXTexObj texture;
  TEXGetGXTexObjFromPalette(file, &texture, 0);
  return texture;
}

void fillScreen(u32 color, f32 z = 0) { drawQuad({-320, 240, z}, 640, 480, color); }

TEST(Graphics, CombinerModesMixTextureAndVertexAndBlendByTheirAlpha) {
  TestDisc disc;
  disc.files["t.tpl"] = flatTextures({{204, 102, 51}}, 153);
  switchOn(disc);
  const GXTexObj texture = firstImageOf("t.tpl");

  // Texture (.8, .4, .2, .6) and vertex (.2, .6, 1, .8), over a grey of .4.
  const std::pair<GXTevMode, Rgb> cases[] = {
      {GX_MODULATE, {73, 82, 78}},  {GX_DECAL, {135, 118, 126}},  {GX_BLEND, {156, 146, 175}},
      {GX_REPLACE, {163, 102, 71}}, {GX_PASSCLR, {61, 143, 224}},
  };
  for (const auto& row : cases) {
    const Screen screen = drawn([&] {
      fillScreen(0x666666FF);
      drawTexRect({-50, 50, 0}, 100, 100, &texture, row.first, 0x3399FFCC);
    });
    EXPECT_THAT(screen.at(320, 240), IsColor(row.second)) << "mode " << row.first;
  }
}

TEST(Graphics, EveryTextureFormatPutsEachTexelInItsPlace) {
  using enum vandix::PaletteFormat;
  struct Case {
    GXTexFmt format;
    vandix::Color texel;
    Rgb overBlack;
    GXTlutFmt palette = RGB5A3;
  };
  // The texels are values that their formats hold exactly, and the third column is colour times
  // alpha. In GX_TF_I8 the intensity is the alpha too, so 128 shows as 64. GX_TF_RGB565 has no
  // alpha, so the 0 there changes nothing.
  const Case cases[] = {
      {GX_TF_I8, {128, 0, 0, 255}, {64, 64, 64}},
      {GX_TF_IA8, {200, 0, 0, 51}, {40, 40, 40}},
      {GX_TF_RGB565, {255, 130, 66, 0}, {255, 130, 66}},
      {GX_TF_RGB5A3, {66, 132, 255, 255}, {66, 132, 255}},
      {GX_TF_RGB5A3, {255, 136, 68, 146}, {146, 78, 39}},
      {GX_TF_RGBA8, {250, 100, 50, 102}, {100, 40, 20}},
      {GX_TF_C8, {200, 0, 0, 51}, {40, 40, 40}, IA8},
      {GX_TF_C8, {255, 130, 66, 255}, {255, 130, 66}, RGB565},
      {GX_TF_C8, {255, 136, 68, 146}, {146, 78, 39}, RGB5A3},
  };
  std::vector<formats::TextureImage> images;
  for (const Case& row : cases) {
    // Neither side is a whole number of tiles, and the texel is not in the first.
    formats::Picture picture = flatPicture(kBlack, 255, 13, 7);
    picture.at(9, 6) = row.texel;
    images.push_back({picture, row.format, GX_NEAR, GX_CLAMP, row.palette});
  }
  TestDisc disc;
  disc.files["t.tpl"] = formats::textureFile(images);
  switchOn(disc);
  TEXPalette* file = nullptr;
  TEXGetPalette(&file, "t.tpl");

  for (u32 i = 0; i < std::size(cases); ++i) {
    GXTexObj texture;
    TEXGetGXTexObjFromPalette(file, &texture, i);
    // Each texel covers 10 by 10 pixels. Texel 9, 6 therefore starts at 320 + 90 = 410 and 240 +
    // 60 = 300.
    const Screen screen = drawn([&] { drawTexRect({0, 0, 0}, 130, 70, &texture, GX_REPLACE, 0); });
    EXPECT_THAT(screen.boxOfAllBut(kBlack), IsBox(410, 300, 420, 310)) << "case " << i;
    EXPECT_THAT(screen.at(415, 305), IsColor(cases[i].overBlack)) << "case " << i;
  }
}

TEST(Graphics, NearerWinsWhateverTheOrder) {
  switchOn();
  const Screen screen = drawn([] {
    // The nearer quad is drawn first, so without a depth test the full-screen one would cover it.
    drawQuad({-10, 10, 1}, 20, 20, 0xFF0000FF);
    fillScreen(0x00FF00FF);
  });
  EXPECT_THAT(screen.boxOf({255, 0, 0}), IsBox(310, 230, 330, 250));
  EXPECT_EQ(screen.count(kBlack), 0);
}

TEST(Graphics, LaterQuadInOnePlaneWinsUnderTheSlantedCamera) {
  switchOn();
  for (int step = 1; step <= 20; ++step) {
    // Counts the white pixels with and without a blue quad behind in the same plane. If the depths
    // of the two were rounded differently, blue would show through and the counts would differ.
    const auto whitePixels = [&](bool overWallpaper) {
      return drawn([&] {
               Mtx view;
               cameraDyna(view, f32(step) / 20);
               GXLoadPosMtxImm(view, GX_PNMTX0);
               if (overWallpaper) fillScreen(0x0000FFFF);
               drawQuad({-113, 71, 0}, 197, 133, kOpaqueWhite);
             })
          .count(kWhite);
    };
    const int alone = whitePixels(false);
    // Guards the comparison below, which two empty pictures would also pass. Seen straight on, the
    // quad has 197 * 133 = 26,201 pixels.
    EXPECT_GT(alone, 20'000);
    EXPECT_EQ(whitePixels(true), alone) << "step " << step;
  }
}

TEST(Graphics, LightAddsItsClampedDiffuseTermToTheAmbient) {
  switchOn();
  // The slanted normal gets .6 of the light: 40 + 150 = 190 in red and 40 + 60 = 100 in green.
  // Facing the light, red would be 290 and stops at 255. Facing away, the term is clamped to 0 and
  // the ambient 40 remains.
  const std::pair<Vec, Rgb> cases[] = {
      {{0, 0, 1}, {255, 140, 40}}, {{0.8f, 0, 0.6f}, {190, 100, 40}}, {{0, 0, -1}, {40, 40, 40}}};
  for (const auto& row : cases) {
    const Screen screen = drawn([&] {
      Mtx identity;
      C_MTXIdentity(identity);
      GXLoadNrmMtxImm(identity, GX_PNMTX0);
      setSingleStage(GX_PASSCLR, GX_TEXMAP_NULL, GX_COLOR0A0);
      setVertexFormat({kFloatPosition, kFloatNormal});
      // So far away that its direction is practically the z axis over the whole quad.
      GXSetLight(GX_LIGHT0, {0, 0, 1e6}, {250, 100, 0, 0});
      GXSetChanCtrl(GX_COLOR0A0, TRUE, GX_SRC_REG, GX_SRC_REG, GX_LIGHT0, GX_DF_CLAMP, GX_AF_NONE);
      GXSetChanAmbient(GX_COLOR0A0, {40, 40, 40, 255});
      GXSetChanMaterial(GX_COLOR0A0, {255, 255, 255, 255});
      const Vec normal = row.first;
      sendQuad({{-10, 10, 0}, 20, 20}, kFloatPosition,
               [&](Corner) { GXNormalF32(normal.x, normal.y, normal.z); });
    });
    EXPECT_THAT(screen.at(320, 240), IsColor(row.second));
  }
}

TEST(Graphics, TexelsChangeByAFlushOrByAnotherFileInTheSameMemory) {
  switchOn();
  GXTexObj texture;
  const auto shown = [&] {
    return drawn([&] {
             // Over a black vertex colour, GX_DECAL shows a texel times its alpha, so the I8
             // texels below come out as black for 0 and white for 255.
             drawTexRect({-9, 9, 0}, 18, 18, &texture, GX_DECAL, kOpaqueBlack);
           })
        .at(320, 240);
  };

  TEXPalette* file = nullptr;
  for (const auto& [path, color] :
       {std::pair{"wall.tpl", kWallpaperColor}, {"cube.tpl", kStandInColor}}) {
    TEXGetPalette(&file, path);
    TEXGetGXTexObjFromPalette(file, &texture, 0);
    EXPECT_THAT(shown(), IsColor(color));
    // Frees the memory, so that the next file can be loaded to the same address with other texels.
    TEXReleasePalette(&file);
  }

  // One whole tile of GX_TF_I8, 8 by 4 texels of a byte each, aligned to 32 bytes as GX requires.
  alignas(32) u8 texels[32] = {};
  GXInitTexObj(&texture, texels, 8, 4, GX_TF_I8, GX_CLAMP, GX_CLAMP);
  EXPECT_THAT(shown(), IsColor(kBlack));
  std::memset(texels, 255, sizeof texels);
  // Tells the graphics side that the memory has changed; the texture object itself stays the same.
  DCFlushRangeNoSync(texels, sizeof texels);
  EXPECT_THAT(shown(), IsColor(kWhite));
}

TEST(Graphics, ShaderThatTheDriverRefusesPanicsWithItsLog) {
  const auto sampleAMapThatIsNotThere = [] {
    switchOn();
    vandix::PixelState state;
    // One past the last valid map.
    state.combiner.stages[0].textureMap = vandix::kTextureMapCount;
    showFrame(
        [&] { vandix::console().rasterizer().draw(state, std::array<vandix::ScreenVertex, 3>{}); });
  };
  // Mesa's compiler begins with the number of the source text; its linker does not.
  EXPECT_PANIC(sampleAMapThatIsNotThere(), "a shader cannot be built: 0");
}

TEST(Graphics, IncompleteFrameBufferPanics) {
  const auto loseTheDepthBuffer = [] {
    switchOn();
    // A first complete frame, after which the frame buffer and its depth attachment can be
    // queried.
    showFrame([] {});
    GLint depth = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Storage of no size makes the attachment incomplete, which OpenGL reports as 0x8cd6.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, 0, 0);
    showFrame([] {});
  };
  EXPECT_PANIC(loseTheDepthBuffer(), "a frame buffer is incomplete: status 0x8cd6");
}

}  // namespace
