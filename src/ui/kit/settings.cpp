// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/settings.h"

#include <algorithm>
#include <optional>

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include "rules/core/timings.h"
#include "ui/kit/plain_file.h"

namespace kv {

namespace {

const char* const kPaceNames[] = {"normal", "fast", "instant"};
const QString kPaceKey = QStringLiteral("battle/enemy_pace");
const QString kReducedMotionKey = QStringLiteral("display/reduced_motion");
const QString kShowOddsKey = QStringLiteral("display/show_odds");
const QString kVolumeKey = QStringLiteral("sound/volume");
const QString kMutedKey = QStringLiteral("sound/muted");

// The value of `key` as a whole number from `low` to `high`, or nothing when the file holds
// anything else there: "1e9", "=50" or a word is no volume.
std::optional<int> whole_number(const QSettings& stored, const QString& key, int low, int high) {
    const QVariant value = stored.value(key);
    qlonglong number = 0;
    bool ok = false;
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            number = value.toLongLong(&ok);
            break;
        case QMetaType::QString:
            number = value.toString().toLongLong(&ok, 10);
            break;
        default:
            break;
    }
    if (!ok || number < low || number > high) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// The value of `key` as true or false, or nothing for anything else ("maybe", "2").
std::optional<bool> truth(const QSettings& stored, const QString& key) {
    const QVariant value = stored.value(key);
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("true")) {
            return true;
        }
        if (text == QLatin1String("false")) {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<EnemyPace> pace(const QSettings& stored) {
    const QVariant value = stored.value(kPaceKey);
    for (int i = 0; i < 3; ++i) {
        if (value.typeId() == QMetaType::QString &&
            value.toString() == QLatin1String(kPaceNames[i]))
            return static_cast<EnemyPace>(i);
    }
    return std::nullopt;
}

// Writes the choices that differ from `was` and no others, so a value another copy of the
// game has written since this one read the file stays as that copy left it.
void write_changes(const Preferences& was, const Preferences& now) {
    const std::unique_ptr<QSettings> file = open_settings_file();
    if (file == nullptr) {
        return;
    }
    QSettings& stored = *file;
    if (now.enemy_pace != was.enemy_pace) {
        stored.setValue(kPaceKey, QLatin1String(kPaceNames[static_cast<int>(now.enemy_pace)]));
    }
    if (now.reduced_motion != was.reduced_motion) {
        stored.setValue(kReducedMotionKey, now.reduced_motion);
    }
    if (now.show_odds != was.show_odds) {
        stored.setValue(kShowOddsKey, now.show_odds);
    }
    if (now.volume != was.volume) {
        stored.setValue(kVolumeKey, now.volume);
    }
    if (now.muted != was.muted) {
        stored.setValue(kMutedKey, now.muted);
    }
}

Preferences read_stored_preferences() {
    const std::unique_ptr<QSettings> file = open_settings_file();
    return file != nullptr ? read_preferences(*file) : Preferences{};
}

QString& settings_folder() {
    static QString folder;
    return folder;
}

}  // namespace

void keep_settings_in(const QString& folder) {
    settings_folder() = folder;
}

QString settings_file_path() {
    QString folder = settings_folder();
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    return folder + QStringLiteral("/kestrelvaine/kestrelvaine.conf");
}

std::unique_ptr<QSettings> open_settings_file() {
    // QSettings reads its file as it is made: the path is checked first. Named outright, not
    // by an organisation name on the application, which would also move the save slots' data
    // folder.
    const QString path = settings_file_path();
    if (!may_open(path, "settings file")) {
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

Preferences read_preferences(const QSettings& stored) {
    const Preferences defaults;
    Preferences p;
    p.enemy_pace = pace(stored).value_or(defaults.enemy_pace);
    p.reduced_motion = truth(stored, kReducedMotionKey).value_or(defaults.reduced_motion);
    p.show_odds = truth(stored, kShowOddsKey).value_or(defaults.show_odds);
    p.volume = whole_number(stored, kVolumeKey, 0, 100).value_or(defaults.volume);
    p.muted = truth(stored, kMutedKey).value_or(defaults.muted);
    return p;
}

bool Preferences::operator==(const Preferences& other) const {
    return enemy_pace == other.enemy_pace && reduced_motion == other.reduced_motion &&
           volume == other.volume && muted == other.muted && show_odds == other.show_odds;
}

Settings::Settings(QObject* parent) : QObject(parent), preferences_(read_stored_preferences()) {}

Settings& Settings::current() {
    static Settings* settings = new Settings(QCoreApplication::instance());
    return *settings;
}

void Settings::set(const Preferences& preferences) {
    Preferences clamped = preferences;
    clamped.volume = std::clamp(clamped.volume, 0, 100);
    if (clamped == preferences_)
        return;
    write_changes(preferences_, clamped);
    preferences_ = clamped;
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
