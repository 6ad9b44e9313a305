#include "shell/ton.h"

#include <cmath>
#include <numbers>

namespace {
void Wort16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Wort32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Wort16(b, v & 0xFFFF);
  Wort16(b, v >> 16);
}
void Kennung(std::vector<std::uint8_t>& b, const char* vier) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(vier[i]));
}

// 3200 * s rounded (half away from zero); C++ integer division truncates toward zero.
long R(double s) { return std::lround(3200.0 * s); }
}  // namespace

std::int16_t TonAbtastwert(long long t) {
  const double w = std::numbers::pi * static_cast<double>(t) / 22050.0;
  return static_cast<std::int16_t>(R(std::sin(w)) / 2 + R(std::sin(2 * w)) / 4 + R(std::sin(3 * w)) / 6);
}

std::vector<std::uint8_t> TonBild(int dauer, int frequenz) {
  if (dauer < 0) dauer = 0;
  const std::uint32_t frames = static_cast<std::uint32_t>(dauer) * 441;
  const std::uint32_t daten = frames * 4;
  std::vector<std::uint8_t> b;
  b.reserve(44 + daten);
  Kennung(b, "RIFF");
  Wort32(b, 36 + daten);
  Kennung(b, "WAVE");
  Kennung(b, "fmt ");
  Wort32(b, 16);      // size of the format chunk
  Wort16(b, 1);       // PCM
  Wort16(b, 2);       // channels
  Wort32(b, 44100);   // samples per second
  Wort32(b, 176400);  // bytes per second
  Wort16(b, 4);       // block size
  Wort16(b, 16);      // bits per sample
  Kennung(b, "data");
  Wort32(b, daten);
  for (std::uint32_t k = 0; k < frames; ++k) {
    const auto s = static_cast<std::uint16_t>(TonAbtastwert(static_cast<long long>(k) * frequenz));
    Wort16(b, s);
    Wort16(b, s);
  }
  return b;
}
