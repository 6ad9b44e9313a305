#pragma once
// Rich-text hint window "Hinweis" (TForm5rtf): RtfHinweis shows formatted help texts.
#include <QDialog>

class QPushButton;
class QTextEdit;

class TForm5rtf : public QDialog {
  Q_OBJECT
public:
  explicit TForm5rtf(QWidget* parent = nullptr);
  ~TForm5rtf() override;

  // The window created at program start (created on first use when there is none).
  static TForm5rtf& Fenster();

  // HTML or plain text; sized to prozent % of 1024 x 768, centred, modal with only "OK".
  void Zeigen(const QString& titel, const QString& text, int prozent);

  QTextEdit* RichEdit1;
  QPushButton* BOk;
  QPushButton* BJa;
  QPushButton* BNein;
  // 1 for "Ja" (and "OK"), 0 for "Nein". Buttons sit at a third, two thirds and the middle.
  int Antwort = 1;

protected:
  void resizeEvent(QResizeEvent* ereignis) override;

private:
  void Anordnen();
};

void RtfHinweis(const QString& titel, const QString& text, int prozent);
void RtfHinweis(const QString& text, int prozent);
