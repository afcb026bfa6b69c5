// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QFrame>

class QAbstractButton;
class QLabel;
class QScrollArea;

namespace kv {

class Globals;
class LadderButton;
class Scaler;

// The town's enemy ladder (`EnemyLadder`): a scrolling column of the foes beaten, the next
// foe and the one locked after it, one button each. Only the foes beaten and the next can be
// pressed. It reads the story record and never changes it.
class EnemyLadder : public QFrame {
    Q_OBJECT

  public:
    // Its type and spacing follow the window through `scaler`.
    EnemyLadder(const Globals& g, QWidget* parent, Scaler& scaler);

    // In ladder order.
    const std::vector<LadderButton*>& buttons() const { return buttons_; }

    // Scrolls the foe to beat next into view.
    void show_next();

  signals:
    void enemy_pressed(QAbstractButton* button);

  private:
    QLabel* title_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* list_ = nullptr;
    std::vector<LadderButton*> buttons_;
};

}  // namespace kv
