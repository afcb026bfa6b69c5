// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/shop_panel.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "rules/core/card.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"
#include "ui/kit/card_grid.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/scaler.h"
#include "ui/kit/sliding_panels.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/kit/translations.h"
#include "ui/library/card_library.h"
#include "ui/story/sale_view.h"
#include "ui/story/shop_dialog.h"
#include "ui/story/shop_stuff.h"

namespace kv {

namespace {

constexpr int kUpgradeMinHeight = 60;

using style::make_button;

}  // namespace

ShopPanel::ShopPanel(Globals& g, QWidget* parent) : QWidget(parent), g_(g) {
    setObjectName(QStringLiteral("Shop"));
    setAccessibleName(tr("Shop"));
    build();
}

ShopPanel::~ShopPanel() {
    // Views go before the models they show, which are members and die before the children.
    delete shopper_panel_;
    shopper_panel_ = nullptr;
    delete confirm_dialog_;
    confirm_dialog_ = nullptr;
    add_mana_grid_->clear();
    attack_grid_->clear();
}

void ShopPanel::build() {
    shop_stuff_ = new detail::ShopStuff(this);
    panels_ = new SlidingPanels(this, shop_stuff_);

    title_ = new QLabel(tr("Shop"), shop_stuff_);
    title_->setObjectName(QStringLiteral("ShopTitle"));
    style::set_role(title_, "title");

    shopper_area_ = new QFrame(shop_stuff_);
    shopper_area_->setObjectName(QStringLiteral("Shopper"));
    shopper_layout_ = new QVBoxLayout(shopper_area_);
    shopper_layout_->setContentsMargins(0, 0, 0, 0);

    upgrades_title_ = new QLabel(tr("Upgrades"), shop_stuff_);
    upgrades_title_->setObjectName(QStringLiteral("UpgradesTitle"));
    style::set_role(upgrades_title_, "title");
    upgrades_ = new QWidget(shop_stuff_);
    upgrades_->setObjectName(QStringLiteral("Upgrades"));
    upgrades_layout_ = new QVBoxLayout(upgrades_);
    upgrades_layout_->setContentsMargins(0, 0, 0, 0);

    back_ = make_button(QStringLiteral("Back"), tr("\u2039  Back to Town"), shop_stuff_);
    connect(back_, &QPushButton::clicked, this, &ShopPanel::back_pressed);

    // The two pages of cards for sale.
    cards_for_sale_ = new QTabWidget(shop_stuff_);
    cards_for_sale_->setObjectName(QStringLiteral("CardsForSale"));
    cards_for_sale_->setDocumentMode(false);
    auto make_page = [this](const QString& title, const QString& name) {
        auto* grid = new CardGrid;
        grid->setObjectName(name + QStringLiteral("Grid"));
        grid->set_empty_text(tr("Nothing on this page suits this mage yet."));
        QScrollArea* scroll = scrolling_grid(grid, cards_for_sale_, GridBackground::SeeThrough);
        scroll->setObjectName(name + QStringLiteral("Page"));
        cards_for_sale_->addTab(scroll, title);
        return grid;
    };
    add_mana_grid_ = make_page(tr("Add Mana"), QStringLiteral("AddMana"));
    attack_grid_ = make_page(tr("Basic Attacks"), QStringLiteral("BasicAttacks"));

    // The sale view, shown in place of the cards for sale while the shopper sells.
    sale_view_ = new SaleView(shop_stuff_);
    connect(sale_view_->back_to_shop_button(), &QPushButton::clicked, this,
            &ShopPanel::on_back_to_shop_pressed);
    connect(sale_view_, &SaleView::card_picked, this, &ShopPanel::confirm_before_card_sold);

    auto* left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("ShopLeftColumn"));
    left->addWidget(title_);
    left->addWidget(shopper_area_);
    left->addWidget(upgrades_title_);
    left->addWidget(upgrades_, 1);
    left->addStretch(0);
    left->addWidget(back_);

    auto* right = new QVBoxLayout;
    right->addWidget(cards_for_sale_, 1);
    right->addWidget(sale_view_, 1);

    auto* outer = new QHBoxLayout(shop_stuff_);
    outer->addLayout(left, 0);
    outer->addLayout(right, 1);

