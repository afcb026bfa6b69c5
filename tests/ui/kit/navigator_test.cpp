// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/navigator.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

namespace kv {
namespace {

// A screen that counts how often it was told it is being left.
class ProbeScreen : public Screen {
  public:
    ProbeScreen(Navigator& navigator, int& leavings) : Screen(navigator), leavings_(leavings) {}
    void leaving() override { ++leavings_; }

  private:
    int& leavings_;
};

// Runs `step` as the game runs its handlers: from inside a running event loop, which then
// handles what the step posted (a screen left is deleted there) before it quits.
void run_in_event_loop(const std::function<void()>& step) {
    QEventLoop loop;
    QMetaObject::invokeMethod(
        &loop,
        [&] {
            step();
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    loop.exec();
}

// Runs everything due now, deferred deletes included, without waiting for any pause.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class NavigatorTest : public ::testing::Test {
  protected:
    NavigatorTest() {
        for (ScreenKind kind : {ScreenKind::MainMenu, ScreenKind::Game, ScreenKind::StoryMode}) {
            navigator.register_screen(
                kind, [this](Navigator& nav) -> Screen* { return new ProbeScreen(nav, leavings); });
        }
        navigator.set_end_program_handler([this] { ++ends; });
        navigator.resize(800, 500);
        navigator.show();
    }

    Navigator navigator;
    int leavings = 0;
    int ends = 0;
};

TEST_F(NavigatorTest, ShowsTheNewScreenOverTheWholeNavigator) {
    ASSERT_TRUE(navigator.switch_to(ScreenKind::Game));
    Screen* screen = navigator.current();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(navigator.current_kind(), ScreenKind::Game);
    EXPECT_EQ(screen->objectName(), QStringLiteral("Game"));
    EXPECT_EQ(screen->parentWidget(), &navigator);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->geometry(), navigator.rect());

    navigator.resize(1024, 640);
    EXPECT_EQ(screen->geometry(), navigator.rect());
}

// A screen that sets a label's font while it is made, after the label has been polished, as
// screens do when they size their text for the window.
class FontScreen : public Screen {
  public:
    explicit FontScreen(Navigator& navigator) : Screen(navigator) {
        label = new QLabel(QStringLiteral("Title"), this);
        label->ensurePolished();
        QFont big = label->font();
        big.setPointSizeF(31.0);
        big.setBold(true);
        label->setFont(big);
    }
    QLabel* label = nullptr;
};

TEST_F(NavigatorTest, AScreensFontsSurviveTheSwitchUnderAStyleSheet) {
    // Under an application style sheet a widget moved to a new parent is polished again, which
    // drops fonts set before the move: a screen must be made where it is shown.
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QLabel { color: #e0d090; }"));
    navigator.register_screen(ScreenKind::Battle,
                              [](Navigator& nav) -> Screen* { return new FontScreen(nav); });
    ASSERT_TRUE(navigator.switch_to(ScreenKind::Battle));
    const QFont shown = static_cast<FontScreen*>(navigator.current())->label->font();
    qApp->setStyleSheet(sheet);
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), 31.0);
    EXPECT_TRUE(shown.bold());
}

TEST_F(NavigatorTest, SwitchingDiscardsTheOldScreenAndEverythingItMade) {
    navigator.switch_to(ScreenKind::MainMenu);
    QPointer<Screen> old = navigator.current();
    QPointer<QWidget> child = new QPushButton(QStringLiteral("Child"), old);

    navigator.switch_to(ScreenKind::Game);
    ASSERT_FALSE(old.isNull());  // deleted on the next pass of the event loop
    EXPECT_TRUE(old->retired());
    EXPECT_FALSE(old->isVisible());
    EXPECT_EQ(leavings, 1);
    EXPECT_NE(navigator.current(), old.data());

    settle();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(child.isNull());
    EXPECT_EQ(leavings, 1);
}

TEST_F(NavigatorTest, NothingTheOldScreenLeftPendingRunsAfterTheSwitch) {
    navigator.switch_to(ScreenKind::MainMenu);
    Screen* old = navigator.current();
    std::vector<const char*> ran;

    auto* timer = new QTimer(old);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [&ran] { ran.push_back("timer child"); });
    timer->start(1000);
    auto* animation = new QVariantAnimation(old);
    animation->setDuration(1000);
    animation->setStartValue(0);
    animation->setEndValue(1);
    QObject::connect(animation, &QVariantAnimation::finished,
                     [&ran] { ran.push_back("animation finished"); });
    animation->start();
    QPointer<QObject> lifetime = old->lifetime();
    QPointer<Screen> guard = old;
    auto* child = new QWidget(old);

