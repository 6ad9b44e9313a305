#pragma once
// Application-wide event filters (window placement, dialog rules): one of each kind per
// application, owned by it; the next application (tests make several) gets a new one.
#include <QApplication>
#include <QPointer>

template <class Filter>
void AnwendungsfilterEinrichten() {
  static QPointer<Filter> filter;
  if (filter || !qApp) return;
  filter = new Filter(qApp);
  qApp->installEventFilter(filter);
}
