// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

#include <QSize>
#include <QString>

#include "ui/kit/navigator.h"

class QMainWindow;
class QSettings;
class QTimer;

namespace kv {

class Globals;

// The screens the front end itself provides: the main menu and the single-fight screen.
// The town and the battle screen register theirs beside these.
void register_frontend_screens(Navigator& navigator, Globals& g);

// The game's window: a main window whose central widget is the navigator, with every screen
// registered. It opens on the single-fight screen, the one screen no control leads to.
// Everywhere, F11 turns full screen on and off, and Ctrl+Q asks to close the window as the
// window's own close button does: the screen shown may ask the player first.
class App {
  public:
    explicit App(Globals& g);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    QMainWindow& window() const { return *window_; }
    Navigator& navigator() const { return *navigator_; }

    // Brings the window back as the last run left it (size, place, maximised or full screen),
    // and keeps it in the settings file once it has rested for `rest_ms` after a change (a
    // drag is many moves), or at once when the window closes for good or the program ends
    // with a change not kept yet. Quitting after the place was kept writes nothing. Without
    // it the window opens at 1280x720 and nothing is kept.
    void remember_window();
    // The same with the settings in the file that `open_settings` opens (null: none to use).
    void remember_window(std::function<std::unique_ptr<QSettings>()> open_settings,
                         int rest_ms = kWindowRestMs);

    static constexpr int kWindowRestMs = 1000;
    // The smallest the window becomes, as the screens are laid out for it; on a screen with
    // less room (a small one, or a large scale factor) the room there is.
    static constexpr QSize kMinimumWindowSize{1024, 640};

    // Shows the window on its first screen. `after_first_frame`, if given, runs once that
    // screen's first frame has been painted, from the event loop.
    void start(ScreenKind first = ScreenKind::Game, std::function<void()> after_first_frame = {});

  private:
    void keep_window_place();
    void window_place_changed();
    QString window_place() const;
    void fit_minimum_size();

    Globals& g_;
    std::unique_ptr<QMainWindow> window_;
    Navigator* navigator_;
    std::function<std::unique_ptr<QSettings>()> open_settings_;
    QTimer* place_timer_ = nullptr;
    QString kept_place_;  // the place last kept or brought back, as window_place() gives it
};

}  // namespace kv
