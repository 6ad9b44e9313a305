/*
 * Checks the WAV image that TonBild builds in memory against the sample formula in TonAbtastwert.
 * The two Lese helpers decode little-endian fields straight from the byte vector, so header,
 * samples and length are compared as numbers. The duration is given in hundredths of a second, and
 * the samples start at byte 44. The header test asserts the size first, because the helpers index
 * without a bounds check.
 */
#include "shell/ton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The top byte is widened before its shift: as an int, a value from 128 up would be shifted into
// the sign bit.
std::uint32_t Lese32(const std::vector<std::uint8_t>& b, std::size_t i) {
  return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<std::uint32_t>(b[i + 3]) << 24);
}
std::uint16_t Lese16(const std::vector<std::uint8_t>& b, std::size_t i) {
  return static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8));
}

// 5/100 s at 44100 frames per second are 2205 frames, and 4 bytes per frame give 8820.
TEST(TonBild, KopfFuerFuenfHundertstelBei440Hz) {
  const auto b = TonBild(5, 440);
  ASSERT_EQ(b.size(), 44u + 8820u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(Lese32(b, 4), 36u + 8820u);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Lese32(b, 16), 16u);
  EXPECT_EQ(Lese16(b, 20), 1u);       // PCM
  EXPECT_EQ(Lese16(b, 22), 2u);       // stereo
  EXPECT_EQ(Lese32(b, 24), 44100u);
  EXPECT_EQ(Lese32(b, 28), 176400u);
  EXPECT_EQ(Lese16(b, 32), 4u);
  EXPECT_EQ(Lese16(b, 34), 16u);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(Lese32(b, 40), 8820u);
}

TEST(TonBild, AbtastwerteNachFormel) {
  // Hand-computed: t = 440 -> angle pi*440/22050; R = 3200*sin rounded, truncating divisions.
  struct {
    long long t;
    int wert;
  } const faelle[] = {
      {0, 0},
      // sin(0.06269) = 0.062648 -> R 200 -> 100; sin(0.12538) -> R 400 -> 100; sin(0.18807) -> R 598 -> 99
      {440, 100 + 100 + 99},
      // t = 11025: angles pi/2, pi, 3pi/2 -> 3200/2 + 0/4 + (-3200)/6 = 1600 - 533
      {11025, 1600 + 0 - 533},
      // t = 33075: 3pi/2, 3pi, 9pi/2 -> -1600 + 0 + 533
      {33075, -1600 + 533},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.t);
    EXPECT_EQ(TonAbtastwert(f.t), f.wert);
  }
  const auto b = TonBild(5, 440);
  for (std::size_t k = 0; k < 2205; ++k) {
    const std::size_t i = 44 + 4 * k;
    // The cast gives a negative sample the same 16-bit pattern that Lese16 returns.
    const auto erwartet = static_cast<std::uint16_t>(TonAbtastwert(static_cast<long long>(k) * 440));
    ASSERT_EQ(Lese16(b, i), erwartet) << "Frame " << k;
    ASSERT_EQ(Lese16(b, i + 2), erwartet) << "Frame " << k;
  }
  // Frame 1 carries A(440) in both channels.
  EXPECT_EQ(static_cast<std::int16_t>(Lese16(b, 48)), 299);
  EXPECT_EQ(static_cast<std::int16_t>(Lese16(b, 50)), 299);
}

TEST(TonBild, LaengeFolgtDerDauer) {
  // No duration leaves the bare header; 100 hundredths give 44100 * 4 = 176400 bytes.
  EXPECT_EQ(TonBild(0, 440).size(), 44u);
  EXPECT_EQ(TonBild(100, 440).size(), 44u + 176400u);
  EXPECT_EQ(Lese32(TonBild(100, 440), 40), 176400u);
}

}  // namespace
