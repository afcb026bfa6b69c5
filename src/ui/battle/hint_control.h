// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "rules/battle/advisor.h"

class QEvent;
class QPushButton;

namespace kv {

class BattleEngine;
class SlicedRun;

// The ring and the badge laid over the control a hint suggests: painted only, clicks pass
// through it to the control beneath.
class HintMarker : public QWidget {
    Q_OBJECT

  public:
    explicit HintMarker(QWidget* parent);

    // Lays the marker over `target`, in the target's parent, and follows it from then on.
    void mark(QWidget* target, const QString& badge);
    void clear();
    QWidget* target() const { return target_; }
    const QString& badge() const { return badge_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void follow();

    QPointer<QWidget> target_;
    QString badge_;
};

// The battle's hint: on request, a search over the active mage's turn on a copy of the
// battle, run a slice at a time so the window keeps painting. Its answer lights the control
// of the suggested next action with the chance to win, and the Hint button's tooltip names
// the whole turn it suggests. It never changes the battle; any change of the battle puts the
// hint out and drops a search under way, so no answer for an old position is ever shown.
class HintControl : public QObject {
    Q_OBJECT

  public:
    // The control an action is pressed through (a hand card, a bonus button, End Turn), or
    // null when the battle shows none for it.
    using ControlOf = std::function<QWidget*(const MageAction&)>;

    // `button` is the Hint button, made by the screen and placed in its layout.
    HintControl(const BattleEngine& engine, QPushButton* button, ControlOf control_of);
    ~HintControl() override;

    // The Hint button's or the hint key's press: starts a search on the battle as it stands,
    // unless one is running or its answer is shown already.
    void request();
    // After any change of the battle: the hint goes out, a search stops, the button follows
    // whose turn it is.
    void battle_changed();
    // A fresh press of the hint key: the first press, not the repeats of a key held down.
    static bool is_hint_key(const QEvent* event);

    bool searching() const;
    // The control lit, or null while no hint is shown.
    QWidget* lit() const;
    // The turn suggested, first action first; empty while no hint is shown.
    const std::vector<MageAction>& suggestion() const { return suggestion_; }
    HintMarker* marker() const { return marker_; }

  private:
    bool can_hint() const;
    void show_progress();
    void show_answer();
    void reset_button();

    const BattleEngine& engine_;
    QPushButton* button_;
    ControlOf control_of_;
    SlicedRun* run_ = nullptr;
    std::unique_ptr<TurnSearch> search_;
    std::vector<MageAction> suggestion_;
    QPointer<HintMarker> marker_;
};

}  // namespace kv
