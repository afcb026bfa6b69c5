// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/shop_dialog.h"

#include <cmath>

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "rules/core/card.h"
#include "rules/story/shop.h"
#include "ui/kit/card_view.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/kit/translations.h"

namespace kv {

namespace {

constexpr int kUpgradeMinHeight = 60;

QString css(theme::Rgb c) {
    return QString::fromLatin1(theme::hex(c).data());
}

// A row of answers, shown or hidden as one.
QWidget* answer_row(QWidget* parent, const QString& name) {
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    return row;
}

}  // namespace

QString detail::upgrade_style(const UpgradeOption& upgrade) {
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
             css(theme::ink), css(theme::disabled), css(theme::disabled_text),
             css(theme::panel_border));
}

ShopDialog::ShopDialog(QWidget* holder) : PopupCard(holder, QStringLiteral("ConfirmDialog"), 170) {
    card()->setObjectName(QStringLiteral("ConfirmCard"));
    text()->setObjectName(QStringLiteral("ConfirmText"));
    item_area_ = new QWidget(card());
    item_area_->setObjectName(QStringLiteral("ItemDisplay"));
    item_layout_ = new QVBoxLayout(item_area_);
    item_layout_->setContentsMargins(0, 0, 0, 0);
    item_layout_->setAlignment(Qt::AlignCenter);
    // The item above its text.
    auto* column = static_cast<QVBoxLayout*>(card()->layout());
    column->insertWidget(1, item_area_, 0, Qt::AlignHCenter);

    upgrade_and_sale_options_ = answer_row(card(), QStringLiteral("UpgradeAndSaleOptions"));
    confirm_ = style::make_button(QStringLiteral("ConfirmSale"),
                                  QCoreApplication::translate("ShopDialog", "Yes"),
                                  upgrade_and_sale_options_);
    style::set_role(confirm_, "primary");
    upgrade_and_sale_options_->layout()->addWidget(confirm_);
    purchase_options_ = answer_row(card(), QStringLiteral("PurchaseOptions"));
    to_main_deck_ = style::make_button(QStringLiteral("PurchaseCardToMainDeck"),
                                       QCoreApplication::translate("ShopDialog", "To Main Deck"),
                                       purchase_options_);
    to_sideboard_ = style::make_button(QStringLiteral("PurchaseCardToSideboard"),
                                       QCoreApplication::translate("ShopDialog", "To Sideboard"),
                                       purchase_options_);
    for (QPushButton* button : {to_main_deck_, to_sideboard_}) {
        style::set_role(button, "primary");
        purchase_options_->layout()->addWidget(button);
    }
    cancel_ = style::make_button(QStringLiteral("CancelSale"),
                                 QCoreApplication::translate("ShopDialog", "Cancel"), card());
    buttons()->addStretch(1);
    buttons()->addWidget(upgrade_and_sale_options_);
    buttons()->addWidget(purchase_options_);
    buttons()->addWidget(cancel_);
    buttons()->addStretch(1);
    set_width(1.0, 600, 600);

    for (QPushButton* button : {confirm_, to_main_deck_, to_sideboard_, cancel_}) {
        scaler().font(button, 12, true);
        scaler().min_height(button, 42);
    }
    scaler().margins(column, 30);
    scaler().spacing(column, 20);
    scaler().spacing(buttons(), 20);
    scaler().also([this](double scale) {
        const int item_w = static_cast<int>(std::lround(170 * scale));
        const int item_h = static_cast<int>(std::lround(item_w * kCardAspect));
        item_area_->setMinimumSize(item_w, item_h);
        if (auto* view = qobject_cast<CardView*>(item_)) {
            view->setFixedSize(item_w, item_h);
        } else if (item_ != nullptr) {
            item_->setFont(style::scaled_font(12.5, scale, true));
            item_->setFixedWidth(static_cast<int>(std::lround(320 * scale)));
        }
    });
}

ShopDialog::~ShopDialog() {
    // The view goes before the model it shows.
    delete item_;
    item_ = nullptr;
}

void ShopDialog::set_item(QWidget* item) {
    delete item_;
    item_ = item;
}

void ShopDialog::ask_about_card(const CardDefinition& definition, bool selling,
                                std::string_view question_text) {
    // The view that showed the previous model goes before the model it points at.
    set_item(nullptr);
    card_ = std::make_unique<Card>(definition);
    selling ? card_->show_sell_cost(translated_wording())
            : card_->show_shop_cost(translated_wording());
    card_->disable_overlay_visibility(false);
    card_->remove_cost_section_from_card();
    auto* view = new CardView(*card_, item_area_);
    view->setObjectName(QStringLiteral("DialogCard"));
    view->setFocusPolicy(Qt::NoFocus);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    set_item(view);
    ask(question_text, !selling);
}

void ShopDialog::ask_about_upgrade(const UpgradeOption& upgrade, const QString& name,
                                   std::string_view question_text) {
    // A copy of the upgrade's button, for show only.
    const QString caption =
        QString::fromStdString(upgrade_button_text(upgrade, translated_wording()));
    auto* copy = new QPushButton(caption, item_area_);
    copy->setObjectName(QStringLiteral("DialogUpgrade"));
    copy->setAccessibleName(caption);
    copy->setProperty("upgrade_name", name);
    copy->setMinimumHeight(kUpgradeMinHeight);
    copy->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    copy->setStyleSheet(detail::upgrade_style(upgrade));
    copy->setFocusPolicy(Qt::NoFocus);
    copy->setAttribute(Qt::WA_TransparentForMouseEvents);
    set_item(copy);
    ask(question_text, false);
}

void ShopDialog::ask(std::string_view question_text, bool purchase_options) {
    item_layout_->addWidget(item_, 0, Qt::AlignCenter);
    item_->show();
    const QString question =
        QString::fromUtf8(question_text.data(), static_cast<int>(question_text.size()));
    set_text(question);
    text()->setAccessibleName(question);
    upgrade_and_sale_options_->setVisible(!purchase_options);
    purchase_options_->setVisible(purchase_options);
    scaler().apply();
    open();
    QPushButton* answer = purchase_options ? to_main_deck_ : confirm_;
    set_keys(cancel_, answer);
    answer->setFocus();
}

}  // namespace kv
