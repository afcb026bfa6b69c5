// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frontend/app.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include "rules/core/globals.h"
#include "ui/battle/battle_screen.h"
#include "ui/frontend/main_menu.h"
#include "ui/frontend/single_fight_screen.h"
#include "ui/frontend/window_memory.h"
#include "ui/kit/load_save_popup.h"
#include "ui/kit/pictures.h"
#include "ui/kit/settings.h"
#include "ui/kit/settings_popup.h"
#include "ui/library/card_library.h"
#include "ui/story/town_screen.h"

namespace kv {

void register_frontend_screens(Navigator& navigator, Globals& g) {
    navigator.register_screen(ScreenKind::MainMenu, [&g](Navigator& nav) -> Screen* {
        auto* menu = new MainMenu(g, nav);
        attach_save_slot_chooser(*menu, g);
        menu->make_card_library = [&g](MainMenu& holder) {
            auto* library = new CardLibrary(g, &holder);
            library->setup_all_cards();
            holder.set_card_library(library, library->back_button());
        };
        return menu;
    });
    navigator.register_screen(ScreenKind::Game, [&g](Navigator& nav) -> Screen* {
        return new SingleFightScreen(g, nav);
    });
    register_story_screen(navigator, g);
    navigator.register_screen(ScreenKind::Battle,
                              [&g](Navigator& nav) -> Screen* { return new BattleScreen(nav, g); });
}

namespace {

// The main window, which tells when a close has really happened: the navigator's screen may
// have refused it first, to ask the player. A close that goes through ends the program, even
// when a popup is still shown or input is still on its way to the screen.
class GameWindow : public QMainWindow {
  public:
    std::function<void()> closed;

  protected:
    void closeEvent(QCloseEvent* event) override {
        QMainWindow::closeEvent(event);
        if (event->isAccepted() && closed) {
            closed();
        }
    }
};

}  // namespace

App::App(Globals& g) : g_(g), window_(std::make_unique<GameWindow>()) {
    window_->setObjectName(QStringLiteral("Kestrelvaine"));
    window_->setWindowTitle(QStringLiteral("Kestrelvaine"));
    window_->setMinimumSize(kMinimumWindowSize);
    window_->resize(1280, 720);

    navigator_ = new Navigator(window_.get());
    window_->setCentralWidget(navigator_);
    static_cast<GameWindow*>(window_.get())->closed = [this] { navigator_->end_program(); };
    register_frontend_screens(*navigator_, g_);

    // The window's own keys, on every screen. Taken as shortcuts, they never reach a screen
    // as key presses, so the battle's letters do not see the Q of Ctrl+Q.
    auto* full_screen = new QShortcut(QKeySequence(Qt::Key_F11), window_.get());
    full_screen->setContext(Qt::WindowShortcut);
    QObject::connect(full_screen, &QShortcut::activated, window_.get(), [this] {
        window_->setWindowState(window_->windowState() ^ Qt::WindowFullScreen);
    });
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window_.get());
    quit->setContext(Qt::WindowShortcut);
    QObject::connect(quit, &QShortcut::activated, window_.get(), [this] { window_->close(); });
    add_mute_key(*window_);
}

App::~App() = default;

void App::remember_window() {
    remember_window(open_settings_file);
}

namespace {

// Tells of every move, resize and change of state of the window it watches.
class PlaceWatcher : public QObject {
  public:
    PlaceWatcher(QWidget* window, std::function<void()> changed)
        : QObject(window), changed_(std::move(changed)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange) {
            changed_();
        }
        return false;
    }

  private:
    std::function<void()> changed_;
};

}  // namespace

void App::remember_window(std::function<std::unique_ptr<QSettings>()> open_settings, int rest_ms) {
    open_settings_ = std::move(open_settings);
    place_timer_ = new QTimer(window_.get());
    place_timer_->setSingleShot(true);
    place_timer_->setInterval(rest_ms);
    QObject::connect(place_timer_, &QTimer::timeout, window_.get(),
                     [this] { keep_window_place(); });
    new PlaceWatcher(window_.get(), [this] { window_place_changed(); });
    // Keeping the place writes the settings file, which Qt flushes to the disk: done at the
    // end only for a change not kept yet.
    const auto keep_unkept = [this] {
        if (place_timer_->isActive()) {
            keep_window_place();
        }
    };
    // The window closed ends the program, which comes here too.
    QObject::connect(navigator_, &Navigator::program_ending, window_.get(), keep_unkept);
}

QString App::window_place() const {
    const QRect place = window_->normalGeometry();
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height())
        .arg(static_cast<int>(window_->windowState() & ~Qt::WindowMinimized));
}

void App::window_place_changed() {
    if (window_place() == kept_place_) {
        place_timer_->stop();
    } else {
        place_timer_->start();
    }
}

void App::keep_window_place() {
    place_timer_->stop();
    if (!open_settings_) {
        return;
    }
    if (const std::unique_ptr<QSettings> file = open_settings_()) {
        window_memory::save(*window_, *file);
    }
    kept_place_ = window_place();
}

void App::fit_minimum_size() {
    QSize least = kMinimumWindowSize;
    if (const QScreen* screen = window_->screen()) {
        // The frame (known once the window is shown) takes room of the screen's too.
        const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
        least = least.boundedTo(screen->availableGeometry().size() - frame);
    }
    if (least != window_->minimumSize()) {
        window_->setMinimumSize(least);
    }
}

namespace {

// Waits for a widget's first paint, then queues an action behind it: the action runs once the
// whole frame has been painted and shown.
class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(QWidget* widget, std::function<void()> action)
        : QObject(widget), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && action_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, std::move(action_));
            action_ = nullptr;
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> action_;
};

}  // namespace

void App::start(ScreenKind first, std::function<void()> after_first_frame) {
    if (open_settings_) {
        if (const std::unique_ptr<QSettings> file = open_settings_()) {
            if (window_memory::restore(*window_, *file)) {
                kept_place_ = window_place();
            }
        }
    }
    fit_minimum_size();
    const bool restored = !kept_place_.isEmpty();
    if (!restored) {
        // The first size, on a screen with less room than it (a small one, or one scaled
        // up), becomes the room there is.
        if (const QScreen* screen = window_->screen()) {
            window_->resize(window_->size().boundedTo(screen->availableGeometry().size()));
        }
    }
    // The navigator takes the window's size now, so the first screen is made at the size it
    // is shown at and laid out once.
    window_->layout()->activate();
    navigator_->switch_to(first);
    // The title picture's small size: a window manager shows it at 64 px at most, and the
    // whole of it goes to the X server.
    window_->setWindowIcon(QIcon(picture(QStringLiteral("kestrelvaine@64.png"))));
    if (after_first_frame) {
        QWidget* painted = navigator_->current();
        new FirstPaintWatcher(painted != nullptr ? painted : window_.get(),
                              std::move(after_first_frame));
    }
    window_->show();
    fit_minimum_size();
    window_memory::keep_on_screen(*window_);
    if (restored) {
        kept_place_ = window_place();
    }
    if (QWindow* handle = window_->windowHandle()) {
        QObject::connect(handle, &QWindow::screenChanged, window_.get(),
                         [this] { fit_minimum_size(); });
    }
}

}  // namespace kv
