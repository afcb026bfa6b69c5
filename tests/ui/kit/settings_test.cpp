#include "ui/kit/settings.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>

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
