#pragma once
// Texts of the start window: descriptions shown on mouse-over, overview, about text and guide.
#include <QString>

#include "quorbelversion.h"

namespace Starttexte {

inline constexpr const char* Produkt = "Quorbel";
inline constexpr const char* Version = QUORBEL_VERSION;

// Plain text for Memo1.
QString Tipp();
QString Rechnen();
QString Schaubild();
QString Lgs();
QString Gleichungen();
QString Geometrie();
QString Kettenbrueche();
QString Algebra();
QString Zeichnen3D();
QString Rechenblatt();

// Rich text (HTML) for RichEdit1.
QString Uebersicht();
QString Info();
QString Hilfe();

}  // namespace Starttexte
