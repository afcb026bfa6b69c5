// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QPointer>
#include <QString>
#include <QWidget>

namespace kv {

// The four screens of the game. Exactly one is shown at a time.
enum class ScreenKind { MainMenu, Game, StoryMode, Battle };

// The screen's element name: "MainMenu", "Game", "StoryMode", "Battle".
QString screen_name(ScreenKind kind);

class Navigator;

// Base of every screen. A screen is made whole when it is switched to and owns everything it
// makes; when it is left, the navigator hides it, calls leaving(), stops every timer and
// animation among its children and deletes it on the next pass of the event loop.
//
// One-shot timers that must never fire once the screen is left take lifetime() (or the screen
// itself) as their context: lifetime() is deleted the moment the screen is left, the screen
// itself shortly after, and a one-shot timer whose context is gone never runs.
class Screen : public QWidget {
    Q_OBJECT

  public:
    explicit Screen(Navigator& navigator, QWidget* parent = nullptr);
    ~Screen() override;

    Navigator& navigator() const { return navigator_; }

    // Context object for timers and connections that die with the screen, at the switch.
    QObject* lifetime() const { return lifetime_; }

    // True from the switch away onwards; a retired screen is waiting to be deleted.
    bool retired() const { return retired_; }

    // Called once, just before the screen is discarded: stop whatever it started (pending
    // passes, animations not parented to it, popups shown outside it).
    virtual void leaving();

    // The window is being closed. True lets the program end at once; false keeps it running
    // while the screen asks the player first (its answer may end the program). A screen with
    // nothing to lose lets it end.
    virtual bool close_requested();

  private:
    friend class Navigator;
    void retire();

    Navigator& navigator_;
    QObject* lifetime_;
    bool retired_ = false;
};

// Whether `object` belongs to a screen that has been left (the screen itself, a widget in it, a
// popup or timer it made). The application hands such an object no input, no timer and no
// queued call: once a control has left its screen, a second press of it, a key let go on it
// or a dialog's other answer finds nothing to run.
bool left_behind(const QObject* object);

// The main window's screen holder: shows one screen, discards it on a switch and makes the
// next one from the factory registered for its kind. Later parts of the game plug their
// screens in with register_screen.
class Navigator : public QWidget {
    Q_OBJECT

  public:
    // Makes a new screen; the navigator takes it over. A factory may return nullptr to refuse.
    using Factory = std::function<Screen*(Navigator&)>;

    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    void register_screen(ScreenKind kind, Factory factory);
    bool has_screen(ScreenKind kind) const;

    // Discards the screen shown and shows a new one of `kind`. Safe to call from a handler of
    // the screen being left. False, and nothing changes, when no factory serves the kind.
    bool switch_to(ScreenKind kind);

    Screen* current() const { return current_; }
    std::optional<ScreenKind> current_kind() const { return current_kind_; }

    // The window the navigator is in asks to close: true when it may, false when the screen
    // shown keeps it open to ask the player first.
    bool close_requested();

    // Ends the program at once, and only once: a second request, from the other answer of a
    // question or the window closing as it goes, changes nothing. The handler defaults to
    // leaving the event loop, whatever window or popup is still shown; tests replace it.
    void end_program();
    void set_end_program_handler(std::function<void()> handler);

  signals:
    void screen_switched(kv::ScreenKind kind);
    void program_ending();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::array<Factory, 4> factories_;
    QPointer<Screen> current_;
    std::optional<ScreenKind> current_kind_;
    std::function<void()> end_program_handler_;
    bool switching_ = false;
    bool ended_ = false;  // until the next screen is shown, which only a test does
    // The window the navigator is in, whose close requests pass through close_requested().
    QPointer<QWidget> watched_window_;
};

}  // namespace kv
