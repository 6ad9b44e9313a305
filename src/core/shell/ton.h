#pragma once
// The completion tone: a PCM WAVE file image built in memory (played by the GUI).
#include <cstdint>
#include <vector>

// 44-byte RIFF/WAVE header (2 channels, 44100 Hz, 16 bit) and dauer * 441 frames
// (dauer in hundredths of a second) of the tone with its second and third harmonic.
std::vector<std::uint8_t> TonBild(int dauer, int frequenz);
// The 16-bit sample of frame k: A(k * frequenz).
std::int16_t TonAbtastwert(long long t);
