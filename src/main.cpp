#include <functional>
#include <utility>

#include <QApplication>

#include "rules/core/globals.h"
#include "rules/core/save_slots.h"
#include "rules/data/card_catalogue.h"
#include "ui/frontend/app.h"
#include "ui/frontend/scripted_walk.h"
#include "ui/kit/app_paths.h"
#include "ui/kit/application.h"
#include "ui/kit/sound_board.h"
#include "ui/kit/style.h"
#include "ui/kit/translations.h"

int main(int argc, char* argv[]) {
    kv::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrelvaine"));
    // The menu entry's name, by which a Wayland desktop matches the window to its icon.
    QApplication::setDesktopFileName(QStringLiteral("io.github.kestrelvaine.Kestrelvaine"));
    kv::style::apply(app);
    kv::load_translations(app);

    // The two objects that live for the whole run, made before the first screen.
    const kv::CardCatalogue carddict;
    kv::Globals g(carddict);
    g.data_dir = kv::data_folder();
    g.wording = kv::translated_wording();
    kv::prepare_for_saving(g);

    kv::App game(g);
    game.remember_window();
    // The sound is set up once the first screen has been painted: the start waits for none
    // of it. For the benchmarks the program ends at its first frame instead (or once its
    // sound is set up, too), or walks itself through a first evening of play.
    std::function<void()> after_first_frame = [] { kv::start_sound(); };
    if (qEnvironmentVariableIsSet("KESTRELVAINE_EXIT_AFTER_SOUND")) {
        after_first_frame = [] {
            kv::start_sound();
            QApplication::quit();
        };
    } else if (qEnvironmentVariableIsSet("KESTRELVAINE_EXIT_AFTER_FIRST_FRAME")) {
        after_first_frame = [] { QApplication::quit(); };
    } else if (qEnvironmentVariableIsSet("KESTRELVAINE_SCRIPTED_WALK")) {
        after_first_frame = [&game] {
            kv::start_sound();
            kv::start_scripted_walk(game);
        };
    }
    game.start(kv::ScreenKind::Game, std::move(after_first_frame));
    return QApplication::exec();
}
