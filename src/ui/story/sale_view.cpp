// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/sale_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "rules/core/card.h"
#include "ui/kit/card_grid.h"
#include "ui/kit/card_view.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"
#include "ui/kit/translations.h"

namespace kv {

SaleView::SaleView(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("MageSellCards"));
    style::set_role(this, "panel");
    title_ = new QLabel(tr("Sell Cards"), this);
    title_->setObjectName(QStringLiteral("SellTitle"));
    style::set_role(title_, "title");
    hint_ =
        new QLabel(tr("Cards in the sideboard sell for half their price. Pick one to sell."), this);
    hint_->setObjectName(QStringLiteral("SellHint"));
    hint_->setWordWrap(true);
    style::set_role(hint_, "muted");
    grid_ = new CardGrid;
    grid_->setObjectName(QStringLiteral("SaleGrid"));
    grid_->set_empty_text(tr("The sideboard is empty: there is nothing to sell."));
    scroll_ = scrolling_grid(grid_, this, GridBackground::SeeThrough);
    scroll_->setObjectName(QStringLiteral("SaleCards"));
    back_to_shop_ = style::make_button(QStringLiteral("BackToShop"), tr("Back to Shop"), this);
    auto* head = new QHBoxLayout;
    head->addWidget(title_, 1);
    head->addWidget(back_to_shop_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(head);
    column->addWidget(hint_);
    column->addWidget(scroll_, 1);
    hide();
}

SaleView::~SaleView() {
    clear_cards();
}

void SaleView::clear_cards() {
    // The views go before the cards they show.
    grid_->clear();
    cards_.clear();
}

void SaleView::show_cards(const std::vector<Card*>& sideboard) {
    clear_cards();
    for (const Card* owned : sideboard) {
        auto card = std::make_unique<Card>(owned->definition());
        card->show_sell_cost(translated_wording());
        card->disable_overlay_visibility(false);
        card->remove_cost_section_from_card();
        auto* view = new CardView(*card, grid_);
        connect(view, &CardView::card_played_signal, this, &SaleView::card_picked);
        grid_->append(view);
        view->show();
        cards_.push_back(std::move(card));
    }
}

void SaleView::scale_with(Scaler& scaler) {
    scaler.font(title_, 17, true);
    scaler.font(hint_, 11);
}

}  // namespace kv
