// Input and hint dialog "Eingabe" (TFormkzinput).
#include "shell/eingabedialog.h"
#include "shell/bildschirmplatz.h"
#include "shell/dialogregel.h"
#include "shell/schrift.h"
#include "shell/steuerelemente.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

namespace {

// Hoehe is the starting height only for the two hint kinds; input dialogs start from the screen
// height instead.
constexpr int Breite = 640;
constexpr int Hoehe = 279;
constexpr int Rand = 10;
constexpr int TextPunkte = 10;


}  // namespace

// Builds the controls for all four kinds at once. Einrichten then decides which of them show and
// what they contain, so it has to run before the dialog is executed.
TFormkzinput::TFormkzinput(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Formkzinput"));
  setWindowTitle(QStringLiteral("Eingabe"));
  QFont f = font();
  f.setPointSize(10);
  setFont(f);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setFont(Festbreitenschrift(10));
  BOk = Knopf(this, QStringLiteral("Ok"), "BOk");
  BAbbrechen = Knopf(this, QStringLiteral("Abbrechen"), "BAbbrechen");
  // Enter is handled per edit below; no button may grab it as the default.
  BOk->setAutoDefault(false);
  BAbbrechen->setAutoDefault(false);

  Richedit1 = new QPlainTextEdit(this);
  Richedit1->setObjectName(QStringLiteral("Richedit1"));
  Richedit1->setReadOnly(true);
  Richedit1->setFont(Festbreitenschrift(TextPunkte));
  // Without wrapping, one line on screen is one text block, which the click handling in
  // eventFilter needs to fetch a whole line.
  Richedit1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Richedit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Richedit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Base and text colour are set together: a dark theme's light text would be hard to read on the
  // pale yellow.
  QPalette gelb = Richedit1->palette();
  gelb.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
  gelb.setColor(QPalette::Text, Qt::black);
  Richedit1->setPalette(gelb);

  connect(BOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(BAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
  Edit1->installEventFilter(this);
  Edit2->installEventFilter(this);
  Richedit1->installEventFilter(this);
  BOk->installEventFilter(this);
  BAbbrechen->installEventFilter(this);
  // Mouse events of a text edit arrive at its viewport, key presses at the edit itself, so the
  // hint text needs the filter on both.
  Richedit1->viewport()->installEventFilter(this);
  resize(Breite, Hoehe);
}

void TFormkzinput::Einrichten(Art art, const QString& titel, const QString& frage1, const QString& frage2,
                              const QString& hinweis, const QString& wert1, const QString& wert2) {
  const bool eingabe = art == Art::Eingabe || art == Art::Eingabe2;
  if (eingabe)
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Eingabe") : titel);
  else
    setWindowTitle(QStringLiteral("Hinweis"));
  // Visibility comes before any measuring, because TextOben and Anordnen derive their positions
  // from which controls are shown.
  Label1->setVisible(eingabe);
  Edit1->setVisible(eingabe);
  Label2->setVisible(art == Art::Eingabe2);
  Edit2->setVisible(art == Art::Eingabe2);
  BAbbrechen->setVisible(art != Art::Hinweis);
  Label1->setText(frage1);
  Edit1->setText(wert1);
  Label2->setText(frage2);
  Edit2->setText(wert2);

  QString text = hinweis;
  // Counted before the conversion below: a lone LF in the hint adds a line but no height.
  const int zeilenumbrueche = static_cast<int>(text.count(QLatin1Char('\r')));
  // CR LF pairs go first; replacing single CRs first would turn each pair into two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  Richedit1->setPlainText(text);

  const QRect schirm = FreierBereich(this);
  // Input dialogs start at three quarters of the free height, hints at 279. Each counted CR adds 2
  // * 10 = 20 pixels, so a hint with 5 of them gets 279 + 100 = 379. More than 720 characters take
  // the full height, and the result is capped at the screen.
  int hoehe = eingabe ? schirm.height() * 3 / 4 : Hoehe;
  hoehe += 2 * zeilenumbrueche * TextPunkte;
  if (hinweis.size() > 720) hoehe = schirm.height();
  hoehe = std::min(hoehe, schirm.height());
  if (hinweis.isEmpty()) {
    Richedit1->hide();
    // With no hint the window ends just below the buttons: 10 + 52 + 50 + 10 = 122 pixels for one
    // input field, 174 for two.
    hoehe = TextOben() + Rand;
  } else {
    Richedit1->show();
  }
  // A long hint takes the screen's height; its title bar and buttons must stay on the screen.
  MittigSetzen(this, QSize(Breite, hoehe));
  // Called directly because Qt holds back the resize event of a window that is not shown yet, and
  // sends none when the size stays the same.
  Anordnen();
}

// Repeats the vertical steps of Anordnen, so a changed row height must be changed in both.
// isVisibleTo is used because isVisible is false for every control until the dialog itself is
// shown.
int TFormkzinput::TextOben() const {
  int y = Rand;
  if (Edit1->isVisibleTo(this)) y += 20 + 26 + 6;
  if (Edit2->isVisibleTo(this)) y += 20 + 26 + 6;
  return y + 30 + 20;
}

// Stacks the visible rows from the top: each input takes 20 for its label, 26 for its field and 6
// as a gap, then come the buttons, and the hint text fills the rest. A lone "Ok" is centred.
void TFormkzinput::Anordnen() {
  const int b = width() - 2 * Rand;
  int y = Rand;
  if (Edit1->isVisibleTo(this)) {
    Label1->setGeometry(Rand, y, b, 20);
    Edit1->setGeometry(Rand, y + 20, b, 26);
    y += 20 + 26 + 6;
  }
  if (Edit2->isVisibleTo(this)) {
    Label2->setGeometry(Rand, y, b, 20);
    Edit2->setGeometry(Rand, y + 20, b, 26);
    y += 20 + 26 + 6;
  }
  if (BAbbrechen->isVisibleTo(this)) {
    BOk->setGeometry(Rand, y, 110, 30);
    BAbbrechen->setGeometry(Rand + 120, y, 110, 30);
  } else {
    BOk->setGeometry((width() - 110) / 2, y, 110, 30);
  }
  const int oben = TextOben();
  // The lower bound keeps the height from going negative when the user makes the window very
  // small.
  Richedit1->setGeometry(Rand, oben, b, std::max(0, height() - oben - Rand));
}

void TFormkzinput::resizeEvent(QResizeEvent* ereignis) {
  QDialog::resizeEvent(ereignis);
  Anordnen();
}

void TFormkzinput::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // Typing goes into the first edit; a pure hint puts the focus on its text.
  if (Edit1->isVisibleTo(this)) {
    Edit1->setFocus();
    // With the preset value selected, the first typed character replaces it.
    Edit1->selectAll();
  } else if (Richedit1->isVisibleTo(this)) {
    Richedit1->setFocus();
  } else {
    BOk->setFocus();
  }
}

bool TFormkzinput::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
      // Enter is "Ok" wherever the focus is, the hint text included; only on "Abbrechen" it
      // means that button.
      if (objekt == Edit1 && Edit2->isVisibleTo(this))
        Edit2->setFocus();
      else if (objekt == BAbbrechen)
        reject();
      else
        accept();
      // Consumed here, so that the focused control and the dialog do not act on the same key press
      // again.
      return true;
    }
  } else if (ereignis->type() == QEvent::MouseButtonRelease && objekt == Richedit1->viewport()) {
    // A click into the hint text takes over the clicked line.
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    // The nearest text position is looked up, so a click to the right of a line or below the last
    // one still finds a line. The event is then passed on, which lets the text edit finish its own
    // mouse handling.
    const QTextCursor c = Richedit1->cursorForPosition(maus->position().toPoint());
    Edit1->setText(c.block().text());
  }
  return QDialog::eventFilter(objekt, ereignis);
}

