/*
 * Converts text between CP1252 and UTF-8 and tests whether bytes form UTF-8. Cp1252ZuUtf8 takes
 * each byte through codepunkt and utf8Anhaengen. The other direction decodes with sequenz and maps
 * back with byteFuer, using the same table kBereich80. SiehtNachUtf8Aus shares sequenz, so both
 * agree on what a valid sequence is.
 */
#include "kodierung.h"

namespace {
// Code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr char32_t kBereich80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t codepunkt(unsigned char b) {
  if (b >= 0x80 && b < 0xA0) {
    char32_t c = kBereich80[b - 0x80];
    return c ? c : b;  // unassigned bytes pass through as C1 controls
  }
  return b;
}

// Lead byte first, then six bits per following byte: 0x20AC becomes E2 82 AC.
void utf8Anhaengen(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char byteFuer(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  // The 0 entries cannot match here, because values below 0x80 have already returned.
  for (int i = 0; i < 32; ++i)
    if (kBereich80[i] == c) return static_cast<char>(0x80 + i);
  // Counterpart of the pass-through in codepunkt: byte 0x81 becomes U+0081 and comes back as 0x81.
  if (c >= 0x80 && c < 0xA0) return static_cast<char>(c);
  return '?';
}

// Length of the valid UTF-8 sequence at i, 0 if none.
size_t sequenz(const std::string& t, size_t i, char32_t& c) {
  unsigned char b = static_cast<unsigned char>(t[i]);
  size_t n;
  // C0 and C1 are left out as lead bytes, since they could only encode values that fit in one
  // byte.
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
    c = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    c = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    c = b & 0x07;
  } else {
    return 0;
  }
  if (i + n > t.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    unsigned char f = static_cast<unsigned char>(t[i + k]);
    if ((f & 0xC0) != 0x80) return 0;
    c = (c << 6) | (f & 0x3F);
  }
  // Rejects overlong forms, values above 0x10FFFF and surrogates: E0 80 80 would decode to 0 and
  // is refused. c may already be changed then, so callers use it only when the length is not 0.
  if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n;
}
}  // namespace

std::string Cp1252ZuUtf8(const std::string& text) {
  std::string s;
  s.reserve(text.size() + text.size() / 8);
  for (unsigned char b : text) utf8Anhaengen(s, codepunkt(b));
  return s;
}

std::string Utf8ZuCp1252(const std::string& text) {
  std::string s;
  s.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      s += static_cast<char>(b);
      ++i;
      continue;
    }
    char32_t c;
    size_t n = sequenz(text, i, c);
    if (n == 0) {
      // A byte that starts no valid sequence is copied unchanged, so a lone CP1252 byte such as
      // 0xFC survives. A valid character without a CP1252 byte becomes one '?'.
      s += static_cast<char>(b);
      ++i;
    } else {
      s += byteFuer(c);
      i += n;
    }
  }
  return s;
}

// One invalid sequence decides against UTF-8. Empty or pure ASCII text also gives false, because
// it reads the same in both encodings.
bool SiehtNachUtf8Aus(const std::string& text) {
  bool mehrbyte = false;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t c;
    size_t n = sequenz(text, i, c);
    if (n == 0) return false;
    mehrbyte = true;
    i += n;
  }
  return mehrbyte;
}
