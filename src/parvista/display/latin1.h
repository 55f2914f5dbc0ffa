// The sources are UTF-8 and the ROM font is Latin-1: "Drücke "_latin1 converts while compiling.
#pragma once

#include <cstddef>

template <std::size_t Size>
struct Latin1Text {
  char bytes[Size]{};

  consteval Latin1Text(const char (&utf8)[Size]) {
    char* out = bytes;
    for (const char* in = utf8; *in; ++in) {
      const auto lead = static_cast<unsigned char>(*in);
      if (lead > 0xC3) notInLatin1();
      *out++ = lead < 0x80 ? *in : static_cast<char>(lead << 6 | (*++in & 0x3F));
    }
  }

  // Never defined: reaching it stops the compiler.
  static void notInLatin1();
};

template <Latin1Text Text>
constexpr const char* operator""_latin1() {
  return Text.bytes;
}
