#pragma once
// Qt implementation of the Oberflaeche port: how the core reaches the user in the desktop program.
#include <QPointer>
#include <QPlainTextEdit>
#include <string>

#include "engine/oberflaeche.h"

class TForm6;
class QWidget;

class QtOberflaeche : public Oberflaeche {
public:
  explicit QtOberflaeche(TForm6* fehlerfenster);

  void FehlerAnzeigen(const std::string& text, long anzahl) override;
  void Nachrichten() override;
  void Meldung(const std::string& text) override;
  // Hinweis, HinweisFrage, Eingabe and Eingabe2 use the input dialog TFormkzinput.
  bool Hinweis(const std::string& text) override;
  bool HinweisFrage(const std::string& text) override;
  bool JaNeinFrage(const std::string& text) override;
  bool Eingabe(const std::string& titel, const std::string& frage, const std::string& hinweis,
               std::string& wert) override;
  bool Eingabe2(const std::string& titel, const std::string& frage1, const std::string& frage2,
                const std::string& hinweis, std::string& wert1, std::string& wert2) override;
  // The calculator's memo MParameter once it is connected; a plain text before.
  std::string Parameterfeld() override;
  void ParameterfeldSetzen(const std::string& text) override;
  void FensterTitel(const std::string& text) override;
  // The cancel window of long prime computations disables and shows the calculator window.
  void AbbruchfensterZeigen(bool zeigen) override;
  void AbbruchfensterText(const std::string& text) override;

  void RechnerVerbinden(QWidget* rechnerfenster, QPlainTextEdit* parameterfeld);
  void RechnerfensterSetzen(QWidget* fenster) { rechnerfenster_ = fenster; }
  // While set, progress texts go to this window instead of the active one (a running
  // sheet keeps its caption even when the error window pops up); nullptr ends that.
  static void TitelfensterSetzen(QWidget* fenster);

private:
  TForm6* fehlerfenster_;
  QPointer<QWidget> rechnerfenster_;
  QPointer<QPlainTextEdit> parameterMemo_;
  std::string parameterfeld_ = "x=1\r\nx0=0\r\nx'=0";
};
