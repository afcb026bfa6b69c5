// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window from one run to the next: it comes back with the size, place and state
// the player left it in, on a screen that is still there, and F11 turns full screen on and
// off on every screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QVariant>

#include "rules/core/globals.h"
#include "rules/core/save_slots.h"
#include "rules/core/story_record.h"
#include "support/settle.h"
#include "support/world.h"
#include "ui/frontend/app.h"
#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"
#include "ui/story/town_screen.h"

namespace kv {
namespace {

using kv::testing::settle;

using testing::TempFolder;
using testing::World;

constexpr Qt::WindowStates kSizeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Runs of the game one after the other, their settings in a file of the test's own.
class WindowMemory : public ::testing::Test {
  protected:
    WindowMemory() { QApplication::setQuitOnLastWindowClosed(false); }
    ~WindowMemory() override { QApplication::setQuitOnLastWindowClosed(true); }

    std::unique_ptr<QSettings> settings() const {
        return std::make_unique<QSettings>(
            QString::fromStdString((folder.path() / "kestrelvaine.conf").string()),
            QSettings::IniFormat);
    }

    // A run of the game whose window is remembered, started on its first screen. Its place is
    // kept once it has rested for `rest_ms` after a change: by default only at the end.
    std::unique_ptr<App> run(ScreenKind first = ScreenKind::Game, int rest_ms = kHour) {
        auto app = std::make_unique<App>(w.g);
        app->navigator().set_end_program_handler([this] { ++ends; });
        app->remember_window(
            [this] {
                ++settings_opened;
                return settings();
            },
            rest_ms);
        app->start(first);
        settle();
        return app;
    }

    static void close(App& app) {
        app.window().close();
        settle();
    }

    bool anything_kept() const { return settings()->contains(QStringLiteral("window/geometry")); }

