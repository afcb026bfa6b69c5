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
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/sliding_panels.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/library/card_library.h"

namespace kv {

namespace {

constexpr int kUpgradeMinHeight = 60;
constexpr qreal kCardAspect = 196.0 / 140.0;

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString css(theme::Rgb c) {
    return QString::fromLatin1(theme::hex(c).data());
}

int scaled(double value, double scale) {
    return static_cast<int>(std::lround(value * scale));
}

using style::make_button;

// The face of a tinted upgrade button; an untinted one keeps the game's own button look.
QString upgrade_style(const UpgradeOption& upgrade) {
    const std::optional<std::string_view> tint_name = upgrade_button_tint(upgrade);
    if (!tint_name) {
        return QString();
    }
    const theme::Tint tint = theme::card_tint(*tint_name);
    const QColor face = style::color(tint.face);
    return QStringLiteral(
               "QPushButton { background-color: %1; color: %2; border: 2px solid %3;"
               " border-radius: 10px; padding: 8px 20px; }"
               "QPushButton:hover { background-color: %4; border-color: %5; }"
               "QPushButton:pressed { background-color: %3; }"
               "QPushButton:disabled { background-color: %6; color: %7; border-color: %8; }")
        .arg(face.name(), css(tint.text), face.darker(150).name(), face.lighter(112).name(),
             css(theme::ink), css(theme::disabled), style::color(theme::text).darker(115).name(),
             css(theme::panel_border));
}

}  // namespace

namespace detail {

// Cards in rows as wide as the grid allows, placed by hand: a rebuild only moves the views it
// is given and lays out nothing else. Inside a scroll area it asks for the height its rows
// need.
class ShopCardGrid : public QWidget {
  public:
    ShopCardGrid(QString empty_text, QWidget* parent)
        : QWidget(parent), empty_text_(std::move(empty_text)) {
        setObjectName(QStringLiteral("ShopCardGrid"));
    }

    const std::vector<CardView*>& views() const { return views_; }

    void set_views(std::vector<CardView*> views) {
        views_ = std::move(views);
        for (CardView* view : views_) {
            view->setParent(this);
            view->show();
        }
        relayout();
        update();
    }

    void set_card_width(int width) {
        if (width != card_width_) {
            card_width_ = width;
            relayout();
        }
    }

    QSize sizeHint() const override { return QSize(card_width_ * 5, card_height() * 2); }
    QSize minimumSizeHint() const override { return QSize(card_width_ + 2 * gap(), 0); }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (event->oldSize().width() != event->size().width()) {
            relayout();
        }
    }

    void paintEvent(QPaintEvent*) override {
        if (!views_.empty() || empty_text_.isEmpty()) {
            return;
        }
        QPainter p(this);
        p.setPen(style::color(theme::text_muted));
        p.drawText(rect().adjusted(gap(), gap() * 3, -gap(), 0), Qt::AlignHCenter | Qt::AlignTop,
                   empty_text_);
    }

  private:
    int gap() const { return std::max(6, card_width_ / 10); }
    int card_height() const { return static_cast<int>(std::lround(card_width_ * kCardAspect)); }

    void relayout() {
        const int spacing = gap();
        const int column_width = card_width_ + spacing;
        const int columns = std::max(1, (width() - spacing) / column_width);
        // The row is centred: what is left over goes to both sides.
        const int used = columns * column_width - spacing;
        const int left = std::max(0, (width() - used) / 2);
        const int row_height = card_height() + spacing;
        for (std::size_t i = 0; i < views_.size(); ++i) {
            const int column = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            views_[i]->setGeometry(left + column * column_width, spacing + row * row_height,
                                   card_width_, card_height());
        }
        const int rows = (static_cast<int>(views_.size()) + columns - 1) / columns;
        setMinimumHeight(spacing + rows * row_height);
    }

    QString empty_text_;
    std::vector<CardView*> views_;
    int card_width_ = 124;
};

// The dialog's backdrop: it lies over the whole shop, dims it and keeps its clicks from the
// controls beneath, so every dialog ends by one of its own buttons.
class ShopDialogVeil : public QWidget {
  public:
    explicit ShopDialogVeil(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("ConfirmDialog"));
        setAttribute(Qt::WA_NoMousePropagation);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QColor shade = style::color(theme::ink);
        shade.setAlpha(170);
        p.fillRect(rect(), shade);
    }
};

