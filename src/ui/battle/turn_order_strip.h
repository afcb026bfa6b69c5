// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QString>
#include <QWidget>

namespace kv {

class Globals;

// The battle's turn order in a row: "Turn order", then every combatant by speed, fastest
// first, with its speed; the one whose turn it is stands out in gold, the fallen are crossed
// out in their places. It shows what the player can see already, and none of anyone's cards.
class TurnOrderStrip : public QWidget {
    Q_OBJECT

  public:
    struct Shown {
        QString name;
        int speed = 0;
        bool acting = false;
        bool fallen = false;
    };

    explicit TurnOrderStrip(QWidget* parent = nullptr);

    // Brings the row up to the battle as it stands.
    void show_order(const Globals& g);
    const std::vector<Shown>& shown() const { return shown_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    std::vector<Shown> shown_;
    QString caption_;
};

}  // namespace kv
