// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

#include <QString>

#include "rules/story/ladder.h"
#include "ui/kit/hover_button.h"

namespace kv {

// Where an enemy stands on the ladder as seen from the town.
using LadderStanding = RungStanding;

// One rung of the enemy ladder: the enemy's picture filling the left of the button, its name,
// where it stands and its description. Expands in both directions and is at least 75 high.
class LadderButton : public HoverButton {
    Q_OBJECT

  public:
    // `enemy` is the enemy's catalogue name, the button's object name; `name` is the name the
    // player reads. `picture` is a file under the images folder.
    LadderButton(const QString& enemy, const QString& name, const QString& picture,
                 const QString& description, int ladder_index, LadderStanding standing,
                 QWidget* parent = nullptr);

    const QString& picture() const { return picture_; }
    LadderStanding standing() const { return standing_; }
    int ladder_index() const { return ladder_index_; }
    void set_scale(double scale);
    // The chance to win against this enemy ("Chance to win: 62 %"), written after where it
    // stands; empty for none.
    void set_odds_text(const QString& text);
    const QString& odds_text() const { return odds_text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString picture_;
    QString description_;
    QString odds_text_;
    int ladder_index_;
    LadderStanding standing_;
    double scale_ = 1.0;
};

}  // namespace kv
