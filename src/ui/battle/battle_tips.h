// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QLabel>
#include <QObject>

#include "ui/kit/application.h"

namespace kv {

// The tips of a first battle, one at a time, each pointing at what it explains: the pool,
// a card's costs, the action points, End Turn, and the mana left in the pool that feeds the
// enemy. A tip goes at the next click or key anywhere, which still does what it does: no tip
// takes input from the battle. A tip dismissed never comes back (the preferences keep it),
// and none shows while the player has switched the tips off.
class BattleTips : public QObject, private Application::InputListener {
    Q_OBJECT

  public:
    enum Tip { pool, costs, action_points, end_turn, leftover_mana, tip_count };

    // `holder`: the widget the bubble lies over (the battle container). `target_of` gives the
    // widget a tip points at, or null while there is none to point at.
    BattleTips(QWidget* holder, std::function<QWidget*(Tip)> target_of);
    ~BattleTips() override;

    // The battle moved on: shows the next tip due, if the player's turn is on show.
    void battle_changed(bool players_turn);
    // The tip on show, or tip_count.
    Tip shown() const { return shown_; }
    QLabel* bubble() const { return bubble_; }
    static QString text_of(Tip tip);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Application::InputListener: sees every input event before anything acts on it.
    bool input_event(QWidget* receiver, QEvent* event) override;
    void dismiss();
    void place(QWidget* target);

    QWidget* holder_;
    std::function<QWidget*(Tip)> target_of_;
    QLabel* bubble_ = nullptr;
    Tip shown_ = tip_count;
    bool players_turn_ = false;
};

}  // namespace kv
