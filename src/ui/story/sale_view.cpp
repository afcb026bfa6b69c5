#include "ui/story/sale_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "rules/core/card.h"
#include "ui/kit/card_view.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"
#include "ui/story/shop_card_grid.h"

namespace kv {

SaleView::SaleView(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("MageSellCards"));
    style::set_role(this, "panel");
    title_ = new QLabel(QStringLiteral("Sell Cards"), this);
    title_->setObjectName(QStringLiteral("SellTitle"));
    style::set_role(title_, "title");
    hint_ = new QLabel(
        QStringLiteral("Cards in the sideboard sell for half their price. Pick one to sell."),
        this);
    hint_->setObjectName(QStringLiteral("SellHint"));
    hint_->setWordWrap(true);
    style::set_role(hint_, "muted");
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("SaleCards"));
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFrameShape(QFrame::NoFrame);
    grid_ = new detail::ShopCardGrid(
        QStringLiteral("The sideboard is empty: there is nothing to sell."), scroll_);
    grid_->setObjectName(QStringLiteral("SaleGrid"));
    scroll_->setWidget(grid_);
    scroll_->viewport()->setAutoFillBackground(false);
    grid_->setAutoFillBackground(false);
    back_to_shop_ =
        style::make_button(QStringLiteral("BackToShop"), QStringLiteral("Back to Shop"), this);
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
    const std::vector<CardView*> views = grid_->views();
    grid_->set_views({});
    for (CardView* view : views) {
        delete view;
    }
    cards_.clear();
}

void SaleView::show_cards(const std::vector<Card*>& sideboard) {
    clear_cards();
    std::vector<CardView*> views;
    for (const Card* owned : sideboard) {
        auto card = std::make_unique<Card>(owned->definition());
        card->show_sell_cost();
        card->disable_overlay_visibility(false);
        card->remove_cost_section_from_card();
        auto* view = new CardView(*card, grid_);
        connect(view, &CardView::card_played_signal, this, &SaleView::card_picked);
        views.push_back(view);
        cards_.push_back(std::move(card));
    }
    grid_->set_views(std::move(views));
}

void SaleView::scale_with(Scaler& scaler) {
    scaler.font(title_, 17, true);
    scaler.font(hint_, 11);
}

}  // namespace kv