// The shop's contents, painted on the game's table.
class ShopStuff : public QWidget {
  public:
    explicit ShopStuff(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("ShopStuff"));
        // The backdrop covers every pixel: the town beneath need not be painted first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        style::paint_backdrop(p, rect(), QPointF(0.6, 0.35));
    }
};

}  // namespace detail

Shop::Shop(Globals& g, QWidget* parent) : QWidget(parent), g_(g) {
    setObjectName(QStringLiteral("Shop"));
    setAccessibleName(QStringLiteral("Shop"));
    build();
    apply_scale(style::ui_scale(width(), height()));
}

Shop::~Shop() {
    // Views go before the models they show, which are members and die before the children.
    delete shopper_panel_;
    shopper_panel_ = nullptr;
    delete dialog_item_;
    dialog_item_ = nullptr;
    for (SaleCard& sale : to_sell_) {
        delete sale.view;
    }
    for (auto& [id, sale] : for_sale_) {
        delete sale.view;
    }
}

void Shop::build() {
    shop_stuff_ = new detail::ShopStuff(this);
    panels_ = new SlidingPanels(this, shop_stuff_);

    title_ = new QLabel(QStringLiteral("Shop"), shop_stuff_);
    title_->setObjectName(QStringLiteral("ShopTitle"));
    style::set_role(title_, "title");

    shopper_area_ = new QFrame(shop_stuff_);
    shopper_area_->setObjectName(QStringLiteral("Shopper"));
    shopper_layout_ = new QVBoxLayout(shopper_area_);
    shopper_layout_->setContentsMargins(0, 0, 0, 0);

    upgrades_title_ = new QLabel(QStringLiteral("Upgrades"), shop_stuff_);
    upgrades_title_->setObjectName(QStringLiteral("UpgradesTitle"));
    style::set_role(upgrades_title_, "title");
    upgrades_ = new QWidget(shop_stuff_);
    upgrades_->setObjectName(QStringLiteral("Upgrades"));
    upgrades_layout_ = new QVBoxLayout(upgrades_);
    upgrades_layout_->setContentsMargins(0, 0, 0, 0);

    back_ =
        make_button(QStringLiteral("Back"), QStringLiteral("\u2039  Back to Town"), shop_stuff_);
    connect(back_, &QPushButton::clicked, this, &Shop::back_pressed);

    // The two pages of cards for sale.
    cards_for_sale_ = new QTabWidget(shop_stuff_);
    cards_for_sale_->setObjectName(QStringLiteral("CardsForSale"));
    cards_for_sale_->setDocumentMode(false);
    auto make_page = [this](const QString& title, const QString& name) {
        auto* scroll = new QScrollArea(cards_for_sale_);
        scroll->setObjectName(name + QStringLiteral("Page"));
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* grid = new detail::ShopCardGrid(
            QStringLiteral("Nothing on this page suits this mage yet."), scroll);
        grid->setObjectName(name + QStringLiteral("Grid"));
        scroll->setWidget(grid);
        scroll->viewport()->setAutoFillBackground(false);
        grid->setAutoFillBackground(false);
        cards_for_sale_->addTab(scroll, title);
        return grid;
    };
    add_mana_grid_ = make_page(QStringLiteral("Add Mana"), QStringLiteral("AddMana"));
    attack_grid_ = make_page(QStringLiteral("Basic Attacks"), QStringLiteral("BasicAttacks"));

    // The sale view, shown in place of the cards for sale while the shopper sells.
    mage_sell_cards_ = new QFrame(shop_stuff_);
    mage_sell_cards_->setObjectName(QStringLiteral("MageSellCards"));
    style::set_role(mage_sell_cards_, "panel");
    sell_title_ = new QLabel(QStringLiteral("Sell Cards"), mage_sell_cards_);
    sell_title_->setObjectName(QStringLiteral("SellTitle"));
    style::set_role(sell_title_, "title");
    sell_hint_ = new QLabel(
        QStringLiteral("Cards in the sideboard sell for half their price. Pick one to sell."),
        mage_sell_cards_);
    sell_hint_->setObjectName(QStringLiteral("SellHint"));
    sell_hint_->setWordWrap(true);
    style::set_role(sell_hint_, "muted");
    sale_scroll_ = new QScrollArea(mage_sell_cards_);
    sale_scroll_->setObjectName(QStringLiteral("SaleCards"));
    sale_scroll_->setWidgetResizable(true);
    sale_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sale_scroll_->setFrameShape(QFrame::NoFrame);
    sale_grid_ = new detail::ShopCardGrid(
        QStringLiteral("The sideboard is empty: there is nothing to sell."), sale_scroll_);
    sale_grid_->setObjectName(QStringLiteral("SaleGrid"));
    sale_scroll_->setWidget(sale_grid_);
    sale_scroll_->viewport()->setAutoFillBackground(false);
    sale_grid_->setAutoFillBackground(false);
    back_to_shop_ =
        make_button(QStringLiteral("BackToShop"), QStringLiteral("Back to Shop"), mage_sell_cards_);
    connect(back_to_shop_, &QPushButton::clicked, this, &Shop::on_back_to_shop_pressed);
    auto* sell_head = new QHBoxLayout;
    sell_head->addWidget(sell_title_, 1);
    sell_head->addWidget(back_to_shop_);
    auto* sell_column = new QVBoxLayout(mage_sell_cards_);
    sell_column->addLayout(sell_head);
    sell_column->addWidget(sell_hint_);
    sell_column->addWidget(sale_scroll_, 1);
    mage_sell_cards_->hide();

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
    right->addWidget(mage_sell_cards_, 1);

    auto* outer = new QHBoxLayout(shop_stuff_);
    outer->addLayout(left, 0);
    outer->addLayout(right, 1);

    // The confirmation dialog, over everything else in the shop.
    confirm_dialog_ = new detail::ShopDialogVeil(shop_stuff_);
    dialog_card_ = new QFrame(confirm_dialog_);
    dialog_card_->setObjectName(QStringLiteral("ConfirmCard"));
    style::set_role(dialog_card_, "popup");
    item_area_ = new QWidget(dialog_card_);
    item_area_->setObjectName(QStringLiteral("ItemDisplay"));
    item_layout_ = new QVBoxLayout(item_area_);
    item_layout_->setContentsMargins(0, 0, 0, 0);
    item_layout_->setAlignment(Qt::AlignCenter);
    dialog_text_ = new QLabel(dialog_card_);
    dialog_text_->setObjectName(QStringLiteral("ConfirmText"));
    dialog_text_->setTextFormat(Qt::PlainText);
    dialog_text_->setWordWrap(true);
    dialog_text_->setAlignment(Qt::AlignCenter);

    upgrade_and_sale_options_ = new QWidget(dialog_card_);
    upgrade_and_sale_options_->setObjectName(QStringLiteral("UpgradeAndSaleOptions"));
    auto* yes_row = new QHBoxLayout(upgrade_and_sale_options_);
    yes_row->setContentsMargins(0, 0, 0, 0);
    confirm_sale_ = make_button(QStringLiteral("ConfirmSale"), QStringLiteral("Yes"),
                                upgrade_and_sale_options_);
    style::set_role(confirm_sale_, "primary");
    yes_row->addWidget(confirm_sale_);

    purchase_options_ = new QWidget(dialog_card_);
    purchase_options_->setObjectName(QStringLiteral("PurchaseOptions"));
    auto* purchase_row = new QHBoxLayout(purchase_options_);
    purchase_row->setContentsMargins(0, 0, 0, 0);
    to_main_deck_ = make_button(QStringLiteral("PurchaseCardToMainDeck"),
                                QStringLiteral("To Main Deck"), purchase_options_);
    style::set_role(to_main_deck_, "primary");
    to_sideboard_ = make_button(QStringLiteral("PurchaseCardToSideboard"),
                                QStringLiteral("To Sideboard"), purchase_options_);
    style::set_role(to_sideboard_, "primary");
    purchase_row->addWidget(to_main_deck_);
    purchase_row->addWidget(to_sideboard_);

    cancel_sale_ =
        make_button(QStringLiteral("CancelSale"), QStringLiteral("Cancel"), dialog_card_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(upgrade_and_sale_options_);
    buttons->addWidget(purchase_options_);
    buttons->addWidget(cancel_sale_);
    buttons->addStretch(1);
    auto* dialog_column = new QVBoxLayout(dialog_card_);
    dialog_column->addWidget(item_area_, 0, Qt::AlignHCenter);
    dialog_column->addWidget(dialog_text_);
    dialog_column->addLayout(buttons);

    connect(confirm_sale_, &QPushButton::clicked, this, &Shop::on_confirm_sale_pressed);
    connect(to_main_deck_, &QPushButton::clicked, this,
            &Shop::on_purchase_card_to_main_deck_pressed);
    connect(to_sideboard_, &QPushButton::clicked, this,
            &Shop::on_purchase_card_to_sideboard_pressed);
    connect(cancel_sale_, &QPushButton::clicked, this, &Shop::on_cancel_sale_pressed);
    confirm_dialog_->hide();
}

CardLibrary* Shop::card_library() {
    if (library_ == nullptr) {
        library_ = new CardLibrary(g_, this);
        library_->setObjectName(QStringLiteral("CardLibrary"));
        panels_->add_panel(library_);
        connect(library_, &CardLibrary::back_pressed, this, &Shop::on_card_library_back_pressed);
        // A saved deck edit is in the record already; the shopper's panel shows its new piles.
        connect(library_, &CardLibrary::deck_saved, this, [this] {
            if (shopper_panel_ != nullptr) {
                shopper_panel_->refresh_ui(g_);
            }
        });
    }
    return library_;
}

void Shop::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The style sheet's polish on showing resets the fonts set before it: set them again.
    apply_scale(style::ui_scale(width(), height()));
}

