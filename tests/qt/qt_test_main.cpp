// Runs the Qt tests inside one QApplication, offscreen unless a display is
// asked for.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/qt_fonts.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tavro::installFontSubstitutes();
  return RUN_ALL_TESTS();
}
