// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frontend/scripted_walk.h"

#include <cstdio>
#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include "rules/battle/simulation.h"
#include "ui/battle/battle_screen.h"
#include "ui/frontend/app.h"
#include "ui/kit/sliding_panels.h"

namespace kv {

namespace {

// Longest any step may wait, the whole fight included: the enemy pauses 1.5 s after a pass.
constexpr int kStepTimeoutMs = 120000;
// How often a step looks again whether it can act.
constexpr int kPollMs = 20;

// One step of the walk: acts and says true once it is done, or false to be asked again later.
using Step = std::function<bool()>;

class Walk : public QObject {
  public:
    Walk(App& app, std::vector<Step> steps) : QObject(&app.window()), steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, &Walk::poll);
        timer_.start(kPollMs);
        clock_.start();
    }

  private:
    void poll() {
        if (next_ == steps_.size()) {
            timer_.stop();
            // Ends the program outright: quit() would ask the window to close, and the town
            // asks first about the story the walk has begun.
            QApplication::exit(0);
            return;
        }
        if (steps_[next_]()) {
            ++next_;
            clock_.restart();
        } else if (clock_.elapsed() > kStepTimeoutMs) {
            std::fprintf(stderr, "scripted walk: step %zu did not come about\n", next_ + 1);
            timer_.stop();
            QApplication::exit(1);
        }
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
};

// The one control named `name` on the shown screen that the player sees, or null.
QAbstractButton* seen_button(App& app, const QString& name) {
    QWidget* screen = app.navigator().current();
    if (screen == nullptr) {
        return nullptr;
    }
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>(name)) {
        if (in_view(button) && button->isEnabled()) {
            return button;
        }
    }
    return nullptr;
}

// A step that presses the control named `name` on the screen `kind` once it is there.
Step press(App& app, ScreenKind kind, const char* name) {
    return [&app, kind, name] {
        if (app.navigator().current_kind() != kind) {
            return false;
        }
        QAbstractButton* button = seen_button(app, QString::fromLatin1(name));
        if (button == nullptr) {
            return false;
        }
        button->click();
        return true;
    };
}

// A step that plays the shown battle's mages until the battle is over.
Step fight(App& app) {
    return [&app] {
        auto* battle = qobject_cast<BattleScreen*>(app.navigator().current());
        if (battle == nullptr) {
            return false;
        }
        if (battle->engine().is_over()) {
            return true;
        }
        // The enemy plays on the screen's own timers; a mage acts one press per look.
        greedy_mage_action(battle->engine());
        return false;
    };
}

// A step that waits until the screen `kind` is shown.
Step reach(App& app, ScreenKind kind) {
    return [&app, kind] { return app.navigator().current_kind() == kind; };
}

}  // namespace

void start_scripted_walk(App& app) {
    new Walk(app, {
                      press(app, ScreenKind::Game, "Red Bat"),
                      fight(app),
                      press(app, ScreenKind::Battle, "MainMenu"),
                      press(app, ScreenKind::MainMenu, "NewGame"),
                      press(app, ScreenKind::MainMenu, "SaveSlot0"),
                      press(app, ScreenKind::MainMenu, "Confirm"),
                      press(app, ScreenKind::MainMenu, "StartGame"),
                      reach(app, ScreenKind::StoryMode),
                      // The town's first frame, painted before the walk ends.
                      [] { return true; },
                  });
}

}  // namespace kv
