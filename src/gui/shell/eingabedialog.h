#pragma once
// Input and hint dialog "Eingabe" (TFormkzinput): Hinweis, HinweisFrage, Eingabe, Eingabe2.
// Built anew for every use and freed afterwards.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormkzinput : public QDialog {
  Q_OBJECT
public:
  enum class Art { Hinweis, HinweisFrage, Eingabe, Eingabe2 };

  explicit TFormkzinput(QWidget* parent = nullptr);
  // Shows the controls the kind needs, fills them and sizes and centres the window.
  void Einrichten(Art art, const QString& titel, const QString& frage1, const QString& frage2,
                  const QString& hinweis, const QString& wert1, const QString& wert2);

  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLineEdit* Edit2;
  QPushButton* BOk;
  QPushButton* BAbbrechen;
  QPlainTextEdit* Richedit1;

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;

private:
  void Anordnen();
  // Top of the hint text: 20 pixels below the buttons.
  int TextOben() const;
};

// Modal uses; true only for "Ok". Esc and closing the window mean "Abbrechen".
bool KzHinweis(const QString& text);
bool KzHinweisFrage(const QString& text);
bool KzEingabe(const QString& titel, const QString& frage, const QString& hinweis, QString& wert);
bool KzEingabe2(const QString& titel, const QString& frage1, const QString& frage2, const QString& hinweis,
                QString& wert1, QString& wert2);
