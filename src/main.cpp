#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QStringList>

#include "core/background.h"
#include "core/globals.h"
#include "core/pictures.h"
#include "core/save_slots.h"
#include "data/card_catalogue.h"
#include "frontend/app.h"
#include "frontend/app_paths.h"
#include "frontend/style.h"

namespace {

// Every other picture of the game, decoded on worker threads once the first screen is up: the
// screens that follow then find theirs ready.
void preload_remaining_pictures() {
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
    kv::start_background_threads();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrelvaine"));
    // Reading the system's font list is the largest single cost of a first frame: it runs in
    // the background while the window is being made.
    kv::in_background([] { return QFontDatabase::families().size(); });
    kv::keep_scaled_copies_in(kv::picture_copies_folder());
    kv::style::apply(app);

    // The two objects that live for the whole run, made before the first screen.
    const kv::CardCatalogue carddict;
    kv::Globals g(carddict);
    g.data_dir = kv::data_folder();
    kv::prepare_for_saving(g);

    kv::App game(g);
    // For the start-up benchmark the program ends once its first screen has been painted.
    const bool exit_after_first_frame =
        qEnvironmentVariableIsSet("KESTRELVAINE_EXIT_AFTER_FIRST_FRAME");
    game.start(kv::ScreenKind::Game, [exit_after_first_frame] {
        if (exit_after_first_frame) {
            QApplication::quit();
        } else {
            preload_remaining_pictures();
        }
    });
    const int status = QApplication::exec();
    kv::finish_background_jobs();
    return status;
}
