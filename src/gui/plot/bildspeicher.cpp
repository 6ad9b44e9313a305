// Pictures on huge pages.
#include "plot/bildspeicher.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t kGrosseSeite = std::size_t(2) << 20;

struct Abbildung {
  void* anfang;
  std::size_t laenge;
};

void Freigeben(void* info) {
  auto* a = static_cast<Abbildung*>(info);
  munmap(a->anfang, a->laenge);
  delete a;
}

}  // namespace

QImage GrossesBild(QSize groesse) {
  if (groesse.isEmpty()) return {};
  const auto zeile = static_cast<std::size_t>(groesse.width()) * 4;
  const std::size_t bytes = zeile * static_cast<std::size_t>(groesse.height());
  // Below one huge page there is nothing to gain; above what QImage can address it fails anyway.
  if (bytes < kGrosseSeite || zeile > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return QImage(groesse, QImage::Format_RGB32);
  // Aligned to a huge page, so that every full 2 MB of the picture can be one.
  const std::size_t laenge = bytes + kGrosseSeite;
  void* anfang = mmap(nullptr, laenge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (anfang == MAP_FAILED) return QImage(groesse, QImage::Format_RGB32);
  const auto adresse = (reinterpret_cast<std::uintptr_t>(anfang) + kGrosseSeite - 1) & ~(kGrosseSeite - 1);
  auto* daten = reinterpret_cast<uchar*>(adresse);
  // Only advice: without transparent huge pages the picture lives on small pages as usual.
  madvise(daten, bytes & ~(kGrosseSeite - 1), MADV_HUGEPAGE);
  auto* abbildung = new Abbildung{anfang, laenge};
  QImage bild(daten, groesse.width(), groesse.height(), static_cast<qsizetype>(zeile), QImage::Format_RGB32, Freigeben,
              abbildung);
  if (bild.isNull()) Freigeben(abbildung);
  return bild;
}
