/*
 * Checks the bridge between the engine, which speaks Windows-1252 std::string, and the Qt dialogs,
 * which use QString. Each blocking question is preceded by Antworten, which queues the reply that
 * the dialog's event loop will run; the test then looks at the returned bool and the strings
 * passed by reference. The remaining tests cover the text conversion, the parameter field without
 * a calculator, and the window title.
 */
#include "shell/qtoberflaeche.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "engine/cp1252.h"
#include "shell/fehlerfenster.h"
#include "shell/qtext.h"

namespace {

// Answers the next modal dialog as soon as the event loop of exec() runs.
void Antworten(std::function<void(QWidget*)> antwort) {
  // Has to be called before the blocking question, and serves one dialog only. The answer must end
  // that dialog, or the question never returns.
  QTimer::singleShot(0, [antwort = std::move(antwort)] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    antwort(dialog);
  });
}

// Looks for an exact label. If there is none, the failure is recorded but the dialog stays open.
void KnopfDruecken(QWidget* dialog, const QString& text) {
  for (QPushButton* k : dialog->findChildren<QPushButton*>()) {
    if (k->text() == text) {
      QTest::mouseClick(k, Qt::LeftButton);
      return;
    }
  }
  ADD_FAILURE() << "kein Knopf " << text.toStdString();
}

void Esc(QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }

TEST(QText, Cp1252UndQStringHinUndZurueck) {
  EXPECT_EQ(ZuQString("Schließen 3° · €"_cp), QStringLiteral("Schließen 3° · €"));
  EXPECT_EQ(ZuCp1252(QStringLiteral("Schließen 3° · €")), std::string("Schließen 3° · €"_cp));
  // Characters that Windows-1252 lacks become one question mark each, so the arrow and the
  // infinity sign give "? ?".
  EXPECT_EQ(ZuCp1252(QStringLiteral("x → ∞")), "x ? ?");
  // A null and an empty QString compare equal, so this asks only for emptiness.
  EXPECT_EQ(ZuQString(""), QString());
}

TEST(QtOberflaeche, Eingabe2LiefertWerteBeiOkUndFalschBeiEsc) {
  TForm6 form6;
  QtOberflaeche qt(&form6);
  std::string w1 = "1", w2 = "2000";
  Antworten([](QWidget* d) { KnopfDruecken(d, QStringLiteral("Ok")); });
  EXPECT_TRUE(qt.Eingabe2("", "Anfang", "Ende", "", w1, w2));
  EXPECT_EQ(w1, "1");
  EXPECT_EQ(w2, "2000");

  Antworten([](QWidget* d) {
    // The title was passed empty, and the dialog falls back to "Eingabe".
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Eingabe"));
    // Index 1 is the second input field, the one whose value belongs to w2.
    d->findChildren<QLineEdit*>().at(1)->setText(QStringLiteral("3°"));
    Esc(d);
  });
  EXPECT_FALSE(qt.Eingabe2("", "Anfang", "Ende", "", w1, w2));
  EXPECT_EQ(w2, "2000") << "Esc must leave the values alone";

  Antworten([](QWidget* d) {
    d->findChildren<QLineEdit*>().at(1)->setText(QStringLiteral("3°"));
    KnopfDruecken(d, QStringLiteral("Ok"));
  });
  EXPECT_TRUE(qt.Eingabe2("Bereich", "Anfang", "Ende", "Hinweis\r\nzweite Zeile", w1, w2));
  // The typed text comes back in the engine's encoding, where the degree sign is one byte and not
  // two as in UTF-8.
  EXPECT_EQ(w2, "3°"_cp);
}

TEST(QtOberflaeche, EingabeUndHinweise) {
  TForm6 form6;
  QtOberflaeche qt(&form6);
  std::string wert = "x=1";
  Antworten([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Neuer Wert"));
    QLineEdit* edit = d->findChild<QLineEdit*>();
    EXPECT_EQ(edit->text(), QStringLiteral("x=1"));
    edit->setText(QStringLiteral("x=ä"));
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_TRUE(qt.Eingabe("Neuer Wert", "Wert?", "", wert));
  EXPECT_EQ(wert, "x=ä"_cp);

  // An empty hint is a small window with nothing but "Ok".
  Antworten([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Hinweis"));
    int sichtbar = 0;
    // A bool adds 0 or 1, so the sum is the number of visible buttons; hidden ones are still found
    // as children.
    for (QPushButton* k : d->findChildren<QPushButton*>()) sichtbar += k->isVisible();
    EXPECT_EQ(sichtbar, 1);
    KnopfDruecken(d, QStringLiteral("Ok"));
  });
  EXPECT_TRUE(qt.Hinweis(""));
  Antworten(Esc);
  EXPECT_FALSE(qt.Hinweis("Abbruch!"));
  Antworten([](QWidget* d) { KnopfDruecken(d, QStringLiteral("Abbrechen")); });
  EXPECT_FALSE(qt.HinweisFrage("Weiter?"));
  Antworten([](QWidget* d) { KnopfDruecken(d, QStringLiteral("Ok")); });
  EXPECT_TRUE(qt.HinweisFrage("Weiter?"));
}

TEST(QtOberflaeche, JaNeinFrage) {
  TForm6 form6;
  QtOberflaeche qt(&form6);
  Antworten([](QWidget* d) { KnopfDruecken(d, QStringLiteral("Nein")); });
  EXPECT_FALSE(qt.JaNeinFrage("Wirklich alles löschen?"_cp));
  Antworten([](QWidget* d) { KnopfDruecken(d, QStringLiteral("Ja")); });
  EXPECT_TRUE(qt.JaNeinFrage("Wirklich alles löschen?"_cp));
}

TEST(QtOberflaeche, ParameterfeldBleibtBisZumRechner) {
  TForm6 form6;
  QtOberflaeche qt(&form6);
  // No calculator is connected here, so the surface itself supplies a starting text and keeps what
  // is set. Its lines are separated by CR LF.
  EXPECT_EQ(qt.Parameterfeld(), "x=1\r\nx0=0\r\nx'=0");
  qt.ParameterfeldSetzen("a=2\r\nb=3");
  EXPECT_EQ(qt.Parameterfeld(), "a=2\r\nb=3");
}

TEST(QtOberflaeche, FensterTitelGehtAnsAktiveFenster) {
  TForm6 form6;
  QtOberflaeche qt(&form6);
  QWidget fenster;
  fenster.show();
  QApplication::setActiveWindow(&fenster);
  // The title goes to whichever window is active, so the call must wait until activation has
  // really arrived.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
  qt.FensterTitel("Stelle 120 von 1000 · läuft"_cp);
  EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Stelle 120 von 1000 · läuft"));
}

}  // namespace
