// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QObject>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace kv {

// Whether the player sees `widget`: it is shown, and lies at least partly inside its window,
// not on a panel resting off to one side.
bool in_view(const QWidget* widget);

// The full-window panels of one holder (the main menu, the battle screen, the town, the shop)
// and their horizontal slides.
//
// Every panel is an unmanaged child of the holder, as big as the holder, and rests at
// x = -width (off to the left), 0 (shown) or +width (off to the right); only x ever moves.
// The main panel rests at 0, every further panel starts at -width. Opening a panel slides the
// main panel to +width and the panel to 0; closing slides the panel to -width and the main
// panel back to 0. A slide lasts timings::kMenuSwitchMs on the in-out "back" curve, which
// overshoots a little at both ends (with reduced motion the panels are at their rest at once),
// and a new slide of a panel takes over from a running one
// from wherever the panel stands. When the holder is resized, every panel takes the new size,
// and one resting off-screen moves to the new -width or +width; a running slide ends at the
// same rest in the new width.
//
// A panel resting off to a side is hidden, so nothing in it takes the focus, a key or a place
// in the accessibility tree; it is shown again as its slide starts, so input stays live
// during a slide. Opening a panel moves the focus into it, closing it gives the focus back to
// the control that opened it.

class SlidingPanels : public QObject {
    Q_OBJECT

  public:
    // The main panel is reparented to the holder and placed at 0.
    SlidingPanels(QWidget* holder, QWidget* main_panel);
    ~SlidingPanels() override;

    // A further panel: reparented to the holder, sized to it and placed at -width.
    void add_panel(QWidget* panel);

    QWidget* holder() const { return holder_; }
    QWidget* main_panel() const { return main_panel_; }
    // The main panel first, then the further panels in the order they were added.
    std::vector<QWidget*> panels() const;

    // Main panel to +width, `panel` to 0, both at once.
    void open(QWidget* panel);
    // `panel` to -width, main panel to 0, both at once.
    void close(QWidget* panel);
    // One panel from where it stands to `target_x`.
    void slide(QWidget* panel, int target_x);

    // The resize rule; runs by itself whenever the holder's size changes.
    void follow_resize();

    bool is_sliding(const QWidget* panel) const;
    bool any_sliding() const;
    // The running or last slide of a panel, or nullptr before its first slide.
    QVariantAnimation* slide_animation(const QWidget* panel) const;

    // Puts every running slide of this holder at its end at once (tests, and a holder that is
    // about to go away).
    void finish_slides();
    // The same for every holder alive.
    static void finish_all_slides();

  signals:
    // A slide has reached its target (not emitted for a slide that another took over).
    void slide_finished(QWidget* panel);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Entry {
        QPointer<QWidget> panel;
        QVariantAnimation* animation = nullptr;
        QPointer<QWidget> opener;  // had the focus on the main panel when this panel opened
    };

    Entry* entry(const QWidget* panel);
    const Entry* entry(const QWidget* panel) const;
    void place(QWidget* panel, int x);

    QPointer<QWidget> holder_;
    QPointer<QWidget> main_panel_;
    std::vector<Entry> entries_;  // main panel first
    int last_width_ = 0;
};

}  // namespace kv
