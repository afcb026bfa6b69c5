#include "ui/frontend/app.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTimer>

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
    window_->setMinimumSize(1024, 640);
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

void App::remember_window(std::function<std::unique_ptr<QSettings>()> open_settings) {
    open_settings_ = std::move(open_settings);
    QObject::connect(navigator_, &Navigator::program_ending, window_.get(),
                     [this] { keep_window_place(); });
}

void App::keep_window_place() {
    if (open_settings_) {
        window_memory::save(*window_, *open_settings_());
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
        window_memory::restore(*window_, *open_settings_());
    }
    // The navigator takes the window's size now, so the first screen is made at the size it
    // is shown at and laid out once.
    window_->layout()->activate();
    navigator_->switch_to(first);
    window_->setWindowIcon(QIcon(picture(QStringLiteral("kestrelvaine.png"))));
    if (after_first_frame) {
        QWidget* painted = navigator_->current();
        new FirstPaintWatcher(painted != nullptr ? painted : window_.get(),
                              std::move(after_first_frame));
    }
    window_->show();
}

}  // namespace kv
