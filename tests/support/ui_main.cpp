// The widget tests' main: one QApplication, headless, for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/kit/application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Preferences of this run's own, from the defaults: the test runs in parallel would
    // otherwise share one file, and one run's choices would leak into the next.
    const QTemporaryDir preferences;
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, preferences.path());
    }
    kv::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
