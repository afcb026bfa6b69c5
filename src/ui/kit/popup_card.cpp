// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/popup_card.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/kit/input_layers.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"

namespace kv {

PopupCard::PopupCard(QWidget* holder, const QString& object_name, int shade)
    : Scrim(holder, shade), holder_(holder) {
    setObjectName(object_name);
    card_ = new QFrame(this);
    card_->setObjectName(object_name + QStringLiteral("Card"));
    style::set_role(card_, "popup");

    title_ = new QLabel(card_);
    title_->setObjectName(object_name + QStringLiteral("Title"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setTextFormat(Qt::PlainText);
    style::set_role(title_, "title");
    title_->hide();
    text_ = new QLabel(card_);
    text_->setObjectName(object_name + QStringLiteral("Text"));
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->hide();

    body_ = new QVBoxLayout;
    buttons_ = new QHBoxLayout;
    auto* column = new QVBoxLayout(card_);
    column->addWidget(title_);
    column->addWidget(text_);
    column->addLayout(body_, 1);
    column->addLayout(buttons_);

    scaler_ = new Scaler(holder);
    scaler_->font(title_, 20, true);
    scaler_->font(text_, 13);
    scaler_->margins(column, 28);
    scaler_->spacing(column, 14);
    scaler_->spacing(buttons_, 12);
    scaler_->then([this] { fit(); });

    layers::make_modal(this);
    hide();
}

void PopupCard::set_title(const QString& title) {
    title_->setText(title);
    title_->setVisible(!title.isEmpty());
}

void PopupCard::set_text(const QString& text) {
    text_->setText(text);
    text_->setVisible(!text.isEmpty());
}

QPushButton* PopupCard::add_button(const QString& caption, const QString& object_name,
                                   const char* role) {
    auto* button = new QPushButton(caption, card_);
    button->setObjectName(object_name);
    button->setAccessibleName(caption);
    if (role != nullptr && *role != '\0') {
        style::set_role(button, role);
    }
    scaler_->font(button, 12, true);
    scaler_->min_height(button, 42);
    buttons_->addWidget(button, 1);
    return button;
}

void PopupCard::set_keys(QAbstractButton* cancel, QAbstractButton* accept) {
    layers::make_modal(this, cancel, accept);
}

void PopupCard::set_width(double share, int least, int most) {
    share_ = share;
    least_ = least;
    most_ = most;
    fit();
}

void PopupCard::open() {
    fit();
    raise();
    show();
}

void PopupCard::fit() {
    setGeometry(holder_->rect());
    const double scale = scaler_->scale();
    const int least = static_cast<int>(std::lround(least_ * scale));
    const int most = static_cast<int>(std::lround(most_ * scale));
    const int room = std::max(0, width() - 40);
    const int card_width = std::min(
        room, std::clamp(static_cast<int>(width() * share_), least, std::max(least, most)));
    card_->setFixedWidth(card_width);
    // Measured afresh: what was shown or hidden in the card while it was hidden leaves the
    // layout's last measure stale.
    QLayout* layout = card_->layout();
    layout->invalidate();
    layout->activate();
    const int wanted =
        std::max(card_->minimumHeight(), layout->hasHeightForWidth()
                                             ? layout->totalHeightForWidth(card_width)
                                             : layout->totalSizeHint().height());
    const int card_height = std::min(wanted, std::max(0, height() - 40));
    card_->setGeometry((width() - card_width) / 2, (height() - card_height) / 2, card_width,
                       card_height);
}

}  // namespace kv
