// The one rule for every dialog: parent, stacking, focus.
#include "shell/dialogregel.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "shell/anwendungsfilter.h"
#include "shell/bildschirmplatz.h"

namespace {

// Top-level windows in the order they were last activated or shown, the latest at the end.
std::vector<QPointer<QWidget>>& Folge() {
  static std::vector<QPointer<QWidget>> folge;
  return folge;
}

void Merken(QWidget* w) {
  auto& f = Folge();
  f.erase(std::remove_if(f.begin(), f.end(), [w](const QPointer<QWidget>& p) { return !p || p == w; }), f.end());
  f.emplace_back(w);
}

class Aktivierungsbuch : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if ((ereignis->type() == QEvent::WindowActivate || ereignis->type() == QEvent::Show) && objekt->isWidgetType()) {
      auto* w = static_cast<QWidget*>(objekt);
      if (w->isWindow()) Merken(w);
    }
    return false;
  }
};

// The frameless stop window and the like are no place for a question.
bool Kandidat(const QWidget* w, const QWidget* ausser) { return w != ausser && GerahmtesFenster(w) && !w->isMinimized(); }

bool ObenBleibend(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// Raises and focuses the dialog each time it is shown: a window manager maps a new window where
// its own rules put it, which is not always in front.
class Hervorheber : public QObject {
public:
  explicit Hervorheber(QWidget* dialog) : QObject(dialog), dialog_(dialog) {
    setObjectName(QStringLiteral("Hervorheber"));
    dialog->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (objekt == dialog_ && ereignis->type() == QEvent::Show) {
      QTimer::singleShot(0, dialog_, [d = dialog_] {
        if (!d->isVisible()) return;
        d->raise();
        d->activateWindow();
      });
    }
    return false;
  }

private:
  QWidget* dialog_;
};

}  // namespace

void DialogRegelEinrichten() { AnwendungsfilterEinrichten<Aktivierungsbuch>(); }

QWidget* DialogEltern(const QWidget* ausser) {
  DialogRegelEinrichten();
  // A question raised from a modal dialog belongs to that dialog.
  if (QWidget* m = QApplication::activeModalWidget(); Kandidat(m, ausser)) return m;
  const auto& f = Folge();
  for (auto it = f.rbegin(); it != f.rend(); ++it)
    if (Kandidat(*it, ausser) && ObenBleibend(*it)) return *it;
  // Windows shown before the record started.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (Kandidat(w, ausser) && ObenBleibend(w)) return w;
  if (QWidget* w = QApplication::activeWindow(); Kandidat(w, ausser)) return w;
  for (auto it = f.rbegin(); it != f.rend(); ++it)
    if (Kandidat(*it, ausser)) return *it;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (Kandidat(w, ausser)) return w;
  return nullptr;
}

void DialogEinrichten(QWidget* dialog) {
  const QWidget* eltern = dialog->parentWidget();
  if (!eltern || !eltern->isVisible()) {
    if (QWidget* neu = DialogEltern(dialog)) dialog->setParent(neu, dialog->windowFlags() | Qt::Dialog);
  }
  bool oben = false;
  for (QWidget* w : QApplication::topLevelWidgets()) oben |= Kandidat(w, dialog) && ObenBleibend(w);
  if (oben != ObenBleibend(dialog)) dialog->setWindowFlag(Qt::WindowStaysOnTopHint, oben);
  if (!dialog->findChild<QObject*>(QStringLiteral("Hervorheber"), Qt::FindDirectChildrenOnly))
    new Hervorheber(dialog);
}

int DialogAusfuehren(QDialog& dialog) {
  DialogEinrichten(&dialog);
  return dialog.exec();
}

namespace {

// Qt's own dialog, not the desktop's: only that one obeys the stacking rule above.
QStringList Dateidialog(QFileDialog::AcceptMode modus, QFileDialog::FileMode art, const QString& titel,
                        const QString& vorgabe, const QString& filter, QFileDialog::Options optionen) {
  QFileDialog d(DialogEltern(), titel, vorgabe, filter);
  d.setOptions(optionen | QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(modus);
  d.setFileMode(art);
  if (DialogAusfuehren(d) != QDialog::Accepted) return {};
  return d.selectedFiles();
}

}  // namespace

QString DateiOeffnenDialog(const QString& titel, const QString& vorgabe, const QString& filter) {
  const QStringList l = Dateidialog(QFileDialog::AcceptOpen, QFileDialog::ExistingFile, titel, vorgabe, filter, {});
  return l.isEmpty() ? QString() : l.front();
}

QStringList DateienOeffnenDialog(const QString& titel, const QString& vorgabe, const QString& filter) {
  return Dateidialog(QFileDialog::AcceptOpen, QFileDialog::ExistingFiles, titel, vorgabe, filter, {});
}

QString DateiSpeichernDialog(const QString& titel, const QString& vorgabe, const QString& filter,
                             QFileDialog::Options optionen) {
  const QStringList l = Dateidialog(QFileDialog::AcceptSave, QFileDialog::AnyFile, titel, vorgabe, filter, optionen);
  return l.isEmpty() ? QString() : l.front();
}
