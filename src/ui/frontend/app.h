#pragma once

#include <functional>
#include <memory>

#include "ui/kit/navigator.h"

class QMainWindow;
class QSettings;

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
    Globals& globals() const { return g_; }

    // Brings the window back as the last run left it (size, place, maximised or full screen),
    // and keeps it in the settings file when the window closes for good or the program ends.
    // Without it the window opens at 1280x720 and nothing is kept.
    void remember_window();
    // The same with the settings in the file that `open_settings` opens.
    void remember_window(std::function<std::unique_ptr<QSettings>()> open_settings);

    // Shows the window on its first screen. `after_first_frame`, if given, runs once that
    // screen's first frame has been painted, from the event loop.
    void start(ScreenKind first = ScreenKind::Game, std::function<void()> after_first_frame = {});

  private:
    void keep_window_place();

    Globals& g_;
    std::unique_ptr<QMainWindow> window_;
    Navigator* navigator_;
    std::function<std::unique_ptr<QSettings>()> open_settings_;
};

}  // namespace kv
