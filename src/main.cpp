// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <QApplication>
#include <QMainWindow>

#include "rules/core/globals.h"
#include "rules/core/save_slots.h"
#include "rules/data/card_catalogue.h"
#include "ui/frontend/app.h"
#include "ui/frontend/command_line.h"
#include "ui/frontend/scripted_walk.h"
#include "ui/kit/app_paths.h"
#include "ui/kit/application.h"
#include "ui/kit/display.h"
#include "ui/kit/single_instance.h"
#include "ui/kit/sound_board.h"
#include "ui/kit/style.h"
#include "ui/kit/translations.h"

namespace {

// For bench/startup.sh, which times the start to here beside the whole process: the moment
// the first frame was painted, in microseconds of the system clock, on standard error.
void print_first_frame_mark() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(
        stderr, "first frame %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    QApplication::setApplicationVersion(QStringLiteral(KV_VERSION));
    if (const std::optional<int> answered = kv::answer_help_or_version(argc, argv)) {
        return *answered;
    }
    // A console piped to a reader that has gone (kestrelvaine | head -1) must not end the
    // game at its next line: the line is lost, the story in play is not.
    std::signal(SIGPIPE, SIG_IGN);
    const std::unique_ptr<kv::Application> application = kv::open_display(argc, argv);
    kv::Application& app = *application;
    if (const std::optional<int> refused = kv::refuse_unknown_arguments(app.arguments())) {
        return *refused;
    }
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrelvaine"));
    // The menu entry's name, by which a Wayland desktop matches the window to its icon.
    QApplication::setDesktopFileName(QStringLiteral("io.github.kestrelvaine.Kestrelvaine"));

    // One game per user: a second start shows the first one's window and goes, before it has
    // touched a file of the first one's.
    kv::SingleInstance instance(QStringLiteral("kestrelvaine"));
    switch (instance.claim()) {
        case kv::SingleInstance::Claim::first:
            break;
        case kv::SingleInstance::Claim::shown_first:
            return 0;
        case kv::SingleInstance::Claim::unanswered:
            std::fprintf(stderr,
                         "kestrelvaine: the game is running already, but does not answer\n");
            return 1;
    }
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
    QObject::connect(&instance, &kv::SingleInstance::show_asked, &game.window(),
                     [&game] { kv::show_window(game.window()); });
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
        after_first_frame = [] {
            print_first_frame_mark();
            QApplication::quit();
        };
    } else if (qEnvironmentVariableIsSet("KESTRELVAINE_SCRIPTED_WALK")) {
        after_first_frame = [&game] {
            kv::start_sound();
            kv::start_scripted_walk(game);
        };
    }
    game.start(kv::ScreenKind::Game, std::move(after_first_frame));
    return QApplication::exec();
}
