#pragma once
// A read-only memo for long outputs such as a value table of 100 000 rows: it keeps the lines
// and paints only the visible ones, where a QPlainTextEdit builds a text block per line
// (some 300 ms for such a table). Lines can be marked with the mouse or Ctrl+A and copied.
#include <QAbstractScrollArea>
#include <string>
#include <vector>

class Textanzeige : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit Textanzeige(QWidget* parent = nullptr);

  // Core texts (Windows-1252).
  void ZeilenSetzen(std::vector<std::string> zeilen);
  const std::vector<std::string>& Zeilen() const { return zeilen_; }
  int Zeilenzahl() const { return static_cast<int>(zeilen_.size()); }
  void clear() { ZeilenSetzen({}); }
  // The lines joined by "\n", as a memo gives its text.
  QString toPlainText() const;
  void setPlainText(const QString& text);

  // The marked lines (first, last), or (-1, -1).
  std::pair<int, int> Markierung() const;
  void AllesMarkieren();
  // The marked lines, or all when none is marked, to the clipboard.
  void Kopieren() const;

protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void contextMenuEvent(QContextMenuEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;

private:
  void RollbalkenAnpassen();
  int ZeileBei(int y) const;
  std::vector<std::string> zeilen_;
  size_t laengste_ = 0;  // characters of the longest line (the font is monospaced)
  int anker_ = -1, ende_ = -1;
};
