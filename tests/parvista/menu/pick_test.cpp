/*
 * Checks the random numbers and the weighted choice of the item that runs by itself. A pick takes
 * the next number modulo the sum of the weights that count and looks up whose share it falls in.
 * Picks therefore depend on how many numbers were drawn before, and the tests seed again wherever
 * they need the known start.
 */
#include "parvista/menu/pick.h"

#include <random>

#include "parvista/menu/democontents.h"
#include "parvista/menu/mtrand.h"
#include "support/on_console.h"

using namespace support;
using testing::ElementsAre;

namespace {

std::vector<int> picks(int count) {
  std::vector<int> picked(count);
  std::ranges::generate(picked, getAutoRunItemIdx);
  return picked;
}

TEST(Generator, BeginsWithTheKnownNumbersAndGoesOnLikeTheStandardTwister) {
  EXPECT_THAT((std::array{genrand(), genrand(), genrand()}),
              ElementsAre(2867219139, 1585203162, 3113124129));

  struct Seeding1998 {
    using result_type = u32;
    // The standard engine takes its 624 state words from here. A word joins the upper halves of
    // two successive values of x * 69069 + 1 modulo 2^32.
    static void generate(u32* word, const u32* end) {
      std::linear_congruential_engine<u32, 69069, 1, 0> next(0xDEADBEEF);
      for (u32 x = 0xDEADBEEF; word != end; x = next()) *word++ = (x & 0xFFFF0000) | next() >> 16;
    }
  } seeding;
  std::mt19937 standard(seeding);
  sgenrand(0xDEADBEEF);
  // 2000 numbers go through three renewals of the 624-word state.
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(genrand(), standard()) << i;
}

TEST(Pick, FollowsTheWeightsAndACardInSlotBLeavesViolentMoviesOut) {
  TestDisc disc(4);
  disc.contents[0].weight = 0;
  disc.contents[1].type = "<MOVIE>";
  disc.contents[1].weight = 3;
  disc.contents[2].type = "<V_MOVIE>";
  disc.contents[2].weight = 6;
  openMenu(disc);

  // The first three numbers are 9, 2 and 9 modulo 10, and 3, 2 and 1 modulo 4.
  EXPECT_THAT(picks(3), ElementsAre(3, 1, 3));
  // The weights 0, 3, 6 and 1 give item 1 the remainders 0 to 2, item 2 those from 3 to 8 and item
  // 3 the 9. Item 2 should get six tenths of the picks.
  const std::vector<int> many = picks(10'000);
  EXPECT_EQ(std::ranges::count(many, 0), 0);
  EXPECT_NEAR(std::ranges::count(many, 2), 6000, 200);

  std::filesystem::create_directories(scratch() / "state/card-b");
  sgenrand(4357);
  EXPECT_THAT(picks(3), ElementsAre(3, 1, 1));

  g_demoContents[1].probability = g_demoContents[3].probability = 0;
  sgenrand(4357);
  EXPECT_EQ(getAutoRunItemIdx(), -1);
  // With no weight left, no number is drawn, so the first one is still to come.
  EXPECT_EQ(genrand(), 2867219139);
}

}  // namespace
