/*
 * Keeps the table of what the disc holds, built on the first call and handed out by reference. The
 * packing jobs call this from several threads at once, which works because C++ initialises a
 * function-local static exactly once. The packer picks an entry by its index and uses the same
 * index to choose the movie's sound.
 */
#include "contents.h"

namespace sample {

const std::vector<Content>& contents() {
  static const std::vector<Manual> kMoonpostManuals = {
      {"en", "Deliver every letter before the moon sets!", "Steer", "Boost", "Drop a letter"},
      {"de", "Stelle alle Briefe zu, bevor der Mond untergeht!", "Lenken", "Schub geben",
       "Brief abwerfen"},
      {"fr", "Livre tout le courrier avant le coucher de la lune !", "Piloter", "Accélérer",
       "Larguer une lettre"},
      {"es", "¡Reparte las cartas antes de que se ponga la luna!", "Pilotar", "Acelerar",
       "Soltar una carta"},
      {"it", "Consegna le lettere prima che tramonti la luna!", "Pilota", "Accelera",
       "Lancia una lettera"},
  };
  constexpr Colour kLilac = lighter(kViolet, 0.4);

  using enum Nameplate;
  // An entry that stops at the frame count has no manuals. Folder names must differ, as the
  // contents are written at the same time.
  static const std::vector<Content> kContents = {
      {"moonpost",
       {"Quillo’s", "Moonpost", "PLAYABLE DEMO", kGold, kRocketScene},
       Logo,
       150,
       kMoonpostManuals},
      {"ossomere", {"Lanterns of", "Ossomere", "SHORT FILM", kCoral, kLakeScene}, Logo, 180},
      {"jellydeep", {"Nib in the", "Jellydeep", "PLAYABLE DEMO", kTeal, kDeepSeaScene}, Logo, 150},
      {"karrowgar", {"Storm over", "Karrowgar", "TRAILER", kLilac, kStormScene}, Logo, 150},
      {"plumzo", {"Fizzy", "Plumzo", "COMMERCIAL", kCoral, kSodaScene}, BannerFile, 120},
      {"dispatch", {"The Vandix", "Dispatch", "NEWS", kTeal, kCityScene}, BannerInImage, 150},
      {"funfair", {"Cogmoor", "Funfair", "COMING SOON", kGold, kFairScene}, SpareBanner, 180},
  };
  return kContents;
}

}  // namespace sample
