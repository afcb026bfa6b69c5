// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <set>
#include <vector>

#include <QApplication>

namespace kv {

// The game's application object. Besides Qt's own work it keeps the one record of the keys
// held at this moment, from every press and release exactly once, and shows every input event
// (a key pressed, released or repeated, a mouse moved, clicked or turned) once to its
// listeners before any widget sees it, and then to the input layers (frontend/input_layers.h).
//
// Qt hands a key event on from the widget it was meant for to each of its parents that
// ignores it; an event filter sees it as many times, and cannot tell a new event from the
// last one when Qt builds it at the same address. Here each delivery is seen once.
class Application : public QApplication {
  public:
    class InputListener {
      public:
        // `receiver` is the widget the event was meant for. True keeps the event from it.
        virtual bool input_event(QWidget* receiver, QEvent* event) = 0;

      protected:
        ~InputListener() = default;
    };

    Application(int& argc, char** argv);
    ~Application() override;

    // The running application, or nullptr when it is a plain QApplication.
    static Application* instance();

    // The Qt key codes held now.
    const std::set<int>& held_keys() const { return held_; }
    // The keys held on their own, which a screen may take as its letters: none while Ctrl,
    // Alt or Meta is down, and never a key pressed with one of them (the Q of Ctrl+Q), until
    // that key is let go, even if the modifier is let go first.
    std::set<int> plain_held_keys() const;
    void forget_held_keys() {
        held_.clear();
        chorded_.clear();
    }

    void add_listener(InputListener* listener);
    void remove_listener(InputListener* listener);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    std::set<int> held_;
    std::set<int> chorded_;
    std::vector<InputListener*> listeners_;
    std::vector<const QEvent*> delivering_;  // the input events on their way now
};

// Whether an event of this type is input the game reacts to.
bool is_input_event(int type);

}  // namespace kv
