// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <functional>
#include <ostream>
#include <string>

#include "support/world.h"

namespace kv {
namespace {

// Puts the run's preferences back as they were when the test ends.
class SettingsTest : public ::testing::Test {
  protected:
    ScopedPreferences kept_;
};

TEST_F(SettingsTest, AChangeIsStoredInTheConfigFileAndAnnouncedOnce) {
    Preferences wanted;
    wanted.enemy_pace = EnemyPace::instant;
    wanted.reduced_motion = true;
    wanted.volume = 35;
    wanted.muted = true;
    wanted.show_odds = true;
    Settings::current().set(Preferences{});
    QSignalSpy changed(&Settings::current(), &Settings::changed);

    Settings::current().set(wanted);
    Settings::current().set(wanted);

    EXPECT_EQ(changed.count(), 1);
    const auto file = open_settings_file();
    EXPECT_EQ(file->value("battle/enemy_pace").toString(), "instant");
    EXPECT_TRUE(file->value("display/reduced_motion").toBool());
    EXPECT_TRUE(file->value("display/show_odds").toBool());
    EXPECT_EQ(file->value("sound/volume").toInt(), 35);
    EXPECT_TRUE(file->value("sound/muted").toBool());
}

TEST_F(SettingsTest, VolumeStaysWithinNoneAndFull) {
    for (const auto& [asked, kept] : {std::pair{-20, 0}, {140, 100}, {55, 55}}) {
        Preferences p;
        p.volume = asked;
        Settings::current().set(p);
        EXPECT_EQ(Settings::current().get().volume, kept) << asked;
    }
}

// Another copy of the game, or the player with an editor, wrote a choice after this run read
// the file: a change of another choice here leaves it as it was written.
TEST_F(SettingsTest, AChangeWritesItsOwnValueAndNoOther) {
    Settings::current().set(Preferences{});
    open_settings_file()->setValue("battle/enemy_pace", "fast");

    Preferences muted = Settings::current().get();
    muted.muted = true;
    Settings::current().set(muted);

    const auto file = open_settings_file();
    EXPECT_EQ(file->value("battle/enemy_pace").toString(), "fast");
    EXPECT_TRUE(file->value("sound/muted").toBool());
    file->remove("battle/enemy_pace");
}

// One line of the settings file as a player's editor, an old version or a damaged disk left
// it, and the preferences the game takes from it: a value out of range or of the wrong kind
// gives that preference's default, and nothing else changes.
struct StoredValue {
    const char* what;  // the case's name
    const char* file;  // the settings file's text
    Preferences read;
};

void PrintTo(const StoredValue& value, std::ostream* out) {
    *out << value.what;
}

Preferences with(const std::function<void(Preferences&)>& edit) {
    Preferences p;
    edit(p);
    return p;
}

class StoredValues : public ::testing::TestWithParam<StoredValue> {};

TEST_P(StoredValues, GiveTheValueOrTheDefault) {
    const StoredValue& c = GetParam();
    testing::TempFolder folder;
    const QString path = QString::fromStdString((folder.path() / "kestrelvaine.conf").string());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file);
    }
    const QSettings stored(path, QSettings::IniFormat);
    EXPECT_EQ(read_preferences(stored), c.read);
}

const Preferences kDefaults;

const StoredValue kStoredValues[] = {
    {"NothingStored", "", kDefaults},
    {"AVolume", "[sound]\nvolume=35\n", with([](Preferences& p) { p.volume = 35; })},
    {"NoVolume", "[sound]\nvolume=0\n", with([](Preferences& p) { p.volume = 0; })},
    {"AVolumeOf1e9", "[sound]\nvolume=1e9\n", kDefaults},
    {"AVolumeOfEquals50", "[sound]\nvolume==50\n", kDefaults},
    {"AVolumeInWords", "[sound]\nvolume=loud\n", kDefaults},
    {"AVolumeOf50point5", "[sound]\nvolume=50.5\n", kDefaults},
    {"AVolumePastFull", "[sound]\nvolume=101\n", kDefaults},
    {"AVolumeBelowNone", "[sound]\nvolume=-1\n", kDefaults},
    {"AListForAVolume", "[sound]\nvolume=30, 40\n", kDefaults},
    {"Muted", "[sound]\nmuted=true\n", with([](Preferences& p) { p.muted = true; })},
    {"MutedPerhaps", "[sound]\nmuted=perhaps\n", kDefaults},
    {"Muted2", "[sound]\nmuted=2\n", kDefaults},
    {"ReducedMotion", "[display]\nreduced_motion=true\n",
     with([](Preferences& p) { p.reduced_motion = true; })},
    {"ReducedMotionMaybe", "[display]\nreduced_motion=maybe\n", kDefaults},
    {"ReducedMotion1", "[display]\nreduced_motion=1\n", kDefaults},
    {"TheChanceToWinShown", "[display]\nshow_odds=true\n",
     with([](Preferences& p) { p.show_odds = true; })},
    {"TheChanceToWinPerhaps", "[display]\nshow_odds=perhaps\n", kDefaults},
    {"AFastEnemy", "[battle]\nenemy_pace=fast\n",
     with([](Preferences& p) { p.enemy_pace = EnemyPace::fast; })},
    {"AnEnemyPaceOfItsOwn", "[battle]\nenemy_pace=sideways\n", kDefaults},
    {"OneBadValueAmongGoodOnes",
     "[battle]\nenemy_pace=instant\n[display]\nreduced_motion=maybe\nshow_odds=true\n"
     "[sound]\nvolume=1e9\nmuted=true\n",
     with([](Preferences& p) {
         p.enemy_pace = EnemyPace::instant;
         p.show_odds = true;
         p.muted = true;
     })},
};

INSTANTIATE_TEST_SUITE_P(Settings, StoredValues, ::testing::ValuesIn(kStoredValues),
                         [](const ::testing::TestParamInfo<StoredValue>& value) {
                             return std::string(value.param.what);
                         });

// Something else where the settings file belongs: a FIFO would hold the game before its first
// frame until something wrote to it. The game tells of it once and plays on, its choices
// kept for this run alone.
TEST_F(SettingsTest, AFifoForTheSettingsFileIsLeftAloneAndToldOfOnce) {
    const QString path = settings_file_path();
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    static int told = 0;
    told = 0;
    const QtMessageHandler earlier =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QStringLiteral("not a file"))) {
                ++told;
            }
        });

    EXPECT_EQ(open_settings_file(), nullptr);
    Preferences p = Settings::current().get();
    p.volume = 20;
    Settings::current().set(p);
    EXPECT_EQ(Settings::current().get().volume, 20);
    EXPECT_EQ(open_settings_file(), nullptr);

    qInstallMessageHandler(earlier);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile()) << "left as it is";
    QFile::remove(path);
}

TEST(EnemyPace, EachPaceWaitsItsOwnTime) {
    EXPECT_EQ(enemy_pause_ms(EnemyPace::normal), 1500);
    EXPECT_EQ(enemy_pause_ms(EnemyPace::fast), 500);
    EXPECT_EQ(enemy_pause_ms(EnemyPace::instant), 0);
}

TEST_F(SettingsTest, ReducedMotionMakesEveryAnimationInstant) {
    Preferences p;
    Settings::current().set(p);
    EXPECT_EQ(motion_ms(350), 350);
    p.reduced_motion = true;
    Settings::current().set(p);
    EXPECT_EQ(motion_ms(350), 0);
}

}  // namespace
}  // namespace kv
