// The two memory-card slots. A card is in its slot while its folder exists.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace vandix {

class Cards {
 public:
  static constexpr int kSlotCount = 2;

  explicit Cards(const std::filesystem::path& stateFolder)
      : folders_{stateFolder / "card-a", stateFolder / "card-b"} {}

  bool inserted(int slot) const;
  bool holds(int slot, std::string_view name) const;
  bool remove(int slot, std::string_view name);

 private:
  std::array<std::filesystem::path, kSlotCount> folders_;
};

}  // namespace vandix
