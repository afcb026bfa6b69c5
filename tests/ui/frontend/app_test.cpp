// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frontend/app.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "support/world.h"

namespace kv {
namespace {

TEST(App, OpensTheWindowOnTheSingleFightScreen) {
    testing::World world;
    world.g.in_battle = true;
    App app(world.g);
    app.start();

    QMainWindow& window = app.window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kestrelvaine"));
    EXPECT_EQ(window.size(), QSize(1280, 720));
    EXPECT_EQ(window.minimumSize(), QSize(1024, 640));
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.centralWidget(), &app.navigator());
    EXPECT_EQ(app.navigator().current_kind(), ScreenKind::Game);
    EXPECT_FALSE(world.g.in_battle);
    EXPECT_TRUE(app.navigator().has_screen(ScreenKind::MainMenu));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

TEST(App, RunsItsAfterFirstFrameActionOnceTheFirstScreenIsPainted) {
    testing::World world;
    App app(world.g);
    PaintCounter counter;
    int runs = 0;
    int paints_by_then = 0;
    app.navigator().register_screen(ScreenKind::MainMenu, [&counter](Navigator& nav) {
        auto* screen = new Screen(nav);
        screen->installEventFilter(&counter);
        return screen;
    });
    app.start(ScreenKind::MainMenu, [&] {
        ++runs;
        paints_by_then = counter.paints;
    });
    EXPECT_EQ(runs, 0) << "not before the first frame";
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }));
    app.navigator().current()->update();
    QTest::qWait(0);
    EXPECT_EQ(runs, 1) << "once only";
    EXPECT_GE(paints_by_then, 1);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A right-click on a scroll bar opens no menu of Qt's own, which would hold the game in a
// modal loop of its own; one that opens anyway is closed by the test, not left to hang it.
TEST(App, AScrollBarOpensNoMenuOfItsOwn) {
    QScrollArea area;
    auto* tall = new QLabel(QStringLiteral("A long list"));
    tall->setMinimumSize(200, 3000);
    area.setWidget(tall);
    area.resize(300, 300);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QScrollBar* bar = area.verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    bool menu_shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&menu_shown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menu_shown = true;
            popup->close();
        }
    });
    closer.start(50);

    QTest::mouseClick(area.windowHandle(), Qt::RightButton, {},
                      bar->mapTo(&area, bar->rect().center()));
    QTest::qWait(100);
    EXPECT_FALSE(menu_shown);
}

}  // namespace
}  // namespace kv
