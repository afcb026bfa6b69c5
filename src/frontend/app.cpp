#include "frontend/app.h"

#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>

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

App::App(Globals& g) : g_(g), window_(std::make_unique<QMainWindow>()) {
    window_->setObjectName(QStringLiteral("Kestrelvaine"));
    window_->setWindowTitle(QStringLiteral("Kestrelvaine"));
    window_->setWindowIcon(QIcon(picture(QStringLiteral("kestrelvaine.png"))));
    window_->setMinimumSize(1024, 640);
    window_->resize(1280, 720);

    navigator_ = new Navigator(window_.get());
    window_->setCentralWidget(navigator_);
    register_frontend_screens(*navigator_, g_);
}

App::~App() = default;

void App::start(ScreenKind first) {
    // The navigator takes the window's size now, so the first screen is made at the size it
    // is shown at and laid out once.
    window_->layout()->activate();
    navigator_->switch_to(first);
    window_->show();
}

}  // namespace kv
