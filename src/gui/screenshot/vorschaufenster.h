#pragma once
// Screenshot preview "Vorschau" (TForm_ba4): shows, resizes, copies and saves the capture.
#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QScrollArea;
class TForm_ba1;

class TForm_ba4 : public QMainWindow {
  Q_OBJECT
public:
  explicit TForm_ba4(QWidget* parent = nullptr);
  void SteuerfensterSetzen(TForm_ba1* steuer) { steuer_ = steuer; }

  // A successful capture: kept in memory, put on the clipboard, shown, caption "WxH".
  void AufnahmeZeigen(const QImage& bild);
  // A failed capture: message "Fehler", empty preview, picture items off, clipboard untouched.
  void AufnahmeFehlgeschlagen();
  // The picture shown (and saved, copied, resized).
  QImage Bild() const { return bild_; }

  // The save dialog: title, filter, default extension and proposed path; "" on cancel.
  // Replaceable so tests can answer it.
  std::function<QString(const QString& titel, const QString& filter, const QString& endung,
                        const QString& vorgabe)>
      SpeichernDialog;

  QScrollArea* Flaeche;
  QLabel* Image1;
  QAction* Zurueck1;
  QAction* Zwischenablage1;
  QAction* BMP1;
  std::array<QAction*, 11> JPG;  // 100 %, 90 %, ..., 10 %, 5 %
  QAction* Beenden1;
  QAction* Groesse1;
  QAction* Original1;

  static constexpr std::array<int, 11> JpgQualitaeten = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5};

public slots:
  void Zurueck1Click();
  void Zwischenablage1Click();
  void BMP1Click();
  void JPGClick(int qualitaet);
  void Beenden1Click();
  void Groesse1Click();
  void Original1Click();

private:
  void BildSetzen(const QImage& bild);
  void GroesseImTitel();
  void BildAktionenErlauben(bool ja);
  // Encoded bytes go to the file atomically; a failure is reported with file and reason.
  bool Schreiben(const QString& pfad, const QByteArray& daten);

  TForm_ba1* steuer_ = nullptr;
  QImage original_;
  QImage bild_;
};
