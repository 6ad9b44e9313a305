// main of the window test programs: a QApplication before the first widget exists, and the
// core reset before every case.
#include <gtest/gtest.h>

#include <QApplication>

#include "kernzustandjetest.h"

int main(int argc, char** argv) {
  // Test discovery runs this binary at build time, without the test environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Quorbel"));
  ::testing::InitGoogleTest(&argc, argv);
  KernZustandJeTestAnmelden();
  return RUN_ALL_TESTS();
}