    static constexpr int kHour = 60 * 60 * 1000;
    World w;
    TempFolder folder;
    int ends = 0;
    int settings_opened = 0;
};

QScreen* screen_named(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

TEST_F(WindowMemory, TheFirstRunOpensAt1280x720AndKeepsNothingUntilTheWindowCloses) {
    auto app = run();
    QMainWindow& window = app->window();
    EXPECT_EQ(window.size(), QSize(1280, 720));
    EXPECT_EQ(window.windowState() & kSizeStates, Qt::WindowStates());
    EXPECT_FALSE(window.testAttribute(Qt::WA_Moved)) << "placed as the platform places it";
    EXPECT_FALSE(anything_kept());
    close(*app);
    EXPECT_TRUE(anything_kept());
}

TEST_F(WindowMemory, TheWindowComesBackAsItWasLeft) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the test program's two screens";
    const struct {
        const char* what;
        QRect place;
        Qt::WindowStates state;
        const char* screen;
    } cases[] = {
        {"moved and made larger", QRect(120, 90, 1500, 860), Qt::WindowNoState, "Left"},
        {"on the second screen", QRect(2100, 150, 1100, 700), Qt::WindowNoState, "Right"},
        {"maximised", QRect(200, 100, 1100, 700), Qt::WindowMaximized, "Left"},
        {"full screen on the second screen", QRect(2200, 100, 1100, 700), Qt::WindowFullScreen,
         "Right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto app = run();
            app->window().setGeometry(c.place);
            app->window().setWindowState(c.state);
            settle();
            close(*app);
        }
        auto app = run();
        QMainWindow& window = app->window();
        EXPECT_EQ(window.normalGeometry(), c.place);
        EXPECT_EQ(window.windowState() & kSizeStates, c.state);
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->screen(), screen_named(c.screen));
        if (c.state != Qt::WindowNoState) {
            EXPECT_EQ(window.frameGeometry().size(), window.screen()->size())
                << "the whole screen, less what the desktop keeps";
        }
        close(*app);
    }
}

// A monitor to the right of the two, unplugged since the last run: the window opens where a
// first run opens it, on the primary screen, as large as it was and as maximised or full
// screen as it was.
TEST_F(WindowMemory, APlaceOnAScreenNoLongerThereGivesWayToTheDefaultPlace) {
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    for (Qt::WindowStates state : {Qt::WindowStates(), Qt::WindowStates(Qt::WindowFullScreen)}) {
        SCOPED_TRACE(state == Qt::WindowNoState ? "normal" : "full screen");
        {
            auto app = run();
            app->window().setGeometry(QRect(4200, 120, 1200, 700));
            app->window().setWindowState(state);
            settle();
            close(*app);
        }
        auto app = run();
        QMainWindow& window = app->window();
        EXPECT_FALSE(window.testAttribute(Qt::WA_Moved));
        EXPECT_EQ(window.normalGeometry().size(), QSize(1200, 700));
        EXPECT_TRUE(primary->geometry().contains(window.frameGeometry()))
            << window.frameGeometry().x() << "," << window.frameGeometry().y();
        EXPECT_EQ(window.windowHandle()->screen(), primary);
        EXPECT_EQ(window.windowState() & kSizeStates, state);
        close(*app);
    }
}

// A place kept by a run (an older version, another machine, an editor) that does not fit the
// screens of this one: the window comes back no smaller than its minimum, no larger than the
// screen, and wholly on the screen that shows the middle of the place (or on the primary
// screen when none does).
struct StoredPlace {
    const char* what;
    QVariant place;
    QSize size;          // the size it comes back at; none: the screen's, frame and all
    const char* screen;  // the screen it comes back wholly on
};

class StoredPlaces : public WindowMemory, public ::testing::WithParamInterface<StoredPlace> {};

TEST_P(StoredPlaces, TheWindowComesBackWhollyOnAScreen) {
    const StoredPlace& c = GetParam();
    {
        auto stored = settings();
        if (c.place.typeId() == QMetaType::QRect) {
            QWidget plain;
            plain.setGeometry(c.place.toRect());
            stored->setValue(QStringLiteral("window/geometry"), plain.saveGeometry());
        }
        stored->setValue(QStringLiteral("window/normal_geometry"), c.place);
        stored->setValue(QStringLiteral("window/state"), QStringLiteral("normal"));
    }
    auto app = run();
    QMainWindow& window = app->window();
    const QScreen* screen = screen_named(c.screen);
    ASSERT_NE(screen, nullptr);
    if (c.size.isValid()) {
        EXPECT_EQ(window.size(), c.size);
    } else {
        EXPECT_EQ(window.frameGeometry().size(), screen->availableGeometry().size());
    }
    EXPECT_TRUE(screen->availableGeometry().contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    EXPECT_GE(window.width(), window.minimumWidth());
    EXPECT_GE(window.height(), window.minimumHeight());
}

void PrintTo(const StoredPlace& place, std::ostream* out) {
    *out << place.what;
}

const StoredPlace kStoredPlaces[] = {
    {"SmallerThanTheMinimumAndPartlyOffTheLeftEdge", QRect(-300, 200, 625, 582), QSize(1024, 640),
     "Left"},
    {"FarLargerThanAnyScreen", QRect(-49000, -49500, 100000, 100000), QSize(), "Left"},
    {"FarLargerThanAnyScreenAndOffThem", QRect(0, 0, 100000, 100000), QSize(), "Left"},
    {"OverTheBottomOfTheRightScreen", QRect(2500, 600, 1100, 700), QSize(1100, 700), "Right"},
    {"AcrossBothScreens", QRect(1500, 100, 1100, 700), QSize(1100, 700), "Right"},
    {"AWordForAPlace", QStringLiteral("sideways"), QSize(1280, 720), "Left"},
    {"ANumberForAPlace", 42, QSize(1280, 720), "Left"},
    {"AnEmptyPlace", QRect(300, 200, 0, 0), QSize(1280, 720), "Left"},
};

INSTANTIATE_TEST_SUITE_P(WindowMemory, StoredPlaces, ::testing::ValuesIn(kStoredPlaces),
                         [](const ::testing::TestParamInfo<StoredPlace>& place) {
                             return std::string(place.param.what);
                         });

// Kept once it has rested, the window's place is not written again at the end: quitting
// opens no settings file, which Qt would flush to the disk while the player waits.
TEST_F(WindowMemory, QuittingAfterThePlaceWasKeptWritesNothing) {
    auto app = run(ScreenKind::Game, 0);
    app->window().setGeometry(QRect(150, 120, 1300, 750));
    settle();
    EXPECT_EQ(settings()->value(QStringLiteral("window/normal_geometry")).toRect(),
              QRect(150, 120, 1300, 750));
    const int opened = settings_opened;
    close(*app);
    EXPECT_EQ(settings_opened, opened);
}

// The town asks before a story is lost: a close it refuses keeps nothing, and the answer that
// ends the program keeps the window as it stands.
TEST_F(WindowMemory, OnlyAClosingThatHappensKeepsTheWindow) {
    w.g.data_dir = folder.path();
    ASSERT_TRUE(setup_save_slots(w.g));
    create_story_record(w.g);
    auto app = run(ScreenKind::StoryMode);
    app->window().setGeometry(QRect(300, 200, 1111, 666));
    settle();

    close(*app);
    EXPECT_TRUE(app->window().isVisible()) << "the town asks first";
    EXPECT_FALSE(anything_kept());

    auto* town = qobject_cast<TownScreen*>(app->navigator().current());
    ASSERT_NE(town, nullptr);
    auto* dont_save = town->findChild<QPushButton*>(QStringLiteral("QuitDontSave"));
    ASSERT_NE(dont_save, nullptr);
    QTest::mouseClick(dont_save, Qt::LeftButton);
    settle();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(settings()->value(QStringLiteral("window/normal_geometry")).toRect(),
              QRect(300, 200, 1111, 666));
}

// F11 on the screens and over the popups a player meets: full screen on, then off again,
// back to the size it had.
TEST_F(WindowMemory, F11TurnsFullScreenOnAndOffOnEveryScreen) {
    create_story_record(w.g);
    auto app = run(ScreenKind::MainMenu);
    QMainWindow& window = app->window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::function<void()> go_to[] = {
        [&] {},
        [&] {
            auto* help = app->navigator().current()->findChild<QAbstractButton*>(
                QStringLiteral("HowToPlay"));
            ASSERT_NE(help, nullptr);
            QTest::mouseClick(help, Qt::LeftButton);
        },
        [&] { app->navigator().switch_to(ScreenKind::Game); },
        [&] {
            auto* enemy =
                app->navigator().current()->findChild<QAbstractButton*>(QStringLiteral("Red Bat"));
            ASSERT_NE(enemy, nullptr);
            QTest::mouseClick(enemy, Qt::LeftButton);
        },
        [&] { app->navigator().switch_to(ScreenKind::StoryMode); },
    };
    for (const auto& step : go_to) {
        step();
        settle();
        SCOPED_TRACE(screen_name(*app->navigator().current_kind()).toStdString());
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_F11);
        settle();
        EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
        focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_F11);
        settle();
        EXPECT_FALSE(window.windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(window.size(), QSize(1280, 720));
    }
}

}  // namespace
}  // namespace kv