    run_in_event_loop([&] {
        // Pending when the switch comes, due right after it.
        QTimer::singleShot(0, old, [&ran] { ran.push_back("one-shot on the screen"); });
        QTimer::singleShot(0, child, [&ran] { ran.push_back("one-shot on a child"); });
        QTimer::singleShot(0, old->lifetime(), [&ran] { ran.push_back("one-shot on lifetime"); });
        QMetaObject::invokeMethod(
            old, [&ran] { ran.push_back("queued call"); }, Qt::QueuedConnection);

        navigator.switch_to(ScreenKind::Game);
        // The context of the screen's own one-shots is gone at once, whatever their delay.
        EXPECT_TRUE(lifetime.isNull());
        EXPECT_FALSE(timer->isActive());
        EXPECT_EQ(animation->state(), QAbstractAnimation::Stopped);
        // Work scheduled on a screen that has been left goes nowhere either.
        QTimer::singleShot(0, old->lifetime(),
                           [&ran] { ran.push_back("scheduled after leaving"); });
    });
    EXPECT_TRUE(guard.isNull()) << "the screen itself is gone before any timer is due";

    settle();
    EXPECT_TRUE(ran.empty()) << ran.front();
}

TEST_F(NavigatorTest, AScreenMaySwitchFromItsOwnButton) {
    navigator.register_screen(ScreenKind::Battle, [this](Navigator& nav) -> Screen* {
        auto* screen = new ProbeScreen(nav, leavings);
        auto* leave = new QPushButton(QStringLiteral("Leave"), screen);
        leave->setObjectName(QStringLiteral("Leave"));
        QObject::connect(leave, &QPushButton::clicked, screen,
                         [&nav] { nav.switch_to(ScreenKind::MainMenu); });
        return screen;
    });
    navigator.switch_to(ScreenKind::Battle);
    auto* leave = navigator.current()->findChild<QPushButton*>(QStringLiteral("Leave"));
    ASSERT_NE(leave, nullptr);

    QTest::mouseClick(leave, Qt::LeftButton);
    settle();
    EXPECT_EQ(navigator.current_kind(), ScreenKind::MainMenu);
    EXPECT_EQ(leavings, 1);
}

TEST_F(NavigatorTest, AKindWithoutAScreenChangesNothing) {
    navigator.switch_to(ScreenKind::Game);
    Screen* shown = navigator.current();

    EXPECT_FALSE(navigator.has_screen(ScreenKind::Battle));
    EXPECT_FALSE(navigator.switch_to(ScreenKind::Battle));
    EXPECT_EQ(navigator.current(), shown);
    EXPECT_EQ(navigator.current_kind(), ScreenKind::Game);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(leavings, 0);
}

// Qt keeps one accessible interface per object and forgets it when the object is destroyed. A
// screen left must still tell of its end, or its interface stays behind for the next screen
// made at the same address, and a screen reader finds that screen empty. Plain screens of one
// size, made and dropped many times over, come back at an old address soon enough.
TEST_F(NavigatorTest, EveryScreenShownIsWholeToAScreenReader) {
    for (ScreenKind kind : {ScreenKind::MainMenu, ScreenKind::Game}) {
        navigator.register_screen(kind, [kind](Navigator& nav) -> Screen* {
            auto* screen = new Screen(nav);
            screen->setAccessibleName(screen_name(kind));
            new QPushButton(QStringLiteral("Go On"), screen);
            return screen;
        });
    }
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const ScreenKind kind = round % 2 == 0 ? ScreenKind::MainMenu : ScreenKind::Game;
        ASSERT_TRUE(navigator.switch_to(kind));
        settle();
        Screen* screen = navigator.current();

        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(screen);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->isValid()) << "the interface of a screen that is gone";
        EXPECT_EQ(shown->object(), screen);
        EXPECT_EQ(shown->text(QAccessible::Name), screen_name(kind));
        ASSERT_EQ(shown->childCount(), 1);
        QAccessibleInterface* button = shown->child(0);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isValid());
        EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Go On"));

        // And from the window down, as a reader comes to it.
        QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(&navigator);
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->childCount(), 1);
        ASSERT_NE(holder->child(0), nullptr);
        EXPECT_EQ(holder->child(0)->object(), screen);
    }
}

TEST_F(NavigatorTest, EndingTheProgramStopsTheScreenAndCallsTheHandlerOnce) {
    navigator.switch_to(ScreenKind::StoryMode);
    Screen* screen = navigator.current();
    bool ran = false;

    run_in_event_loop([&] {
        QTimer::singleShot(0, screen, [&ran] { ran = true; });
        navigator.end_program();
    });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(leavings, 1);
    EXPECT_EQ(navigator.current(), nullptr);
    settle();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace kv
