// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hands and eyes of the screenshot tour: it finds the controls the player sees on the
// game's window, clicks them and presses keys as a player does, waits for the game's own
// timers and animations, and grabs the window as PNG files. A control or screen that is not
// where it is expected ends the tour with NotShown, so no wrong picture is left behind.
#pragma once

#include <stdexcept>

#include <QDir>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"

class QAbstractButton;

namespace kv {

class App;
class CardView;

namespace shots {

constexpr QSize kWindowSize(1280, 720);
// Longer than a slide (0.35 s, with its overshoot) or a mana flash.
constexpr int kSlideWaitMs = 700;
// The damage flash and the shake are over by then.
constexpr int kEffectWaitMs = 450;

struct NotShown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& what);

class Photographer {
  public:
    Photographer(App& app, const QDir& folder) : app_(app), folder_(folder) {}

    // The files photographed so far, in the order they were taken.
    const QStringList& taken() const { return taken_; }

  protected:
    App& app() const { return app_; }

    // The panel of the town's mage number `index`, counted among those on screen.
    QWidget* mage_panel(int index) const;
    static CardView* first_enabled_card(const QWidget* under);

    // The one widget of type T named `name` under `under` (the screen shown when null) that
    // the player sees, or null.
    template <class T>
    T* seen_or_null(const QString& name, const QWidget* under = nullptr) const {
        T* found = nullptr;
        for (T* each : root(under)->findChildren<T*>(name)) {
            if (!in_view(each)) {
                continue;
            }
            if (found != nullptr) {
                fail(QStringLiteral("two controls named %1 are on screen").arg(name));
            }
            found = each;
        }
        return found;
    }

    template <class T>
    T* seen(const QString& name, const QWidget* under = nullptr) const {
        T* found = seen_or_null<T>(name, under);
        if (found == nullptr) {
            fail(QStringLiteral("%1 is not on screen").arg(name));
        }
        return found;
    }

    // `under`, or the screen shown when that is null.
    const QWidget* root(const QWidget* under) const;

    void click(const QString& name, const QWidget* under = nullptr);
    void click(QAbstractButton* control, const QString& what);
    void key(Qt::Key k);
    void type_into(const QString& field_name, const QString& text, const QWidget* under);
    void expect_screen(ScreenKind kind, const char* what);

    // Lets the events run, discarded screens go, and then, for `ms` milliseconds, the
    // game's own timers and animations.
    static void settle(int ms = 0);

    // Grabs the window into `file` of the folder.
    void shoot(const QString& file);

  private:
    App& app_;
    QDir folder_;
    QStringList taken_;
};

}  // namespace shots
}  // namespace kv