void Shop::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The sliding panels follow the shop's size by themselves; the dialog covers the contents.
    const double scale = style::ui_scale(width(), height());
    if (std::abs(scale - scale_) > 0.01) {
        apply_scale(scale);
    }
    place_dialog();
}

void Shop::place_dialog() {
    confirm_dialog_->setGeometry(QRect(QPoint(0, 0), size()));
    // As tall as its contents need at its width, centred on the shop.
    const int card_w = std::min(width() - 40, scaled(600, scale_));
    QLayout* layout = dialog_card_->layout();
    layout->activate();
    const int wanted = layout->hasHeightForWidth() ? layout->totalHeightForWidth(card_w)
                                                   : layout->totalSizeHint().height();
    const int card_h = std::min(height() - 40, wanted);
    dialog_card_->setGeometry((width() - card_w) / 2, (height() - card_h) / 2, card_w, card_h);
}

void Shop::apply_scale(double scale) {
    scale_ = scale;
    const int pad = scaled(20, scale);
    shop_stuff_->layout()->setContentsMargins(pad, pad, pad, pad);
    shop_stuff_->layout()->setSpacing(pad);
    // The shopper panel needs about 360 pixels for its buttons and color points.
    const int column_width = std::max(360, scaled(380, scale));
    shopper_area_->setFixedWidth(column_width);
    upgrades_->setFixedWidth(column_width);
    back_->setFixedWidth(column_width);
    upgrades_layout_->setSpacing(scaled(8, scale));

    title_->setFont(style::scaled_font(22, scale, true));
    upgrades_title_->setFont(style::scaled_font(15, scale, true));
    sell_title_->setFont(style::scaled_font(17, scale, true));
    sell_hint_->setFont(style::scaled_font(11, scale));
    cards_for_sale_->setFont(style::scaled_font(12, scale, true));
    dialog_text_->setFont(style::scaled_font(13, scale));
    dialog_card_->layout()->setContentsMargins(pad * 3 / 2, pad * 3 / 2, pad * 3 / 2, pad * 3 / 2);
    dialog_card_->layout()->setSpacing(pad);
    for (QPushButton* button :
         {back_, back_to_shop_, confirm_sale_, to_main_deck_, to_sideboard_, cancel_sale_}) {
        button->setFont(style::scaled_font(12, scale, true));
        button->setMinimumHeight(scaled(42, scale));
    }
    for (QPushButton* button : upgrade_buttons_) {
        button->setFont(style::scaled_font(12.5, scale, true));
    }
    card_width_ = scaled(124, scale);
    for (detail::ShopCardGrid* grid : {add_mana_grid_, attack_grid_, sale_grid_}) {
        grid->set_card_width(card_width_);
    }
    const int item_w = scaled(170, scale);
    item_area_->setMinimumSize(item_w, static_cast<int>(std::lround(item_w * kCardAspect)));
    if (auto* view = qobject_cast<CardView*>(dialog_item_)) {
        view->setFixedSize(item_w, static_cast<int>(std::lround(item_w * kCardAspect)));
    } else if (dialog_item_ != nullptr) {
        dialog_item_->setFont(style::scaled_font(12.5, scale, true));
        dialog_item_->setFixedWidth(scaled(320, scale));
    }
}

