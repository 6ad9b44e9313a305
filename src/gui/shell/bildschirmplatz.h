#pragma once
// Placement of top-level windows inside the free area of their screen, frame included.
#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

// The screen's area without task bars and docks: that of the screen the window is on, or of
// the primary screen while it has none.
QRect FreierBereich(const QWidget* fenster = nullptr);

// A visible top-level window with a frame of its own (no pop-up, tool tip, splash screen,
// desktop or frameless window).
bool GerahmtesFenster(const QWidget* w);

// The rectangle moved (not shrunk) as little as possible to lie inside 'bereich'; where it is
// larger, its top left corner is kept inside.
QRect InBereichVerschoben(const QRect& r, const QRect& bereich);

// The wanted outer rectangle (title bar and frame included), given the frame's margins and
// the free area.
using Rahmenziel = std::function<QRect(const QMargins& rahmen, const QRect& bereich)>;

// Gives the window the outer rectangle of 'ziel', shrunk and moved so that it lies inside the
// free area. A window manager reports the frame only after the window is mapped; the rectangle
// is computed and applied again once it has.
void RahmenSetzen(QWidget* fenster, Rahmenziel ziel);
void RahmenSetzen(QWidget* fenster, const QRect& aussen);

// The frame's top left corner at 'ecke' (the size kept), moved or shrunk where it would not fit.
void VerschiebenNach(QWidget* fenster, QPoint ecke);

// From now on every top-level window that is shown outside the free area of its screen (a fixed
// position from a larger screen, a size grown by the scale factor) is moved and shrunk into it.
// Maximised, full-screen and frameless windows are left alone; so is what the user does later.
void PlatzregelEinrichten();

// The window with the inner size 'innen' in the lower right corner of the free area.
void UntenRechtsSetzen(QWidget* fenster, QSize innen);
// The window with the inner size 'innen' in the middle of the free area.
void MittigSetzen(QWidget* fenster, QSize innen);
// "Fenster immer im Vordergrund" of a module: the start window, out of its maximised state, stays
// on top in the lower right corner of the free area of the module's screen, its size kept.
void StartfensterParken(QWidget* start, const QWidget* modul);
// The inner size 'innen' with the frame's top left corner where it is, moved or shrunk where
// it would not fit.
void GroesseSetzen(QWidget* fenster, QSize innen);
