#pragma once
// Fields filled in a row: Enter in one moves on to the next, Enter in the last one runs the
// action the row is for.
#include <QObject>
#include <functional>
#include <vector>

class QWidget;

class Enterkette : public QObject {
public:
  // Owned by eltern; the fields must live as long as it does.
  Enterkette(std::vector<QWidget*> felder, std::function<void()> zuletzt, QObject* eltern);

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
  std::vector<QWidget*> felder_;
  std::function<void()> zuletzt_;
};
