#include <functional>
#include <utility>

#include <QApplication>

#include "core/globals.h"
#include "core/save_slots.h"
#include "data/card_catalogue.h"
#include "frontend/app.h"
#include "frontend/app_paths.h"
#include "frontend/application.h"
#include "frontend/scripted_walk.h"
#include "frontend/style.h"

int main(int argc, char* argv[]) {
    kv::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrelvaine"));
    kv::style::apply(app);

    // The two objects that live for the whole run, made before the first screen.
    const kv::CardCatalogue carddict;
    kv::Globals g(carddict);
    g.data_dir = kv::data_folder();
    kv::prepare_for_saving(g);

    kv::App game(g);
    // For the benchmarks: the program ends once its first screen has been painted, or walks
    // itself through a first evening of play.
    std::function<void()> after_first_frame;
    if (qEnvironmentVariableIsSet("KESTRELVAINE_EXIT_AFTER_FIRST_FRAME")) {
        after_first_frame = [] { QApplication::quit(); };
    } else if (qEnvironmentVariableIsSet("KESTRELVAINE_SCRIPTED_WALK")) {
        after_first_frame = [&game] { kv::start_scripted_walk(game); };
    }
    game.start(kv::ScreenKind::Game, std::move(after_first_frame));
    return QApplication::exec();
}
