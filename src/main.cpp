#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QStringList>
#include <QTimer>

#include "core/globals.h"
#include "core/pictures.h"
#include "data/card_catalogue.h"
#include "frontend/app.h"
#include "frontend/app_paths.h"
#include "frontend/style.h"

namespace {

// Every picture of the game, decoded on worker threads while the first screen is being made:
// decoding them one after the other on the way to the first frame was most of the start-up.
void preload_all_pictures() {
    const QDir folder(kv::images_folder());
    QStringList names;
    QDirIterator files(folder.path(), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        names << folder.relativeFilePath(files.next());
    }
    kv::preload_pictures(names);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrelvaine"));
    preload_all_pictures();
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
