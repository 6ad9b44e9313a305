#pragma once
// Plays the completion tone (see shell/ton.h) and returns when it has finished.
// Without an audio device it is silent; it never reports an error.
void TonSpielen(int dauer, int frequenz);
