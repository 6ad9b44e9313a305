// A lean PNG writer for the plot's pictures.
#include "plot/pngschreiber.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void Wort(QByteArray& a, std::uint32_t v) {
  const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                     static_cast<char>(v)};
  a.append(b, 4);
}

void Abschnitt(QByteArray& datei, const char* typ, const QByteArray& inhalt) {
  Wort(datei, static_cast<std::uint32_t>(inhalt.size()));
  const qsizetype anfang = datei.size();
  datei.append(typ, 4);
  datei.append(inhalt);
  const auto* daten = reinterpret_cast<const Bytef*>(datei.constData() + anfang);
  Wort(datei, static_cast<std::uint32_t>(crc32(0, daten, static_cast<uInt>(datei.size() - anfang))));
}

// Colour -> palette index by open addressing; runs of one colour hit the last-colour cache.
class Palette {
public:
  Palette() { tabelle_.fill(kFrei); }
  // False once a 257th colour appears.
  bool Index(std::uint32_t farbe, std::uint8_t& index) {
    if (farbe == letzte_) {
      index = letzterIndex_;
      return true;
    }
    std::uint32_t h = (farbe * 2654435761u) >> (32 - kBits);
    while (true) {
      const std::uint32_t eintrag = tabelle_[h];
      if (eintrag == kFrei) break;
      if ((eintrag & 0xFFFFFF) == farbe) {
        index = static_cast<std::uint8_t>(eintrag >> 24);
        letzte_ = farbe;
        letzterIndex_ = index;
        return true;
      }
      h = (h + 1) & (kGroesse - 1);
    }
    if (farben.size() == 256) return false;
    index = static_cast<std::uint8_t>(farben.size());
    tabelle_[h] = (static_cast<std::uint32_t>(index) << 24) | farbe;
    farben.push_back(farbe);
    letzte_ = farbe;
    letzterIndex_ = index;
    return true;
  }
  std::vector<std::uint32_t> farben;

private:
  static constexpr int kBits = 10;
  static constexpr std::uint32_t kGroesse = 1u << kBits;
  static constexpr std::uint32_t kFrei = 0xFFFFFFFFu;  // no colour has bits above 24
  std::array<std::uint32_t, kGroesse> tabelle_;
  std::uint32_t letzte_ = kFrei;
  std::uint8_t letzterIndex_ = 0;
};

// One row of palette indices with filter type 0 in front; false once a 257th colour appears.
bool PaletteZeile(const std::uint32_t* p, int w, std::uint8_t* z, Palette& palette) {
  *z++ = 0;
  std::uint32_t vorher = 0xFFFFFFFFu;
  std::uint8_t index = 0;
  for (int x = 0; x < w; ++x) {
    const std::uint32_t farbe = p[x] & 0xFFFFFF;
    if (farbe != vorher) {
      if (!palette.Index(farbe, index)) return false;
      vorher = farbe;
    }
    *z++ = index;
  }
  return true;
}

void RgbZeile(const std::uint32_t* p, int w, std::uint8_t* z) {
  *z++ = 0;
  for (int x = 0; x < w; ++x) {
    *z++ = static_cast<std::uint8_t>(p[x] >> 16);
    *z++ = static_cast<std::uint8_t>(p[x] >> 8);
    *z++ = static_cast<std::uint8_t>(p[x]);
  }
}

// The deflated rows, as palette indices (palette given) or as RGB. The rows go to zlib in
// small batches as they are made: a whole filtered copy of the picture would be another
// megabyte of fresh memory, which costs more than filling it. Empty when the palette
// overflows or zlib fails.
QByteArray Komprimieren(const QImage& b, Palette* palette) {
  const int w = b.width(), h = b.height();
  const size_t zeile = (palette ? 1 : 3) * static_cast<size_t>(w) + 1;
  z_stream s{};
  // Run-length matching: the picture is long runs of one colour, which is all it needs.
  if (deflateInit2(&s, 6, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK) return {};
  QByteArray aus(static_cast<qsizetype>(deflateBound(&s, static_cast<uLong>(zeile * static_cast<size_t>(h)))),
                 Qt::Uninitialized);
  s.next_out = reinterpret_cast<Bytef*>(aus.data());
  s.avail_out = static_cast<uInt>(aus.size());
  const int proStapel = std::max(1, static_cast<int>((std::size_t(64) << 10) / zeile));
  std::vector<std::uint8_t> stapel(zeile * static_cast<size_t>(proStapel));
  const std::uint8_t* vorige = nullptr;
  int r = Z_OK;
  for (int y0 = 0; y0 < h && r == Z_OK; y0 += proStapel) {
    const int n = std::min(proStapel, h - y0);
    for (int i = 0; i < n; ++i) {
      const int y = y0 + i;
      std::uint8_t* z = stapel.data() + static_cast<size_t>(i) * zeile;
      const auto* p = reinterpret_cast<const std::uint32_t*>(b.constScanLine(y));
      // Between the grid's horizontal lines most rows repeat the one above.
      if (y > 0 && std::memcmp(p, b.constScanLine(y - 1), static_cast<size_t>(w) * 4) == 0) {
        if (z != vorige) std::memcpy(z, vorige, zeile);
      } else if (!palette) {
        RgbZeile(p, w, z);
      } else if (!PaletteZeile(p, w, z, *palette)) {
        deflateEnd(&s);
        return {};
      }
      vorige = z;
    }
    s.next_in = stapel.data();
    s.avail_in = static_cast<uInt>(static_cast<size_t>(n) * zeile);
    // The bound holds for the whole stream, so one call always takes the whole batch.
    r = deflate(&s, y0 + n >= h ? Z_FINISH : Z_NO_FLUSH);
    if (r == Z_OK && s.avail_in != 0) r = Z_BUF_ERROR;
  }
  const uLong laenge = s.total_out;
  deflateEnd(&s);
  if (r != Z_STREAM_END) return {};
  aus.resize(static_cast<qsizetype>(laenge));
  return aus;
}

}  // namespace

QByteArray PngKodieren(const QImage& eingabe) {
  if (eingabe.isNull()) return {};
  const QImage bild = eingabe.format() == QImage::Format_RGB32 || eingabe.format() == QImage::Format_ARGB32
                          ? eingabe
                          : eingabe.convertToFormat(QImage::Format_RGB32);
  Palette palette;
  QByteArray idat = Komprimieren(bild, &palette);
  const bool mitPalette = !idat.isEmpty();
  if (!mitPalette) idat = Komprimieren(bild, nullptr);
  if (idat.isEmpty()) return {};

  QByteArray datei("\x89PNG\r\n\x1a\n", 8);
  QByteArray kopf;
  Wort(kopf, static_cast<std::uint32_t>(bild.width()));
  Wort(kopf, static_cast<std::uint32_t>(bild.height()));
  kopf.append(char(8));                        // bit depth
  kopf.append(char(mitPalette ? 3 : 2));       // palette or RGB
  kopf.append(3, '\0');                        // deflate, adaptive filtering, no interlace
  Abschnitt(datei, "IHDR", kopf);
  if (mitPalette) {
    QByteArray plte;
    for (std::uint32_t f : palette.farben) {
      plte.append(static_cast<char>(f >> 16));
      plte.append(static_cast<char>(f >> 8));
      plte.append(static_cast<char>(f));
    }
    Abschnitt(datei, "PLTE", plte);
  }
  Abschnitt(datei, "IDAT", idat);
  Abschnitt(datei, "IEND", {});
  return datei;
}
