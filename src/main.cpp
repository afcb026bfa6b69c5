#include <QApplication>
#include <QTimer>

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
    game.start();
    // For the start-up benchmark: end once the first screen has been painted.
    if (qEnvironmentVariableIsSet("KESTRELVAINE_EXIT_AFTER_FIRST_FRAME")) {
        QTimer::singleShot(0, &app, [] {
            QApplication::processEvents();
            QApplication::quit();
        });
    }
    return QApplication::exec();
}
