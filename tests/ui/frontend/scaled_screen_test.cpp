// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on a screen with less room than the window's usual minimum: a 1920x1080 screen
// scaled twice (QT_SCALE_FACTOR=2) leaves 960x540 to lay the window out in. The window, its
// minimum size and the controls of its first screen all fit on the screen. A program of its
// own: the scale factor is read once, as the application object is made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "support/settle.h"
#include "support/world.h"
#include "ui/frontend/app.h"
#include "ui/kit/app_paths.h"
#include "ui/kit/application.h"
#include "ui/kit/navigator.h"
#include "ui/kit/settings.h"
#include "ui/kit/sliding_panels.h"

namespace kv {
namespace {

using kv::testing::settle;

TEST(ScaledScreen, TheWindowAndItsControlsFitOnTheScreen) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect room = screen->availableGeometry();
    ASSERT_EQ(room.size(), QSize(960, 540)) << "the test program's screen, scaled twice";

    testing::World world;
    App app(world.g);
    app.start(ScreenKind::Game);
    settle();
    QMainWindow& window = app.window();
    EXPECT_LE(window.minimumWidth(), room.width());
    EXPECT_LE(window.minimumHeight(), room.height());
    EXPECT_TRUE(room.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    for (const char* name : {"Quit", "NewStory", "MainMenu"}) {
        SCOPED_TRACE(name);
        const auto* button = app.navigator().current()->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(room.contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    }
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    // Run from the build's own tree: the pictures and translations are found there.
    kv::use_build_tree(QStringLiteral(KV_TREE_SOURCE_DIR), QStringLiteral(KV_TREE_PROGRAM_DIR));
    QTemporaryFile screens;
    if (!screens.open()) {
        return 1;
    }
    screens.write(R"({"screens": [{"name": "Scaled", "x": 0, "y": 0, "width": 1920,
        "height": 1080}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir preferences;
    kv::keep_settings_in(preferences.path());
    kv::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