Record* Shop::shopper_entry() const {
    if (shopper_ == nullptr) {
        return nullptr;
    }
    return mage_entry(g_.story_mode_details, shopper_->mage_color);
}

void Shop::setup_with_character(const Character& town_mage) {
    cleanup_shop();
    const Record* entry = mage_entry(g_.story_mode_details, town_mage.mage_color);
    if (entry == nullptr) {
        return;
    }
    shopper_ = std::make_unique<Character>(CharacterType::mage, *entry, g_.cards, g_.rng);
    shopper_panel_ = new CharacterPanel(*shopper_, shopper_area_);
    shopper_panel_->enable_shopper_mode(g_);
    connect(shopper_panel_, &CharacterPanel::edit_deck_pressed, this, &Shop::switch_to_cardlibrary);
    connect(shopper_panel_, &CharacterPanel::sell_cards_pressed, this,
            &Shop::mage_is_selling_cards);
    shopper_layout_->addWidget(shopper_panel_);
    shopper_panel_->show();

    add_cards_for_sale();
    make_upgrade_buttons();

    mage_sell_cards_->hide();
    upgrades_->show();
    upgrades_title_->show();
    cards_for_sale_->show();
    back_->show();
}

void Shop::cleanup_shop() {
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
    for (auto& [id, sale] : for_sale_) {
        sale.view->hide();
    }
    add_mana_grid_->set_views({});
    attack_grid_->set_views({});
    for (QPushButton* button : upgrade_buttons_) {
        delete button;
    }
    upgrade_buttons_.clear();
}

