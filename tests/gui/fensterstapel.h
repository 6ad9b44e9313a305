#pragma once
// The stacking order of the window manager (X11 with a manager only), for tests of what stands on top.
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

// Window ids bottom to top, as the window manager stacks them; empty without one.
inline QList<WId> Stapel() {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  if (!xprop.waitForFinished(5000)) return {};
  QList<WId> ids;
  const QString ausgabe = QString::fromLatin1(xprop.readAllStandardOutput());
  for (const QString& teil : ausgabe.mid(ausgabe.indexOf(QLatin1Char('#')) + 1).split(QLatin1Char(',')))
    ids << teil.trimmed().toULongLong(nullptr, 16);
  return ids;
}
