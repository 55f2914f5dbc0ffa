#include "parvista/menu/cube.h"

#include "parvista/menu/wallpaper.h"
#include "support/on_console.h"

using namespace support;

namespace {

// The light changes how bright a picture is, but not which channels it has.
Rgb hueOf(Rgb color) {
  return {(color.r > 100) * 250, (color.g > 100) * 250, (color.b > 100) * 250};
}

// A picture that looks different from every side. The mark keeps clear of the rim, where the far
// side of the shell shows past the cube.
formats::TextureImage marked(Rgb color, int markX, int backgroundAlpha) {
  formats::Picture picture = flatPicture(color, backgroundAlpha, 8, 8);
  picture.at(2 + markX, 2) = picture.at(2 + markX, 3) = {255, 255, 255, 255};
  return {.picture = picture, .filter = vandix::Filter::Nearest};
}

TEST(Cube, AtRestShowsTheContentThePreviousOneAndTheOneOpposite) {
  openMenu(TestDisc(5));
  const Screen screen = drawn([] { drawCube(4, 0, 5); });
  EXPECT_THAT(hueOf(screen.at(290, 240)), IsColor(cubeColor(4)));
  EXPECT_THAT(hueOf(screen.at(405, 220)), IsColor(cubeColor(3)));
  EXPECT_THAT(hueOf(screen.at(320, 122)), IsColor(cubeColor(1)));
}

TEST(Cube, MovieIsUnlitOnTheFaceThatComesToTheFront) {
  openMenu(TestDisc(5));
  startWallPaperMovie(0);
  for (int frame = 0; frame < 5; ++frame) showFrame(drawWallpaper);
  for (const f32 bias : {0.0f, 1.0f, -1.0f}) {
    const Screen screen = drawn([=] { drawCube(0, bias, 5); });
    EXPECT_THAT(screen.at(290, 240), IsWithin(5, movieColor(0))) << bias;
  }
}

class CubeOfContents : public testing::TestWithParam<int> {};

TEST_P(CubeOfContents, LastFrameOfAStepLooksLikeTheRestPoseAfterIt) {
  const int n = GetParam();
  TestDisc disc(n);
  std::vector<formats::TextureImage> pictures(n), shell(4);
  for (int i = 0; i < n; ++i) pictures[i] = marked(cubeColor(i), 0, 255);
  for (int i = 0; i < 4; ++i) shell[i] = marked(kBlack, i, 0);
  disc.files["cubetex.tpl"] = formats::textureFile(pictures);
  disc.files["Wtex.tpl"] = formats::textureFile(shell);
  openMenu(disc);

  int i = 0;
  for (const int step : {+1, +1, +1, +1, -1, -1, -1, -1, -1, -1, -1, +1, +1, +1}) {
    const Screen last = drawn([&] { drawCube(i, f32(-step), n); });
    i = (i + n + step) % n;
    const Screen rest = drawn([&] { drawCube(i, 0, n); });
    // The wobble moves the edges a little, and the leaning normals change the light by up to 95.
    EXPECT_LT(last.pixelsUnlike(rest, 100), 150) << "step " << step << " to " << i;
  }
  EXPECT_EQ(cubeGetStat(), 0);
}

INSTANTIATE_TEST_SUITE_P(Few, CubeOfContents, testing::Values(3, 4, 7));

}  // namespace