void Shop::make_upgrade_buttons() {
    const Record* entry = shopper_entry();
    for (const UpgradeOption& upgrade : shop_upgrade_options()) {
        const QString caption = QString::fromStdString(upgrade_button_text(upgrade));
        auto* button = make_button(QStringLiteral("Upgrade"), caption, upgrades_);
        const QString name = QString::fromStdString(upgrade.upgrade_name);
        button->setProperty("upgrade_name", name);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumHeight(kUpgradeMinHeight);
        button->setStyleSheet(upgrade_style(upgrade));
        button->setFont(style::scaled_font(12.5, scale_, true));
        button->setEnabled(entry != nullptr && can_afford(*entry, upgrade.upgrade_cost));
        connect(button, &QPushButton::clicked, this, [this, name] { on_upgrade_pressed(name); });
        upgrades_layout_->addWidget(button);
        button->show();
        upgrade_buttons_.push_back(button);
    }
}

CardView* Shop::offered_view(const CardDefinition& definition, detail::ShopCardGrid* grid) {
    SaleCard& sale = for_sale_[definition.card_id];
    if (sale.card == nullptr) {
        sale.card = std::make_unique<Card>(definition);
        sale.card->show_shop_cost();
        sale.card->remove_cost_section_from_card();
        sale.view = new CardView(*sale.card, grid);
        connect(sale.view, &CardView::card_played_signal, this,
                &Shop::confirm_before_card_purchased);
    }
    return sale.view;
}

void Shop::add_cards_for_sale() {
    const Record* entry = shopper_entry();
    if (entry == nullptr) {
        return;
    }
    const ShopPages pages = cards_for_sale(g_.cards, *entry);
    auto fill = [this](const std::vector<ShopOffer>& offers, detail::ShopCardGrid* grid) {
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
        for (CardView* old : grid->views()) {
            if (std::find(views.begin(), views.end(), old) == views.end()) {
                old->hide();
            }
        }
        grid->set_views(std::move(views));
    };
    fill(pages.add_mana, add_mana_grid_);
    fill(pages.basic_attacks, attack_grid_);
}

