// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The widget tests' main: one QApplication, headless, for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "ui/kit/app_paths.h"
#include "ui/kit/application.h"
#include "ui/kit/settings.h"

int main(int argc, char** argv) {
    // Run from the build's own tree: the pictures and translations are found there.
    kv::use_build_tree(QStringLiteral(KV_TREE_SOURCE_DIR), QStringLiteral(KV_TREE_PROGRAM_DIR));
    // Two screens side by side, 1920x1080 each, the left one primary: the game's window fits
    // on them as on a player's desk (the offscreen platform's own screen is 800x800).
    QTemporaryFile screens;
    if (!screens.open()) {
        return 1;
    }
    screens.write(R"({"screens": [
        {"name": "Left", "x": 0, "y": 0, "width": 1920, "height": 1080},
        {"name": "Right", "x": 1920, "y": 0, "width": 1920, "height": 1080}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    // Preferences of this run's own, from the defaults: the test runs in parallel would
    // otherwise share one file, and one run's choices would leak into the next.
    const QTemporaryDir preferences;
    kv::keep_settings_in(preferences.path());
    kv::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
