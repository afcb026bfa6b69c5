// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string_view>

#include <QString>

#include "ui/kit/popup_card.h"

class QPushButton;
class QVBoxLayout;

namespace kv {

class Card;
struct CardDefinition;
struct UpgradeOption;

namespace detail {

// The face of a tinted upgrade button; an untinted one keeps the game's own button look.
QString upgrade_style(const UpgradeOption& upgrade);

}  // namespace detail

// The shop's question (`ConfirmDialog`), over everything else in the shop: the item in
// question (a card, or a copy of an upgrade button), what choosing it does, and either Yes or
// the two places a bought card can go, then Cancel. The shop wires the answers.
class ShopDialog : public PopupCard {
  public:
    explicit ShopDialog(QWidget* holder);
    ~ShopDialog() override;

    QPushButton* confirm_button() const { return confirm_; }
    QPushButton* to_main_deck_button() const { return to_main_deck_; }
    QPushButton* to_sideboard_button() const { return to_sideboard_; }
    QPushButton* cancel_button() const { return cancel_; }
    // The item on show: a card view or a copy of an upgrade button.
    QWidget* item() const { return item_; }

    // Asks about a card to buy (with its shop price and the two places it can go) or to sell
    // (with its sale price and Yes).
    void ask_about_card(const CardDefinition& definition, bool selling,
                        std::string_view question_text);
    // Asks about the upgrade `name`, with Yes.
    void ask_about_upgrade(const UpgradeOption& upgrade, const QString& name,
                           std::string_view question_text);

  private:
    void set_item(QWidget* item);
    void ask(std::string_view question_text, bool purchase_options);

    QWidget* item_area_ = nullptr;
    QVBoxLayout* item_layout_ = nullptr;
    QWidget* upgrade_and_sale_options_ = nullptr;
    QWidget* purchase_options_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* to_main_deck_ = nullptr;
    QPushButton* to_sideboard_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QWidget* item_ = nullptr;
    std::unique_ptr<Card> card_;
};

}  // namespace kv
