#include <functional>
#include <utility>

#include <QApplication>

#include "core/globals.h"
#include "data/card_catalogue.h"
#include "frontend/app.h"
#include "frontend/app_paths.h"
#include "frontend/style.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrelvaine"));
    kv::style::apply(app);

    // The two objects that live for the whole run, made before the first screen.
    const kv::CardCatalogue carddict;
    kv::Globals g(carddict);
    g.data_dir = kv::data_folder();

    kv::App game(g);
    // For the start-up benchmark the program ends once its first screen has been painted.
    std::function<void()> after_first_frame;
    if (qEnvironmentVariableIsSet("KESTRELVAINE_EXIT_AFTER_FIRST_FRAME")) {
        after_first_frame = [] { QApplication::quit(); };
    }
    game.start(kv::ScreenKind::Game, std::move(after_first_frame));
    return QApplication::exec();
}
