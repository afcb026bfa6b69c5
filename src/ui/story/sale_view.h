// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <vector>

#include <QFrame>

class QLabel;
class QPushButton;
class QScrollArea;

namespace kv {

class Card;
class CardGrid;
class Scaler;

// The shop's sale view, shown in place of the cards for sale while the shopper sells: a
// title, a hint about the price, the sideboard's cards in a scrolling grid, and a button back
// to the shop. Each card on sale is a copy of a sideboard card showing its sell price; a click
// on one raises card_picked. The shop hooks the signal and the button.
class SaleView : public QFrame {
    Q_OBJECT

  public:
    explicit SaleView(QWidget* parent);
    ~SaleView() override;

    // Puts a copy of each of `sideboard`'s cards on sale, in its order, in place of the last.
    void show_cards(const std::vector<Card*>& sideboard);

    QScrollArea* scroll() const { return scroll_; }
    CardGrid* grid() const { return grid_; }
    QPushButton* back_to_shop_button() const { return back_to_shop_; }

    // Registers the view's type with the shop's scaler (the back button is the shop's to size,
    // alongside its own back button).
    void scale_with(Scaler& scaler);

  signals:
    void card_picked(kv::Card* card);

  private:
    void clear_cards();

    QLabel* title_ = nullptr;
    QLabel* hint_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    CardGrid* grid_ = nullptr;
    QPushButton* back_to_shop_ = nullptr;
    std::vector<std::unique_ptr<Card>> cards_;
};

}  // namespace kv
