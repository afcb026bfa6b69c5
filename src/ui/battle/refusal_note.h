// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

class QTimer;

namespace kv {

class CardView;

// Why a card of the hand cannot be played, in a bubble over the card for a moment after the
// player pressed it: the player at the keyboard has no pointer to hover a tooltip with. It
// lies over the battle without taking its clicks, and goes once the battle moves on.
class RefusalNote : public QLabel {
    Q_OBJECT

  public:
    // `holder` is the widget it lies over (the battle container).
    explicit RefusalNote(QWidget* holder);

    // The card's name and its reason, above the card.
    void tell(const CardView& card);
    void dismiss();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QTimer* timer_ = nullptr;
};

}  // namespace kv
