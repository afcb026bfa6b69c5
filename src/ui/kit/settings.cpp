#include "ui/kit/settings.h"

#include <algorithm>

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QSettings>

#include "rules/core/timings.h"

namespace kv {

namespace {

const char* const kPaceNames[] = {"normal", "fast", "instant"};

EnemyPace pace_named(const QString& name) {
    for (int i = 0; i < 3; ++i) {
        if (name == QLatin1String(kPaceNames[i]))
            return static_cast<EnemyPace>(i);
    }
    return EnemyPace::normal;
}

Preferences read_preferences() {
    const std::unique_ptr<QSettings> file = open_settings_file();
    const QSettings& stored = *file;
    Preferences p;
    p.enemy_pace = pace_named(stored.value(QStringLiteral("battle/enemy_pace")).toString());
    p.reduced_motion = stored.value(QStringLiteral("display/reduced_motion"), false).toBool();
    p.show_odds = stored.value(QStringLiteral("display/show_odds"), false).toBool();
    p.volume = std::clamp(stored.value(QStringLiteral("sound/volume"), p.volume).toInt(), 0, 100);
    p.muted = stored.value(QStringLiteral("sound/muted"), false).toBool();
    p.show_tips = stored.value(QStringLiteral("tips/show"), true).toBool();
    p.tips_seen = std::max(0, stored.value(QStringLiteral("tips/seen"), 0).toInt());
    return p;
}

void write_preferences(const Preferences& p) {
    const std::unique_ptr<QSettings> file = open_settings_file();
    QSettings& stored = *file;
    stored.setValue(QStringLiteral("battle/enemy_pace"),
                    QLatin1String(kPaceNames[static_cast<int>(p.enemy_pace)]));
    stored.setValue(QStringLiteral("display/reduced_motion"), p.reduced_motion);
    stored.setValue(QStringLiteral("display/show_odds"), p.show_odds);
    stored.setValue(QStringLiteral("sound/volume"), p.volume);
    stored.setValue(QStringLiteral("sound/muted"), p.muted);
    stored.setValue(QStringLiteral("tips/show"), p.show_tips);
    stored.setValue(QStringLiteral("tips/seen"), p.tips_seen);
}

}  // namespace

std::unique_ptr<QSettings> open_settings_file() {
    // Named outright: an organisation name on the application would also move the save
    // slots' data folder.
    return std::make_unique<QSettings>(QStringLiteral("kestrelvaine"),
                                       QStringLiteral("kestrelvaine"));
}

bool Preferences::operator==(const Preferences& other) const {
    return enemy_pace == other.enemy_pace && reduced_motion == other.reduced_motion &&
           volume == other.volume && muted == other.muted && show_odds == other.show_odds &&
           show_tips == other.show_tips && tips_seen == other.tips_seen;
}

Settings::Settings(QObject* parent) : QObject(parent), preferences_(read_preferences()) {}

Settings& Settings::current() {
    static Settings* settings = new Settings(QCoreApplication::instance());
    return *settings;
}

void Settings::set(const Preferences& preferences) {
    Preferences clamped = preferences;
    clamped.volume = std::clamp(clamped.volume, 0, 100);
    if (clamped == preferences_)
        return;
    preferences_ = clamped;
    write_preferences(preferences_);
    emit changed();
}

int enemy_pause_ms(EnemyPace pace) {
    switch (pace) {
        case EnemyPace::normal:
            return timings::kEnemyPassPauseMs;
        case EnemyPace::fast:
            return 500;
        case EnemyPace::instant:
            return 0;
    }
    return timings::kEnemyPassPauseMs;
}

int motion_ms(int ms) {
    return Settings::current().get().reduced_motion ? 0 : ms;
}

void start_motion(QAbstractAnimation* animation) {
    animation->start();
    if (Settings::current().get().reduced_motion) {
        animation->setCurrentTime(animation->totalDuration());
    }
}

}  // namespace kv
