#include "frontend/app.h"

#include <gtest/gtest.h>

#include <QMainWindow>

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

}  // namespace
}  // namespace kv
