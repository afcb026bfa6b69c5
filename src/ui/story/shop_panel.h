// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QString>
#include <QWidget>

#include "rules/story/shop.h"

class QFrame;
class QLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace kv {

class Card;
class CardGrid;
class CardLibrary;
class CardView;
class Character;
class CharacterPanel;
class Globals;
class SlidingPanels;

class SaleView;
class ShopDialog;

// The shop, a sliding panel of the town. One mage at a time buys cards into its deck or
// sideboard, buys stat upgrades and sells sideboard cards; every transaction goes through the
// shop rules onto the mage's story record entry at once, and the shop is rebuilt from the
// record after each. A confirmation dialog, above everything else in the shop, ends every
// choice with one of its own buttons, so at most one choice is ever pending.
//
// Inside, the shop holds two sliding panels of its own: its contents (ShopStuff) at 0 and its
// card library off to the left, opened from the shopper's view-deck button.
class ShopPanel : public QWidget {
    Q_OBJECT

  public:
    explicit ShopPanel(Globals& g, QWidget* parent = nullptr);
    ~ShopPanel() override;

    // Fills the shop for the town's mage: a fresh shopper panel of its own, built from the
    // mage's story record entry, the cards for sale and the upgrades.
    void setup_with_character(const Character& town_mage);
    // Empties the shopper area, both pages of cards for sale and the upgrade list.
    void cleanup_shop();

    // Leaves the shop; the town hooks its clicked signal (or back_pressed) and slides it out.
    QPushButton* back_button() const { return back_; }

    // The shopper: the shop's own mage and its panel, or nullptr while the shop is empty.
    Character* active_shopper() const { return shopper_.get(); }
    CharacterPanel* shopper_panel() const { return shopper_panel_; }

    // The pending choices; at most one is set, from its dialog's opening until it is ended.
    const CardDefinition* card_to_be_purchased() const { return card_to_be_purchased_; }
    const CardDefinition* card_to_be_sold() const { return card_to_be_sold_; }
    const QString& upgrade_to_be_purchased() const { return upgrade_to_be_purchased_; }

    // The views on show, in order: the two pages, the sale view and the upgrade buttons.
    std::vector<CardView*> add_mana_for_sale() const;
    std::vector<CardView*> attacks_for_sale() const;
    std::vector<CardView*> cards_to_sell() const;
    std::vector<QPushButton*> upgrade_buttons() const;
    // The item the dialog shows: a card view or a copy of an upgrade button.
    QWidget* dialog_item() const;

    // The shop's own operations, as its buttons and cards run them.
    void add_cards_for_sale();
    void on_upgrade_pressed(const QString& upgrade_name);
    void confirm_before_upgrade();
    void upgrade_purchased();
    void confirm_before_card_purchased(Card* card);
    void card_purchased(PurchaseDestination destination);
    void mage_is_selling_cards();
    void setup_magesellcards_grid();
    void confirm_before_card_sold(Card* card);
    void card_sold();
    // The refresh after every transaction: both pages rebuilt from the shopper's color points
    // and gold, and each upgrade enabled exactly when the gold covers it.
    void check_if_shopper_is_broke();
    void on_back_to_shop_pressed();
    void on_confirm_sale_pressed();
    void on_cancel_sale_pressed();
    void on_purchase_card_to_main_deck_pressed();
    void on_purchase_card_to_sideboard_pressed();
    void switch_to_cardlibrary();
    void on_card_library_back_pressed();

    // The shop's own card library, off to the left until the shopper's view-deck button
    // slides it in on the shopper's deck; its back button slides it out again. Made the first
    // time it is asked for.
    CardLibrary* card_library();
    SlidingPanels* sliding_panels() const { return panels_; }

  signals:
    void back_pressed();

  private:
    struct SaleCard {
        std::unique_ptr<Card> card;
        CardView* view = nullptr;
    };

    void build();
    // Type and spacing follow the shop's size.
    void scale_with_window(QLayout* outer);
    MageRecord* shopper_entry() const;
    void make_upgrade_buttons();
    CardView* offered_view(const CardDefinition& definition, CardGrid* grid);
    void hide_dialog();
    void show_browsing(bool shown);
    void after_transaction();

    Globals& g_;
    SlidingPanels* panels_ = nullptr;

    QWidget* shop_stuff_ = nullptr;
    QLabel* title_ = nullptr;
    QFrame* shopper_area_ = nullptr;
    QVBoxLayout* shopper_layout_ = nullptr;
    QLabel* upgrades_title_ = nullptr;
    QWidget* upgrades_ = nullptr;
    QVBoxLayout* upgrades_layout_ = nullptr;
    QPushButton* back_ = nullptr;
    QTabWidget* cards_for_sale_ = nullptr;
    CardGrid* add_mana_grid_ = nullptr;
    CardGrid* attack_grid_ = nullptr;
    SaleView* sale_view_ = nullptr;

    ShopDialog* confirm_dialog_ = nullptr;

    CardLibrary* library_ = nullptr;

    std::unique_ptr<Character> shopper_;
    CharacterPanel* shopper_panel_ = nullptr;
    // One card and view per catalogue card, made on first offer and reused by every rebuild;
    // the page's grid keeps the view, hidden while it is not offered.
    std::unordered_map<std::string, SaleCard> for_sale_;
    std::vector<QPushButton*> upgrade_buttons_;

    const CardDefinition* card_to_be_purchased_ = nullptr;
    const CardDefinition* card_to_be_sold_ = nullptr;
    QString upgrade_to_be_purchased_;

    double scale_ = 0.0;
    int card_width_ = 124;
};

}  // namespace kv
