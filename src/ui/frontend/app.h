#pragma once

#include <functional>
#include <memory>

#include "ui/kit/navigator.h"

class QMainWindow;

namespace kv {

class Globals;

// The screens the front end itself provides: the main menu and the single-fight screen.
// The town and the battle screen register theirs beside these.
void register_frontend_screens(Navigator& navigator, Globals& g);

// The game's window: a main window whose central widget is the navigator, with every screen
// registered. It opens on the single-fight screen, the one screen no control leads to.
class App {
  public:
    explicit App(Globals& g);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    QMainWindow& window() const { return *window_; }
    Navigator& navigator() const { return *navigator_; }

    // Shows the window on its first screen. `after_first_frame`, if given, runs once that
    // screen's first frame has been painted, from the event loop.
    void start(ScreenKind first = ScreenKind::Game, std::function<void()> after_first_frame = {});

  private:
    Globals& g_;
    std::unique_ptr<QMainWindow> window_;
    Navigator* navigator_;
};

}  // namespace kv
