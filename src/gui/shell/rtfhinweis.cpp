// Rich-text hint window "Hinweis" (TForm5rtf).
#include "shell/rtfhinweis.h"
#include "shell/bildschirmplatz.h"
#include "shell/dialogregel.h"
#include "shell/steuerelemente.h"

#include <QPushButton>
#include <QTextEdit>

namespace {
// The shared window: the first instance constructed registers here, and its destructor clears the
// pointer so that Fenster can create a new one.
TForm5rtf* gFenster = nullptr;
constexpr int KnopfHoehe = 30;
constexpr int KnopfBreite = 90;
}  // namespace

TForm5rtf::TForm5rtf(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form5rtf"));
  setWindowTitle(QStringLiteral("Hinweis"));
  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  BOk = Knopf(this, QStringLiteral("OK"), "BOk");
  BJa = Knopf(this, QStringLiteral("Ja"), "BJa");
  BNein = Knopf(this, QStringLiteral("Nein"), "BNein");
  connect(BOk, &QPushButton::clicked, this, [this] {
    Antwort = 1;
    accept();
  });
  connect(BJa, &QPushButton::clicked, this, [this] {
    Antwort = 1;
    accept();
  });
  connect(BNein, &QPushButton::clicked, this, [this] {
    Antwort = 0;
    reject();
  });
  if (!gFenster) gFenster = this;
}

TForm5rtf::~TForm5rtf() {
  if (gFenster == this) gFenster = nullptr;
}

TForm5rtf& TForm5rtf::Fenster() {
  if (!gFenster) new TForm5rtf;  // registers itself; lives for the rest of the run
  return *gFenster;
}

void TForm5rtf::Zeigen(const QString& titel, const QString& text, int prozent) {
  if (Qt::mightBeRichText(text))
    RichEdit1->setHtml(text);
  else
    RichEdit1->setPlainText(text);
  const QRect schirm = FreierBereich(this);
  // At 50 percent the window is 512 x 384. Small values stop at a width of 200 and a height of 30
  // + 80 = 110, so 10 percent gives 200 x 110; larger ones are limited by the screen.
  const int b = std::max(200, std::min(schirm.width(), 1024 * prozent / 100));
  const int h = std::min(schirm.height(), std::max(KnopfHoehe + 80, 768 * prozent / 100));
  MittigSetzen(this, QSize(b, h));
  setWindowTitle(titel);
  BJa->hide();
  BNein->hide();
  BOk->show();
  // Reset on each call, since the shared window may still hold an earlier answer; Esc leaves it at
  // 1.
  Antwort = 1;
  BOk->setDefault(true);
  // Borrowed by the window in front for this one question only: a parent closed later must not
  // take the shared window with it.
  setParent(DialogEltern(this), windowFlags());
  DialogAusfuehren(*this);
  // Passing the flags keeps the dialog's window style, which setParent without them would reset.
  setParent(nullptr, windowFlags());
  BJa->show();
  BNein->show();
}

// Each button is centred on its point: at width 512 "Ja" starts at 170 - 45 = 125, "OK" at 211 and
// "Nein" at 296. "OK" overlaps the other two there, and Zeigen hides that pair while it asks.
void TForm5rtf::Anordnen() {
  const int y = height() - KnopfHoehe - 8;
  RichEdit1->setGeometry(0, 0, width(), std::max(0, y - 8));
  BJa->setGeometry(width() / 3 - KnopfBreite / 2, y, KnopfBreite, KnopfHoehe);
  BNein->setGeometry(2 * width() / 3 - KnopfBreite / 2, y, KnopfBreite, KnopfHoehe);
  BOk->setGeometry(width() / 2 - KnopfBreite / 2, y, KnopfBreite, KnopfHoehe);
}

void TForm5rtf::resizeEvent(QResizeEvent* ereignis) {
  QDialog::resizeEvent(ereignis);
  Anordnen();
}

void RtfHinweis(const QString& titel, const QString& text, int prozent) {
  TForm5rtf::Fenster().Zeigen(titel, text, prozent);
}

void RtfHinweis(const QString& text, int prozent) { RtfHinweis(QStringLiteral("Hinweis"), text, prozent); }
