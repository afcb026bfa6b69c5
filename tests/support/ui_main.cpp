// The widget tests' main: one QApplication, headless, for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "core/background.h"
#include "frontend/application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    kv::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    kv::finish_background_jobs();
    return status;
}