    // The confirmation dialog, over everything else in the shop.
    confirm_dialog_ = new ShopDialog(shop_stuff_);
    connect(confirm_dialog_->confirm_button(), &QPushButton::clicked, this,
            &ShopPanel::on_confirm_sale_pressed);
    connect(confirm_dialog_->to_main_deck_button(), &QPushButton::clicked, this,
            &ShopPanel::on_purchase_card_to_main_deck_pressed);
    connect(confirm_dialog_->to_sideboard_button(), &QPushButton::clicked, this,
            &ShopPanel::on_purchase_card_to_sideboard_pressed);
    connect(confirm_dialog_->cancel_button(), &QPushButton::clicked, this,
            &ShopPanel::on_cancel_sale_pressed);
    scale_with_window(outer);
}

CardLibrary* ShopPanel::card_library() {
    if (library_ == nullptr) {
        library_ = new CardLibrary(g_, this);
        library_->setObjectName(QStringLiteral("CardLibrary"));
        panels_->add_panel(library_);
        connect(library_, &CardLibrary::back_pressed, this,
                &ShopPanel::on_card_library_back_pressed);
        // A saved deck edit is in the record already; the shopper's panel shows its new piles.
        connect(library_, &CardLibrary::deck_saved, this, [this] {
            if (shopper_panel_ != nullptr) {
                shopper_panel_->refresh_ui(g_);
            }
        });
    }
    return library_;
}

void ShopPanel::scale_with_window(QLayout* outer) {
    auto* scaler = new Scaler(this);
    scaler->margins(outer, 20);
    scaler->spacing(outer, 20);
    scaler->spacing(upgrades_layout_, 8);
    scaler->also([this](double scale) {
        scale_ = scale;
        // The shopper panel needs about 360 pixels for its buttons and color points.
        const int column_width = std::max(360, static_cast<int>(std::lround(380 * scale)));
        for (QWidget* column :
             {static_cast<QWidget*>(shopper_area_), upgrades_, static_cast<QWidget*>(back_)}) {
            column->setFixedWidth(column_width);
        }
        for (QPushButton* button : upgrade_buttons_) {
            button->setFont(style::scaled_font(12.5, scale, true));
        }
        card_width_ = static_cast<int>(std::lround(124 * scale));
        for (CardGrid* grid : {add_mana_grid_, attack_grid_, sale_view_->grid()}) {
            grid->set_card_width(card_width_);
            grid->set_spacing(std::max(6, card_width_ / 10));
        }
    });
    scaler->font(title_, 22, true);
    scaler->font(upgrades_title_, 15, true);
    sale_view_->scale_with(*scaler);
    scaler->font(cards_for_sale_, 12, true);
    for (QPushButton* button : {back_, sale_view_->back_to_shop_button()}) {
        scaler->font(button, 12, true);
        scaler->min_height(button, 42);
    }
}

MageRecord* ShopPanel::shopper_entry() const {
    if (shopper_ == nullptr) {
        return nullptr;
    }
    return g_.story_mode_details.mage(shopper_->mage_color);
}

void ShopPanel::setup_with_character(const Character& town_mage) {
    cleanup_shop();
    const MageRecord* entry = g_.story_mode_details.mage(town_mage.mage_color);
    if (entry == nullptr) {
        return;
    }
    shopper_ = std::make_unique<Character>(*entry, g_.cards);
    shopper_panel_ = new CharacterPanel(*shopper_, shopper_area_);
    shopper_panel_->enable_shopper_mode(g_);
    connect(shopper_panel_, &CharacterPanel::edit_deck_pressed, this,
            &ShopPanel::switch_to_cardlibrary);
    connect(shopper_panel_, &CharacterPanel::sell_cards_pressed, this,
            &ShopPanel::mage_is_selling_cards);
    shopper_layout_->addWidget(shopper_panel_);
    shopper_panel_->show();

    add_cards_for_sale();
    make_upgrade_buttons();

    sale_view_->hide();
    upgrades_->show();
    upgrades_title_->show();
    cards_for_sale_->show();
    back_->show();
}

void ShopPanel::cleanup_shop() {
    // A question still open about the last shopper ends as if it had been declined.
    if (confirm_dialog_->isVisibleTo(this)) {
        on_cancel_sale_pressed();
    }
    if (library_ != nullptr) {
        library_->forget_character();
    }
    delete shopper_panel_;
    shopper_panel_ = nullptr;
    shopper_.reset();
    add_mana_grid_->show_only({});
    attack_grid_->show_only({});
    for (QPushButton* button : upgrade_buttons_) {
        delete button;
    }
    upgrade_buttons_.clear();
}

