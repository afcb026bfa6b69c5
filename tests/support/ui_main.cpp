// The widget tests' main: one QApplication, headless, for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "ui/kit/application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    kv::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
