// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in German, as a player whose system speaks German starts it: the program says so
// in the environment the way a German desktop does, then loads the translation of the
// system's language before its first screen, as main does.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>

#include "rules/battle/battle_engine.h"
#include "rules/core/game_modes.h"
#include "support/world.h"
#include "ui/frontend/app.h"
#include "ui/kit/app_paths.h"
#include "ui/kit/application.h"
#include "ui/kit/navigator.h"
#include "ui/kit/translations.h"

namespace kv {
namespace {

bool german_loaded = false;

TEST(TranslatedGame, MainMenuButtonsReadInTheSystemsLanguage) {
    ASSERT_TRUE(german_loaded) << "no German translation was found for the system's language";
    testing::World world;
    App app(world.g);
    app.start(ScreenKind::MainMenu);
    ASSERT_EQ(app.navigator().current_kind(), ScreenKind::MainMenu);
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"NewGame", "Neues Spiel"}, {"LoadGame", "Spiel laden"}, {"Exit", "Beenden"}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.name);
        auto* shown = app.navigator().current()->findChild<QPushButton*>(button.name);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), QString::fromUtf8(button.caption));
        EXPECT_EQ(shown->accessibleName(), QString::fromUtf8(button.caption));
    }
}

TEST(TranslatedGame, BattleLogReadsInGermanWhileTheConsoleAndTheIdsStayEnglish) {
    ASSERT_TRUE(german_loaded);
    testing::World world;
    world.g.wording = translated_wording();
    ASSERT_TRUE(begin_single_fight(world.g, "Wolf"));
    BattleEngine engine(world.g);
    engine.start();
    EXPECT_NE(world.g.status_text.find("[color=lime]  ---  Zugbeginn:[/color] Blauer Magier\n"),
              std::string::npos)
        << world.g.status_text;
    // The model keeps the catalogue's names: the story's records and the save files use them.
    EXPECT_EQ(engine.enemy().char_name, "Wolf");
    EXPECT_EQ(engine.active()->char_name, "Blue Mage");
    EXPECT_EQ(card_name(*world.cards.find("add_2_red")), QStringLiteral("+2 Rot"));
    EXPECT_EQ(character_text("Red Bat"), QStringLiteral("Rote Fledermaus"));
}

TEST(TranslatedGame, EnglishAndLanguagesWithoutATranslationLoadNothing) {
    testing::World world;
    auto& app = *QCoreApplication::instance();
    EXPECT_FALSE(load_translations(app, QLocale(QLocale::English, QLocale::UnitedKingdom)));
    EXPECT_FALSE(load_translations(app, QLocale(QLocale::Finnish)));
    EXPECT_FALSE(load_translations(app, QLocale::c()));
}

// A FIFO where a translation belongs would hold the game before its first frame if it were
// opened: it is passed over, and the player is told of it once.
TEST(TranslatedGame, ATranslationThatIsNotAFileIsPassedOverAndToldOfOnce) {
    testing::TempFolder folder;
    const QString path = QString::fromStdString((folder.path() / "kestrelvaine_fi.qm").string());
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    static int told = 0;
    const QtMessageHandler earlier =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QStringLiteral("not a file"))) {
                ++told;
            }
        });
    auto& app = *QCoreApplication::instance();
    const QString in = QString::fromStdString(folder.path().string());
    EXPECT_FALSE(load_translations(app, QLocale(QLocale::Finnish), in));
    EXPECT_FALSE(load_translations(app, QLocale(QLocale::Finnish), in));
    qInstallMessageHandler(earlier);
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    // Run from the build's own tree: the pictures and translations are found there.
    kv::use_build_tree(QStringLiteral(KV_TREE_SOURCE_DIR), QStringLiteral(KV_TREE_PROGRAM_DIR));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LANGUAGE", "de");
    QStandardPaths::setTestModeEnabled(true);
    kv::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    kv::german_loaded = kv::load_translations(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