void Shop::check_if_shopper_is_broke() {
    add_cards_for_sale();
    const Record* entry = shopper_entry();
    for (QPushButton* button : upgrade_buttons_) {
        const UpgradeOption* upgrade =
            find_upgrade(button->property("upgrade_name").toString().toStdString());
        button->setEnabled(entry != nullptr && upgrade != nullptr &&
                           can_afford(*entry, upgrade->upgrade_cost));
    }
}

void Shop::show_browsing(bool shown) {
    cards_for_sale_->setVisible(shown);
    upgrades_->setVisible(shown);
    upgrades_title_->setVisible(shown);
}

void Shop::show_dialog(QWidget* item, std::string_view text, bool purchase_options) {
    if (item != dialog_item_) {
        delete dialog_item_;
        dialog_item_ = item;
    }
    item_layout_->addWidget(item, 0, Qt::AlignCenter);
    item->show();
    const QString question = qstring(text);
    dialog_text_->setText(question);
    dialog_text_->setAccessibleName(question);
    upgrade_and_sale_options_->setVisible(!purchase_options);
    purchase_options_->setVisible(purchase_options);
    apply_scale(scale_);
    place_dialog();
    confirm_dialog_->raise();
    confirm_dialog_->show();
    QPushButton* answer = purchase_options ? to_main_deck_ : confirm_sale_;
    layers::make_modal(confirm_dialog_, cancel_sale_, answer);
    answer->setFocus();
}

void Shop::hide_dialog() {
    confirm_dialog_->hide();
}

void Shop::set_dialog_card(const CardDefinition& definition, bool sell_price) {
    // The view that showed the previous model goes before the model it points at.
    delete dialog_item_;
    dialog_item_ = nullptr;
    dialog_card_model_ = std::make_unique<Card>(definition);
    Card& card = *dialog_card_model_;
    sell_price ? card.show_sell_cost() : card.show_shop_cost();
    card.disable_overlay_visibility(false);
    card.remove_cost_section_from_card();
    auto* view = new CardView(card, item_area_);
    view->setObjectName(QStringLiteral("DialogCard"));
    view->setFocusPolicy(Qt::NoFocus);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    dialog_item_ = view;
}

void Shop::on_upgrade_pressed(const QString& upgrade_name) {
    upgrade_to_be_purchased_ = upgrade_name;
    confirm_before_upgrade();
}

void Shop::confirm_before_upgrade() {
    const UpgradeOption* upgrade = find_upgrade(upgrade_to_be_purchased_.toStdString());
    if (upgrade == nullptr) {
        upgrade_to_be_purchased_.clear();
        return;
    }
    delete dialog_item_;
    dialog_item_ = nullptr;
    // A copy of the upgrade's button, for show only.
    const QString caption = QString::fromStdString(upgrade_button_text(*upgrade));
    auto* copy = new QPushButton(caption, item_area_);
    copy->setObjectName(QStringLiteral("DialogUpgrade"));
    copy->setAccessibleName(caption);
    copy->setProperty("upgrade_name", upgrade_to_be_purchased_);
    copy->setMinimumHeight(kUpgradeMinHeight);
    copy->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    copy->setStyleSheet(upgrade_style(*upgrade));
    copy->setFocusPolicy(Qt::NoFocus);
    copy->setAttribute(Qt::WA_TransparentForMouseEvents);
    show_browsing(false);
    show_dialog(copy, confirm_upgrade_text(), false);
}

void Shop::upgrade_purchased() {
    Record* entry = shopper_entry();
    const UpgradeOption* upgrade = find_upgrade(upgrade_to_be_purchased_.toStdString());
    if (entry != nullptr && upgrade != nullptr) {
        buy_upgrade(*entry, *upgrade);
    }
    after_transaction();
    show_browsing(true);
    hide_dialog();
    upgrade_to_be_purchased_.clear();
}

