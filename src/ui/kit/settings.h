// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

class QAbstractAnimation;
class QSettings;

namespace kv {

// The one file every stored preference lives in: kestrelvaine/kestrelvaine.conf in the
// per-user config folder (XDG_CONFIG_HOME). The window's size and place are kept there too.
// Null when something that is not a file is there (told of once): the game then neither
// reads nor keeps its preferences.
std::unique_ptr<QSettings> open_settings_file();
QString settings_file_path();
// For a test program or a tool: the preferences are kept under `folder` in place of the
// per-user config folder from now on.
void keep_settings_in(const QString& folder);

// How long the enemy waits after each pass of its turn.
enum class EnemyPace { normal, fast, instant };

// The player's choices that outlive a run. The defaults are the game as it always played.
struct Preferences {
    EnemyPace enemy_pace = EnemyPace::normal;
    bool reduced_motion = false;  // slides, shakes and flashes become instant changes
    int volume = 80;              // percent, 0 to 100
    bool muted = false;
    bool show_odds = false;  // the chance to win beside the enemy and on the ladder

    bool operator==(const Preferences& other) const;
    bool operator!=(const Preferences& other) const { return !(*this == other); }
};

// The preferences `stored` holds. A value out of range or of the wrong kind (a volume of
// "1e9", reduced motion "maybe") gives that preference's default.
Preferences read_preferences(const QSettings& stored);

// The preferences of this run, read once from the per-user config folder (QSettings); on
// every change the values that changed are written back, and only those. Widgets read them when
// they act, or listen to `changed`.
class Settings : public QObject {
    Q_OBJECT

  public:
    // The one instance, made on first use and owned by the application object.
    static Settings& current();

    const Preferences& get() const { return preferences_; }
    // Keeps the new choices and tells the listeners when anything differs.
    void set(const Preferences& preferences);

  signals:
    void changed();

  private:
    explicit Settings(QObject* parent);
    Preferences preferences_;
};

// Preferences changed for a while (by a test, for a screenshot): made, it keeps the
// preferences as they stand; gone, it puts them back.
class ScopedPreferences {
  public:
    ScopedPreferences() = default;
    explicit ScopedPreferences(const std::function<void(Preferences&)>& edit) { change(edit); }
    ~ScopedPreferences() { Settings::current().set(before_); }
    ScopedPreferences(const ScopedPreferences&) = delete;
    ScopedPreferences& operator=(const ScopedPreferences&) = delete;

    // Changes the preferences as they stand now by `edit`.
    void change(const std::function<void(Preferences&)>& edit) {
        Preferences p = Settings::current().get();
        edit(p);
        Settings::current().set(p);
    }

  private:
    Preferences before_ = Settings::current().get();
};

// The enemy's pause after each pass: 1500 ms at the normal pace, 500 fast, 0 instant (the
// next pass runs on the next turn of the event loop).
int enemy_pause_ms(EnemyPace pace);

// An animation's length as the player wants it: `ms`, or 0 with reduced motion, where the
// animation jumps straight to its end state.
int motion_ms(int ms);

// Starts `animation`. With reduced motion it goes straight to its end state instead, as if it
// had run its whole length: its last values are set and finished() is emitted before this
// returns, so nothing is left running.
void start_motion(QAbstractAnimation* animation);

}  // namespace kv
