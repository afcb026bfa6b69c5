// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/statistics_popup.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "rules/core/globals.h"
#include "rules/story/statistics.h"
#include "ui/kit/rich_text_view.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"
#include "ui/kit/translations.h"

namespace kv {

StatisticsPopup::StatisticsPopup(Globals& g, QWidget* holder)
    : PopupCard(holder, QStringLiteral("StatsPopup"), 190), g_(g), holder_(holder) {
    setAccessibleName(tr("Statistics"));
    card()->setObjectName(QStringLiteral("StatsCard"));
    title()->setObjectName(QStringLiteral("StatsTitle"));
    set_title(tr("Statistics"));

    stats_text_ = new RichTextView(card());
    stats_text_->setObjectName(QStringLiteral("StatsText"));
    stats_text_->setAccessibleName(tr("Statistics"));
    body()->addWidget(stats_text_, 1);

    pretty_ = add_button(tr("Tables"), QStringLiteral("PrettyData"));
    raw_ = add_button(tr("Raw Data"), QStringLiteral("RawData"));
    close_ = add_button(tr("Close"), QStringLiteral("CloseStats"), "primary");

    connect(pretty_, &QPushButton::clicked, this, &StatisticsPopup::on_pretty_data_pressed);
    connect(raw_, &QPushButton::clicked, this, &StatisticsPopup::on_raw_data_pressed);
    connect(close_, &QPushButton::clicked, this, &StatisticsPopup::on_close_stats_pressed);

    set_keys(close_, nullptr);
    set_width(1.0, 0, 980);
    // A wide card with narrow edges, so the tables keep their room.
    scaler().margins(card()->layout(), 18);
    scaler().spacing(card()->layout(), 12);
    scaler().also([this](double scale) {
        for (QPushButton* button : {pretty_, raw_, close_}) {
            button->setMinimumWidth(static_cast<int>(std::lround(130 * scale)));
        }
        // The card is as tall as the window allows, up to its own height at full scale.
        const int room = holder_ != nullptr ? holder_->height() - 40 : 0;
        card()->setMinimumHeight(
            std::max(0, std::min(room, static_cast<int>(std::lround(640 * scale)))));
        scale_text(scale);
    });
    scaler().apply();
}

void StatisticsPopup::on_stats_pressed() {
    update_stats_pretty();
    pretty_->setEnabled(false);
    raw_->setEnabled(true);
    if (isHidden()) {
        // The focus leaves the screen beneath for the popup: let the screen show that first.
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && holder_ != nullptr && holder_->isAncestorOf(focused)) {
            focused->clearFocus();
        }
        setGeometry(holder_ != nullptr ? holder_->rect() : geometry());
        beneath_ = style::pixels_on_screen(this, rect());
        setAttribute(Qt::WA_OpaquePaintEvent, !beneath_.isNull());
    }
    open();
    close_->setFocus();
}

void StatisticsPopup::on_pretty_data_pressed() {
    update_stats_pretty();
    pretty_->setEnabled(false);
    raw_->setEnabled(true);
    raw_->setFocus();
}

void StatisticsPopup::on_raw_data_pressed() {
    update_stats_raw();
    pretty_->setEnabled(true);
    raw_->setEnabled(false);
    pretty_->setFocus();
}

void StatisticsPopup::on_close_stats_pressed() {
    hide();
}

void StatisticsPopup::update_stats_pretty() {
    showing_raw_ = false;
    stats_text_->setFont(style::scaled_font(12.5, scaler().scale()));
    stats_text_->set_markup(statistics_markup(g_.story_mode_details, translated_wording()));
}

void StatisticsPopup::update_stats_raw() {
    showing_raw_ = true;
    // The JSON is shown as plain text, so its tabs indent and a name is never read as markup.
    // The view forgets its markup first: the next pretty view is then always drawn anew.
    stats_text_->set_markup(std::string());
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(std::max(6.0, 11.0 * scaler().scale()));
    stats_text_->setFont(mono);
    stats_text_->setTabStopDistance(QFontMetricsF(mono).horizontalAdvance(QLatin1Char(' ')) * 4);
    stats_text_->setPlainText(QString::fromStdString(statistics_raw_text(g_.story_mode_details)));
}

void StatisticsPopup::paintEvent(QPaintEvent* event) {
    // Dims whatever the holder shows beneath.
    if (!beneath_.isNull()) {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), beneath_);
    }
    PopupCard::paintEvent(event);
}

void StatisticsPopup::showEvent(QShowEvent* event) {
    PopupCard::showEvent(event);
    // The style sheet's polish on showing resets the fonts set before it: set them again.
    scaler().apply();
}

void StatisticsPopup::hideEvent(QHideEvent* event) {
    PopupCard::hideEvent(event);
    forget_beneath();
}

void StatisticsPopup::forget_beneath() {
    beneath_ = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void StatisticsPopup::resizeEvent(QResizeEvent* event) {
    PopupCard::resizeEvent(event);
    if (!beneath_.isNull() && beneath_.deviceIndependentSize().toSize() != size()) {
        forget_beneath();  // the screen beneath is laid out anew: let it paint itself again
    }
}

void StatisticsPopup::scale_text(double scale) {
    if (showing_raw_) {
        QFont mono = stats_text_->font();
        mono.setPointSizeF(std::max(6.0, 11.0 * scale));
        stats_text_->setFont(mono);
        stats_text_->setTabStopDistance(QFontMetricsF(mono).horizontalAdvance(QLatin1Char(' ')) *
                                        4);
    } else {
        stats_text_->setFont(style::scaled_font(12.5, scale));
    }
}

}  // namespace kv