void Shop::confirm_before_card_purchased(Card* card) {
    if (card == nullptr) {
        return;
    }
    card_to_be_purchased_ = &card->definition();
    set_dialog_card(*card_to_be_purchased_, false);
    show_browsing(false);
    show_dialog(dialog_item_, confirm_card_purchase_text(), true);
}

void Shop::card_purchased(PurchaseDestination destination) {
    Record* entry = shopper_entry();
    if (entry != nullptr && card_to_be_purchased_ != nullptr) {
        buy_card(*entry, *card_to_be_purchased_, destination);
    }
    after_transaction();
    show_browsing(true);
    hide_dialog();
    card_to_be_purchased_ = nullptr;
}

void Shop::mage_is_selling_cards() {
    mage_sell_cards_->show();
    show_browsing(false);
    back_->hide();
    setup_magesellcards_grid();
}

void Shop::setup_magesellcards_grid() {
    // The views go before the cards they show.
    sale_grid_->set_views({});
    for (SaleCard& sale : to_sell_) {
        delete sale.view;
    }
    to_sell_.clear();
    if (shopper_ == nullptr) {
        return;
    }
    std::vector<CardView*> views;
    for (const Card* owned : shopper_->pile_sideboard) {
        SaleCard sale;
        sale.card = std::make_unique<Card>(owned->definition());
        sale.card->show_sell_cost();
        sale.card->disable_overlay_visibility(false);
        sale.card->remove_cost_section_from_card();
        sale.view = new CardView(*sale.card, sale_grid_);
        connect(sale.view, &CardView::card_played_signal, this, &Shop::confirm_before_card_sold);
        views.push_back(sale.view);
        to_sell_.push_back(std::move(sale));
    }
    sale_grid_->set_views(std::move(views));
}

void Shop::confirm_before_card_sold(Card* card) {
    if (card == nullptr) {
        return;
    }
    card_to_be_sold_ = &card->definition();
    set_dialog_card(*card_to_be_sold_, true);
    sale_scroll_->hide();
    show_dialog(dialog_item_, confirm_card_sale_text(), false);
}

void Shop::card_sold() {
    Record* entry = shopper_entry();
    if (entry != nullptr && card_to_be_sold_ != nullptr) {
        sell_card(*entry, *card_to_be_sold_);
    }
    after_transaction();
    setup_magesellcards_grid();
    sale_scroll_->show();
    hide_dialog();
    card_to_be_sold_ = nullptr;
}

void Shop::after_transaction() {
    if (shopper_panel_ != nullptr) {
        shopper_panel_->refresh_ui(g_);
    }
    check_if_shopper_is_broke();
}

void Shop::on_back_to_shop_pressed() {
    mage_sell_cards_->hide();
    show_browsing(true);
    back_->show();
}

void Shop::on_confirm_sale_pressed() {
    if (card_to_be_sold_ != nullptr) {
        card_sold();
    } else if (card_to_be_purchased_ != nullptr) {
        card_purchased(PurchaseDestination::sideboard);
    } else if (!upgrade_to_be_purchased_.isEmpty()) {
        upgrade_purchased();
    }
}

void Shop::on_cancel_sale_pressed() {
    if (card_to_be_sold_ != nullptr) {
        sale_scroll_->show();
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

void Shop::on_purchase_card_to_main_deck_pressed() {
    card_purchased(PurchaseDestination::deck);
}

void Shop::on_purchase_card_to_sideboard_pressed() {
    card_purchased(PurchaseDestination::sideboard);
}

void Shop::switch_to_cardlibrary() {
    if (shopper_ == nullptr) {
        return;
    }
    CardLibrary* library = card_library();
    library->setup_grid_with_character(*shopper_, QStringLiteral("deck"));
    panels_->open(library);
}

void Shop::on_card_library_back_pressed() {
    if (library_ != nullptr) {
        panels_->close(library_);
    }
}

std::vector<CardView*> Shop::add_mana_for_sale() const {
    return add_mana_grid_->views();
}

std::vector<CardView*> Shop::attacks_for_sale() const {
    return attack_grid_->views();
}

std::vector<CardView*> Shop::cards_to_sell() const {
    return sale_grid_->views();
}

std::vector<QPushButton*> Shop::upgrade_buttons() const {
    return upgrade_buttons_;
}

}  // namespace kv
