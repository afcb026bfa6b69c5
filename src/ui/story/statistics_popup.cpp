#include "ui/story/statistics_popup.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "rules/core/globals.h"
#include "rules/story/statistics.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/rich_text_view.h"
#include "ui/kit/style.h"

namespace kv {

namespace {

using style::make_button;

}  // namespace

StatsPopup::StatsPopup(Globals& g, QWidget* holder) : QWidget(holder), g_(g), holder_(holder) {
    setObjectName(QStringLiteral("StatsPopup"));
    setAccessibleName(QStringLiteral("Statistics"));

    card_ = new QFrame(this);
    card_->setObjectName(QStringLiteral("StatsCard"));
    style::set_role(card_, "popup");

    title_ = new QLabel(QStringLiteral("Statistics"), card_);
    title_->setObjectName(QStringLiteral("StatsTitle"));
    style::set_role(title_, "title");

    pretty_ = make_button(QStringLiteral("PrettyData"), QStringLiteral("Tables"), card_);
    raw_ = make_button(QStringLiteral("RawData"), QStringLiteral("Raw Data"), card_);
    close_ = make_button(QStringLiteral("CloseStats"), QStringLiteral("Close"), card_);
    style::set_role(close_, "primary");

    stats_text_ = new RichTextView(card_);
    stats_text_->setObjectName(QStringLiteral("StatsText"));
    stats_text_->setAccessibleName(QStringLiteral("Statistics"));

    auto* header = new QHBoxLayout;
    header->addWidget(title_, 1);
    header->addWidget(pretty_);
    header->addWidget(raw_);

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    footer->addWidget(close_);

    auto* column = new QVBoxLayout(card_);
    column->addLayout(header);
    column->addWidget(stats_text_, 1);
    column->addLayout(footer);

    connect(pretty_, &QPushButton::clicked, this, &StatsPopup::on_pretty_data_pressed);
    connect(raw_, &QPushButton::clicked, this, &StatsPopup::on_raw_data_pressed);
    connect(close_, &QPushButton::clicked, this, &StatsPopup::on_close_stats_pressed);

    if (holder_ != nullptr) {
        holder_->installEventFilter(this);
    }
    layers::make_modal(this, close_);
    fit_to_holder();
    apply_scale(style::ui_scale(width(), height()));
    hide();
}

void StatsPopup::on_stats_pressed() {
    update_stats_pretty();
    pretty_->setEnabled(false);
    raw_->setEnabled(true);
    fit_to_holder();
    raise();
    if (isHidden()) {
        // The focus leaves the screen beneath for the popup: let the screen show that first.
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && holder_ != nullptr && holder_->isAncestorOf(focused)) {
            focused->clearFocus();
        }
        beneath_ = style::pixels_on_screen(this, rect());
        setAttribute(Qt::WA_OpaquePaintEvent, !beneath_.isNull());
    }
    show();
    close_->setFocus();
}

void StatsPopup::on_pretty_data_pressed() {
    update_stats_pretty();
    pretty_->setEnabled(false);
    raw_->setEnabled(true);
    raw_->setFocus();
}

void StatsPopup::on_raw_data_pressed() {
    update_stats_raw();
    pretty_->setEnabled(true);
    raw_->setEnabled(false);
    pretty_->setFocus();
}

void StatsPopup::on_close_stats_pressed() {
    hide();
}

void StatsPopup::update_stats_pretty() {
    showing_raw_ = false;
    stats_text_->setFont(style::scaled_font(12.5, scale_));
    stats_text_->set_markup(statistics_markup(g_.story_mode_details));
}

void StatsPopup::update_stats_raw() {
    showing_raw_ = true;
    // The JSON is shown as plain text, so its tabs indent and a name is never read as markup.
    // The view forgets its markup first: the next pretty view is then always drawn anew.
    stats_text_->set_markup(std::string());
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(std::max(6.0, 11.0 * scale_));
    stats_text_->setFont(mono);
    stats_text_->setTabStopDistance(QFontMetricsF(mono).horizontalAdvance(QLatin1Char(' ')) * 4);
    stats_text_->setPlainText(QString::fromStdString(statistics_raw_text(g_.story_mode_details)));
}

bool StatsPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == holder_ && event->type() == QEvent::Resize) {
        fit_to_holder();
    }
    return QWidget::eventFilter(watched, event);
}

void StatsPopup::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    // Dims whatever the holder shows beneath.
    QPainter painter(this);
    if (!beneath_.isNull()) {
        painter.drawImage(QPoint(0, 0), beneath_);
    }
    QColor shade = style::color(theme::ink);
    shade.setAlpha(190);
    painter.fillRect(rect(), shade);
}

void StatsPopup::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The style sheet's polish on showing resets the fonts set before it: set them again.
    apply_scale(style::ui_scale(width(), height()));
}

void StatsPopup::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    forget_beneath();
}

void StatsPopup::forget_beneath() {
    beneath_ = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void StatsPopup::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!beneath_.isNull() && beneath_.deviceIndependentSize().toSize() != size()) {
        forget_beneath();  // the screen beneath is laid out anew: let it paint itself again
    }
    const double scale = style::ui_scale(width(), height());
    const int card_width = std::min(width() - 40, static_cast<int>(std::lround(980 * scale)));
    const int card_height = std::min(height() - 40, static_cast<int>(std::lround(640 * scale)));
    card_->setGeometry((width() - card_width) / 2, (height() - card_height) / 2, card_width,
                       card_height);
    if (std::abs(scale - scale_) > 0.01) {
        apply_scale(scale);
    }
}

void StatsPopup::fit_to_holder() {
    if (holder_ != nullptr) {
        setGeometry(holder_->rect());
    }
}

void StatsPopup::apply_scale(double scale) {
    scale_ = scale;
    const int pad = static_cast<int>(std::lround(18 * scale));
    card_->layout()->setContentsMargins(pad, pad, pad, pad);
    card_->layout()->setSpacing(static_cast<int>(std::lround(12 * scale)));
    title_->setFont(style::scaled_font(20, scale, true));
    for (QPushButton* button : {pretty_, raw_, close_}) {
        button->setFont(style::scaled_font(12, scale, true));
        button->setMinimumHeight(static_cast<int>(std::lround(40 * scale)));
        button->setMinimumWidth(static_cast<int>(std::lround(130 * scale)));
    }
    // The text keeps its view; only its size follows the window.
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