void ShopPanel::make_upgrade_buttons() {
    const MageRecord* entry = shopper_entry();
    for (const UpgradeOption& upgrade : shop_upgrade_options()) {
        const QString caption =
            QString::fromStdString(upgrade_button_text(upgrade, translated_wording()));
        auto* button = make_button(QStringLiteral("Upgrade"), caption, upgrades_);
        const QString name = QString::fromStdString(upgrade.upgrade_name);
        button->setProperty("upgrade_name", name);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumHeight(kUpgradeMinHeight);
        button->setStyleSheet(detail::upgrade_style(upgrade));
        button->setFont(style::scaled_font(12.5, scale_, true));
        button->setEnabled(entry != nullptr && can_afford(*entry, upgrade.upgrade_cost));
        connect(button, &QPushButton::clicked, this, [this, name] { on_upgrade_pressed(name); });
        upgrades_layout_->addWidget(button);
        button->show();
        upgrade_buttons_.push_back(button);
    }
}

CardView* ShopPanel::offered_view(const CardDefinition& definition, CardGrid* grid) {
    SaleCard& sale = for_sale_[definition.card_id];
    if (sale.card == nullptr) {
        sale.card = std::make_unique<Card>(definition);
        sale.card->show_shop_cost(translated_wording());
        sale.card->remove_cost_section_from_card();
        sale.view = new CardView(*sale.card, grid);
        connect(sale.view, &CardView::card_played_signal, this,
                &ShopPanel::confirm_before_card_purchased);
    }
    return sale.view;
}

void ShopPanel::add_cards_for_sale() {
    const MageRecord* entry = shopper_entry();
    if (entry == nullptr) {
        return;
    }
    const ShopPages pages = cards_for_sale(g_.cards, *entry);
    auto fill = [this](const std::vector<ShopOffer>& offers, CardGrid* grid) {
        std::vector<CardView*> views;
        views.reserve(offers.size());
        for (const ShopOffer& offer : offers) {
            CardView* view = offered_view(*offer.card, grid);
            Card& card = view->card();
            card.disabled = !offer.affordable;
            card.disable_overlay_visibility(false);
            view->sync();
            views.push_back(view);
        }
        // Views no longer offered leave the page.
        grid->show_only(views);
    };
    fill(pages.add_mana, add_mana_grid_);
    fill(pages.basic_attacks, attack_grid_);
}

void ShopPanel::check_if_shopper_is_broke() {
    add_cards_for_sale();
    const MageRecord* entry = shopper_entry();
    for (QPushButton* button : upgrade_buttons_) {
        const UpgradeOption* upgrade =
            find_upgrade(button->property("upgrade_name").toString().toStdString());
        button->setEnabled(entry != nullptr && upgrade != nullptr &&
                           can_afford(*entry, upgrade->upgrade_cost));
    }
}

void ShopPanel::show_browsing(bool shown) {
    cards_for_sale_->setVisible(shown);
    upgrades_->setVisible(shown);
    upgrades_title_->setVisible(shown);
}

void ShopPanel::hide_dialog() {
    confirm_dialog_->hide();
}

void ShopPanel::on_upgrade_pressed(const QString& upgrade_name) {
    upgrade_to_be_purchased_ = upgrade_name;
    confirm_before_upgrade();
}

void ShopPanel::confirm_before_upgrade() {
    const UpgradeOption* upgrade = find_upgrade(upgrade_to_be_purchased_.toStdString());
    if (upgrade == nullptr) {
        upgrade_to_be_purchased_.clear();
        return;
    }
    show_browsing(false);
    confirm_dialog_->ask_about_upgrade(*upgrade, upgrade_to_be_purchased_,
                                       confirm_upgrade_text(translated_wording()));
}

void ShopPanel::upgrade_purchased() {
    MageRecord* entry = shopper_entry();
    const UpgradeOption* upgrade = find_upgrade(upgrade_to_be_purchased_.toStdString());
    if (entry != nullptr && upgrade != nullptr) {
        buy_upgrade(*entry, *upgrade);
    }
    after_transaction();
    show_browsing(true);
    hide_dialog();
    upgrade_to_be_purchased_.clear();
}

