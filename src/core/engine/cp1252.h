/*
 * Decodes each UTF-8 sequence to a code point and stores it as one byte. The literal is the
 * template argument of the operator, so the array belongs to the program and the returned pointer
 * stays valid.
 */
#pragma once
// "Schließen"_cp: a UTF-8 source literal as Windows-1252 bytes, converted at compile
// time (core texts are CP1252; a character outside CP1252 fails to compile).
#include <cstddef>

template <std::size_t N>
struct Cp1252Literal {
  // One byte per character never needs more than N, and the zeros left over end the string.
  char daten[N]{};
  consteval Cp1252Literal(const char (&s)[N]) {
    // Index 0 stands for byte 0x80; entries of 0 are unassigned and never match, since only values
    // from 0x80 up are looked up.
    constexpr char32_t bereich80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::size_t j = 0;
    for (std::size_t i = 0; i + 1 < N;) {
      unsigned char b = static_cast<unsigned char>(s[i]);
      char32_t c;
      std::size_t n;
      if (b < 0x80) {
        c = b;
        n = 1;
      } else if ((b & 0xE0) == 0xC0) {
        c = b & 0x1F;
        n = 2;
      } else if ((b & 0xF0) == 0xE0) {
        c = b & 0x0F;
        n = 3;
      } else {
        c = b & 0x07;
        n = 4;
      }
      for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      i += n;
      // From 0xA0 to 0xFF both codes agree, so "ü" stays 0xFC, while the euro sign 0x20AC is found
      // at index 0 and becomes 0x80.
      if (c >= 0x80 && (c < 0xA0 || c > 0xFF)) {
        std::size_t t = 0;
        while (t < 32 && bereich80[t] != c) ++t;
        if (t == 32) throw "Zeichen nicht in Windows-1252";
        c = 0x80 + t;
      }
      daten[j++] = static_cast<char>(c);
    }
  }
};

template <Cp1252Literal L>
constexpr const char* operator""_cp() {
  return L.daten;
}
