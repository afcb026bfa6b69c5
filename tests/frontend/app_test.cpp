#include "frontend/app.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPainter>
#include <QTest>

#include "frontend/style.h"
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

// A screen all of one colour, to find in the window's buffer.
class PlainScreen : public Screen {
  public:
    using Screen::Screen;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(200, 30, 160));
    }
};

TEST(App, MakesTheWindowBufferBeforeTheFirstFrameAndPaintsTheScreenIntoIt) {
    testing::World world;
    App app(world.g);
    app.navigator().register_screen(ScreenKind::MainMenu,
                                    [](Navigator& nav) { return new PlainScreen(nav); });
    bool painted = false;
    app.start(ScreenKind::MainMenu, [&] { painted = true; });

    QMainWindow& window = app.window();
    ASSERT_NE(window.backingStore(), nullptr) << "made before the first frame";
    EXPECT_EQ(window.backingStore()->size(), window.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted; }));
    const QImage shown = style::pixels_on_screen(&window, window.rect());
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(shown.rect().center()), QColor(200, 30, 160))
        << "the screen, not the colour the buffer was first filled with";
}

}  // namespace
}  // namespace kv