namespace {
// Common path of the four Kz functions: builds the dialog, runs it modally and copies the texts
// back. A null pointer means the kind has no such value. On cancel it returns before writing, so
// the caller's values stay unchanged.
bool Ausfuehren(TFormkzinput::Art art, const QString& titel, const QString& frage1, const QString& frage2,
                const QString& hinweis, QString* wert1, QString* wert2) {
  TFormkzinput dlg(DialogEltern());
  dlg.Einrichten(art, titel, frage1, frage2, hinweis, wert1 ? *wert1 : QString(), wert2 ? *wert2 : QString());
  if (DialogAusfuehren(dlg) != QDialog::Accepted) return false;
  if (wert1) *wert1 = dlg.Edit1->text();
  if (wert2) *wert2 = dlg.Edit2->text();
  return true;
}
}  // namespace

bool KzHinweis(const QString& text) {
  return Ausfuehren(TFormkzinput::Art::Hinweis, {}, {}, {}, text, nullptr, nullptr);
}

// Unlike KzHinweis this shows "Abbrechen" as well, so the result answers a question.
bool KzHinweisFrage(const QString& text) {
  return Ausfuehren(TFormkzinput::Art::HinweisFrage, {}, {}, {}, text, nullptr, nullptr);
}

bool KzEingabe(const QString& titel, const QString& frage, const QString& hinweis, QString& wert) {
  return Ausfuehren(TFormkzinput::Art::Eingabe, titel, frage, {}, hinweis, &wert, nullptr);
}

bool KzEingabe2(const QString& titel, const QString& frage1, const QString& frage2, const QString& hinweis,
                QString& wert1, QString& wert2) {
  return Ausfuehren(TFormkzinput::Art::Eingabe2, titel, frage1, frage2, hinweis, &wert1, &wert2);
}
