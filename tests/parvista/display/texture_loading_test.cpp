/*
 * Tests loading texture files in the background: preLoadTpl queues a request, and waiting for
 * frames lets it finish and sets `ready`. One test floods the queue while the drive is open, one
 * damages a file word by word, and one removes a file before it is read.
 */
#include "parvista/display/graphics.h"
#include "parvista/display/myTexPalette.h"
#include "support/on_console.h"

using namespace support;

namespace {

Rgb colorOf(const TplSet& set) {
  GXTexObj texture;
  TEXGetGXTexObjFromPalette(set.tplPtr, &texture, 0);
  return drawn([&] { drawTexRect({-9, 9, 0}, 18, 18, &texture, GX_REPLACE, 0); }).at(320, 240);
}

TEST(TextureLoading, AllRequestsOfAFullDiscFindTheirFilesAroundThoseThatReadNothing) {
  switchOn();
  std::vector<TplSet> sets(408);
  TplSet missing{};
  vandix::console().drive.setState(vandix::DriveState::CoverOpen);
  for (size_t i = 0; i < sets.size(); ++i) {
    // Three requests a round, of which only the first may load. The absent file has nothing to
    // read, and the last request names a set that already has one; the colors checked below show
    // that it changed nothing.
    preLoadTpl(("c" + std::to_string(i % 3) + "/logo.tpl").c_str(), &sets[i]);
    preLoadTpl("absent.tpl", &missing);
    preLoadTpl("wall.tpl", &sets[i]);
  }
  waitFrames(2);
  EXPECT_FALSE(sets[0].ready);

  vandix::console().drive.setState(vandix::DriveState::Ready);
  waitFrames(1);
  EXPECT_EQ(std::ranges::count(sets, 1, &TplSet::ready), 408);
  EXPECT_FALSE(missing.ready || missing.tplPtr);
  // These indices leave remainders 0, 1, 2 and 2, so each of the three logos is seen.
  for (const int i : {0, 1, 257, 407}) EXPECT_THAT(colorOf(sets[i]), IsColor(logoColor(i % 3)));
}

TEST(TextureLoading, FileIsCheckedBeforeUse) {
  // One C8 image: the descriptor is at 12, the texture header at 20 and the palette header at 56.
  const formats::Bytes good = formats::textureFile({{flatPicture(kWhite), GX_TF_C8}});
  // Each row overwrites one big-endian word of the good file. 0x20000000 descriptors of 8 bytes
  // would wrap to 0 in 32 bits, and 0x00080000 is a height of 8 with a width of 0.
  const struct {
    size_t offset;
    u32 word;
    const char* problem;
  } cases[] = {
      {0, 2142001, "myTexPalette:90: invalid version number for texture palette"},
      {4, 0x20000000, "/t.tpl: its list of images lies outside"},
      {4, 0, "/t.tpl: has no image 0"},
      {12, 0xFFFFFFF0, "its header lies outside"},
      {16, 0, "it has no palette"},
      {20, 0x00080000, "its size is not between"},
      {20, 0x00400040, "its texels lie outside"},
      {24, 6, "its format is unknown"},
      {28, 0xFFFFFFFF, "its texels lie outside"},
      {56, 0xFFFF0000, "its palette lies outside"},
  };
  const auto loadDamaged = [&](size_t offset, u32 word) {
    TestDisc disc(0);
    formats::put32(disc.files["t.tpl"] = good, offset, word);
    switchOn(disc);
    TplSet set{};
    preLoadTpl("t.tpl", &set);
    waitFrames(1);
  };
  for (const auto& row : cases) {
    EXPECT_PANIC(loadDamaged(row.offset, row.word), row.problem);
  }
}

TEST(TextureLoading, FailedReadPanicsWithTheName) {
  switchOn();
  // Removed only after the console is on, so the request is accepted and the read itself fails.
  std::filesystem::remove(scratch() / "disc/wall.tpl");
  TplSet set{};
  preLoadTpl("wall.tpl", &set);
  EXPECT_PANIC(waitFrames(1), "/wall.tpl: cannot be read");
}

}  // namespace
