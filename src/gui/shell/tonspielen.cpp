/*
 * Plays a tone and blocks the caller until it ends. TonBild renders the sound in memory, the sink
 * pulls the samples from a buffer, and a local event loop waits until the sink is idle or stopped
 * or the timer expires.
 */
#include "shell/tonspielen.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include "shell/ton.h"

void TonSpielen(int dauer, int frequenz) {
  const std::vector<std::uint8_t> bild = TonBild(dauer, frequenz);
  const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
  if (geraet.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(44100);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!geraet.isFormatSupported(format)) return;

  // The sink gets the samples after the 44-byte header.
  QByteArray daten(reinterpret_cast<const char*>(bild.data()) + 44, static_cast<qsizetype>(bild.size()) - 44);
  QBuffer puffer(&daten);
  puffer.open(QIODevice::ReadOnly);
  QAudioSink sink(geraet, format);
  QEventLoop schleife;
  QObject::connect(&sink, &QAudioSink::stateChanged, &schleife, [&](QAudio::State s) {
    if (s == QAudio::IdleState || s == QAudio::StoppedState) schleife.quit();
  });
  // A device that never finishes must not hang the program.
  QTimer::singleShot(dauer * 10 + 1000, &schleife, &QEventLoop::quit);
  sink.start(&puffer);
  // A failed start may report its state before the loop runs, and quit() has no effect then;
  // exec() would wait for the timer.
  if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState) return;
  // Without user input, no click can re-enter the caller meanwhile.
  schleife.exec(QEventLoop::ExcludeUserInputEvents);
  sink.stop();
}
