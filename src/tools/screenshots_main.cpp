// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the README's screenshots from the game itself: the real window, at 1280×720, driven
// the way a player drives it — clicks on its controls, presses of its keys — and grabbed as
// PNG files into the folder given as the one argument. Saves go to a temporary folder.
//
// Every step checks that the screen it expects is really shown; when one is not, the program
// says so on standard error and ends with status 1, so no wrong picture is left behind
// unnoticed. It runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise, and in
// the system's language, as the game does (LANGUAGE=de for the German game).
#include <cstdint>
#include <cstdio>
#include <sstream>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "rules/core/globals.h"
#include "rules/data/card_catalogue.h"
#include "tools/screenshot_tour.h"
#include "ui/frontend/app.h"
#include "ui/kit/app_paths.h"
#include "ui/kit/application.h"
#include "ui/kit/navigator.h"
#include "ui/kit/settings.h"
#include "ui/kit/style.h"
#include "ui/kit/translations.h"

namespace {

// One seed for every run: the same shuffles, the same fights, the same pictures.
constexpr std::uint32_t kSeed = 7;

}  // namespace

int main(int argc, char* argv[]) {
    // Run from the build's own tree: the pictures and translations are found there.
    kv::use_build_tree(QStringLiteral(KV_TREE_SOURCE_DIR), QStringLiteral(KV_TREE_PROGRAM_DIR));
    // The same pictures on every machine: no window manager, no screen scaling.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Preferences of the run's own, the game's defaults, never the player's.
    const QTemporaryDir preferences;
    kv::keep_settings_in(preferences.path());
    kv::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrelvaine"));
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kestrelvaine-screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(args.at(1));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "kestrelvaine-screenshots: cannot make %s\n",
                     qPrintable(folder.path()));
        return 1;
    }
    // Saves of the run's own, never the player's.
    QTemporaryDir saves;
    if (!saves.isValid()) {
        std::fprintf(stderr, "kestrelvaine-screenshots: no temporary folder for the saves\n");
        return 1;
    }
    kv::style::apply(app);
    kv::load_translations(app);

    const kv::CardCatalogue carddict;
    kv::Globals g(carddict, kSeed);
    g.data_dir = saves.path().toStdString();
    std::ostringstream console;  // the game's console lines are not the point here
    g.console = &console;
    g.wording = kv::translated_wording();

    kv::App game(g);
    // Nothing of the run ends the program before the last picture.
    game.navigator().set_end_program_handler([] {});
    game.start();
    if (game.window().size() != kv::shots::kWindowSize) {
        std::fprintf(stderr, "kestrelvaine-screenshots: the window is not 1280x720\n");
        return 1;
    }

    kv::shots::ScreenshotTour tour(game, folder);
    try {
        tour.run();
    } catch (const kv::shots::NotShown& error) {
        std::fprintf(stderr, "kestrelvaine-screenshots: %s\n", error.what());
        return 1;
    }
    for (const QString& file : tour.taken()) {
        std::printf("%s\n", qPrintable(folder.filePath(file)));
    }
    return 0;
}
