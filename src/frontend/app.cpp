#include "frontend/app.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "battle/battle_screen.h"
#include "core/globals.h"
#include "core/pictures.h"
#include "frontend/main_menu.h"
#include "frontend/save_slot_chooser.h"
#include "frontend/single_fight_screen.h"
#include "library/card_library.h"
#include "story/town_screen.h"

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
    navigator.register_screen(ScreenKind::Game,
                              [&g](Navigator& nav) -> Screen* { return new Game(g, nav); });
    register_story_screen(navigator, g);
    navigator.register_screen(ScreenKind::Battle,
                              [&g](Navigator& nav) -> Screen* { return new BattleScreen(nav, g); });
}

namespace {

// The window's icon, at a size every desktop scales down from. Read, like the first screen's
// pictures, from the copy kept by an earlier run: decoding it would also load every picture
// format Qt knows before the first frame.
const QString kIconPicture = QStringLiteral("kestrelvaine.png");
constexpr QSize kIconSize(256, 256);

// Makes the window's drawing buffer and fills it once with the window's colour. The first
// write to each page of a new buffer is what costs, and here it is done while the font list is
// still being read in the background, instead of at the first frame. The first frame then
// paints into the buffer as it is, at the same size.
void prepare_window_buffer(QWidget& window) {
    window.winId();
    QBackingStore* store = window.backingStore();
    if (store == nullptr) {
        return;
    }
    const QRect all(QPoint(0, 0), window.size());
    store->resize(all.size());
    store->beginPaint(all);
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter painter(device);
        painter.fillRect(all, window.palette().window());
    }
    store->endPaint();
}

}  // namespace

App::App(Globals& g) : g_(g), window_(std::make_unique<QMainWindow>()) {
    prepare_scaled_picture(kIconPicture, kIconSize, 1.0);
    window_->setObjectName(QStringLiteral("Kestrelvaine"));
    window_->setWindowTitle(QStringLiteral("Kestrelvaine"));
    window_->setMinimumSize(1024, 640);
    window_->resize(1280, 720);

    navigator_ = new Navigator(window_.get());
    window_->setCentralWidget(navigator_);
    register_frontend_screens(*navigator_, g_);
}

App::~App() = default;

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
    // The navigator takes the window's size now, so the first screen is made at the size it
    // is shown at and laid out once.
    window_->layout()->activate();
    // Before the first screen is laid out, which is when it waits for the font list.
    prepare_window_buffer(*window_);
    navigator_->switch_to(first);
    // Set last, by when it has been read.
    window_->setWindowIcon(QIcon(scaled_picture(kIconPicture, kIconSize, 1.0)));
    if (after_first_frame) {
        QWidget* painted = navigator_->current();
        new FirstPaintWatcher(painted != nullptr ? painted : window_.get(),
                              std::move(after_first_frame));
    }
    window_->show();
}

}  // namespace kv