void ShopPanel::confirm_before_card_purchased(Card* card) {
    if (card == nullptr) {
        return;
    }
    card_to_be_purchased_ = &card->definition();
    show_browsing(false);
    confirm_dialog_->ask_about_card(*card_to_be_purchased_, false,
                                    confirm_card_purchase_text(translated_wording()));
}

void ShopPanel::card_purchased(PurchaseDestination destination) {
    MageRecord* entry = shopper_entry();
    if (entry != nullptr && card_to_be_purchased_ != nullptr) {
        buy_card(*entry, *card_to_be_purchased_, destination);
    }
    after_transaction();
    show_browsing(true);
    hide_dialog();
    card_to_be_purchased_ = nullptr;
}

void ShopPanel::mage_is_selling_cards() {
    sale_view_->show();
    show_browsing(false);
    back_->hide();
    setup_magesellcards_grid();
}

void ShopPanel::setup_magesellcards_grid() {
    sale_view_->show_cards(shopper_ != nullptr ? shopper_->pile_sideboard : std::vector<Card*>());
}

void ShopPanel::confirm_before_card_sold(Card* card) {
    if (card == nullptr) {
        return;
    }
    card_to_be_sold_ = &card->definition();
    sale_view_->scroll()->hide();
    confirm_dialog_->ask_about_card(*card_to_be_sold_, true,
                                    confirm_card_sale_text(translated_wording()));
}

void ShopPanel::card_sold() {
    MageRecord* entry = shopper_entry();
    if (entry != nullptr && card_to_be_sold_ != nullptr) {
        sell_card(*entry, *card_to_be_sold_);
    }
    after_transaction();
    setup_magesellcards_grid();
    sale_view_->scroll()->show();
    hide_dialog();
    card_to_be_sold_ = nullptr;
}

void ShopPanel::after_transaction() {
    // The purchase or sale went into the record: the shopper's piles follow it.
    if (const MageRecord* entry = shopper_entry(); entry != nullptr && shopper_ != nullptr) {
        shopper_->follow_record(*entry, g_.cards);
    }
    if (shopper_panel_ != nullptr) {
        shopper_panel_->refresh_ui(g_);
    }
    check_if_shopper_is_broke();
}

void ShopPanel::on_back_to_shop_pressed() {
    sale_view_->hide();
    show_browsing(true);
    back_->show();
}

void ShopPanel::on_confirm_sale_pressed() {
    if (card_to_be_sold_ != nullptr) {
        card_sold();
    } else if (card_to_be_purchased_ != nullptr) {
        card_purchased(PurchaseDestination::sideboard);
    } else if (!upgrade_to_be_purchased_.isEmpty()) {
        upgrade_purchased();
    }
}

void ShopPanel::on_cancel_sale_pressed() {
    if (card_to_be_sold_ != nullptr) {
        sale_view_->scroll()->show();
        card_to_be_sold_ = nullptr;
    } else if (card_to_be_purchased_ != nullptr) {
        show_browsing(true);
        card_to_be_purchased_ = nullptr;
    } else if (!upgrade_to_be_purchased_.isEmpty()) {
        show_browsing(true);
        upgrade_to_be_purchased_.clear();
    }
    hide_dialog();
}

void ShopPanel::on_purchase_card_to_main_deck_pressed() {
    card_purchased(PurchaseDestination::deck);
}

void ShopPanel::on_purchase_card_to_sideboard_pressed() {
    card_purchased(PurchaseDestination::sideboard);
}

void ShopPanel::switch_to_cardlibrary() {
    if (shopper_ == nullptr) {
        return;
    }
    CardLibrary* library = card_library();
    library->setup_grid_with_character(*shopper_, QStringLiteral("deck"));
    panels_->open(library);
}

void ShopPanel::on_card_library_back_pressed() {
    if (library_ != nullptr) {
        panels_->close(library_);
    }
}

std::vector<CardView*> ShopPanel::add_mana_for_sale() const {
    return add_mana_grid_->shown_cards();
}

std::vector<CardView*> ShopPanel::attacks_for_sale() const {
    return attack_grid_->shown_cards();
}

std::vector<CardView*> ShopPanel::cards_to_sell() const {
    return sale_view_->grid()->cards();
}

std::vector<QPushButton*> ShopPanel::upgrade_buttons() const {
    return upgrade_buttons_;
}

QWidget* ShopPanel::dialog_item() const {
    return confirm_dialog_->item();
}

}  // namespace kv
