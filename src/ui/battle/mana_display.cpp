// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/mana_display.h"

#include <QPainter>
#include <QPainterPath>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include "rules/core/timings.h"
#include "ui/kit/pictures.h"
#include "ui/kit/settings.h"
#include "ui/kit/style.h"

namespace kv {

ManaCounter::ManaCounter(const QString& symbol_picture, const QString& colour_name, QWidget* parent)
    : QWidget(parent), symbol_(symbol_picture), colour_name_(colour_name) {
    setAccessibleName(tr("%1 mana: %2").arg(colour_name_).arg(0));
    setMinimumSize(72, 40);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    flash_ = new QVariantAnimation(this);
    // Up to half opacity and back, each half as long as the game says.
    flash_->setDuration(2 * timings::kManaFlashHalfMs);
    flash_->setKeyValueAt(0.0, 0.0);
    flash_->setKeyValueAt(0.5, 0.5);
    flash_->setKeyValueAt(1.0, 0.0);
    connect(flash_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        overlay_.setAlphaF(static_cast<float>(value.toDouble()));
        update();
    });
}

QSize ManaCounter::sizeHint() const {
    return {96, 48};
}

bool ManaCounter::flashing() const {
    return flash_->state() == QAbstractAnimation::Running;
}

void ManaCounter::finish_flash() {
    if (flashing()) {
        flash_->setCurrentTime(flash_->duration());
        flash_->stop();
    }
}

void ManaCounter::show_amount(int amount) {
    if (amount == shown_) {
        return;
    }
    if (amount > shown_) {
        flash(QColor(0, 255, 0));
    } else if (amount < shown_) {
        flash(QColor(255, 0, 0));
    }
    shown_ = amount;
    setAccessibleName(tr("%1 mana: %2").arg(colour_name_).arg(amount));
    update();
}

void ManaCounter::flash(QColor colour) {
    flash_->stop();
    overlay_ = colour;
    overlay_.setAlphaF(0.0f);
    start_motion(flash_);
}

void ManaCounter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = box.height() / 2;
    QPainterPath pill;
    pill.addRoundedRect(box, radius, radius);
    p.fillPath(pill, style::color(theme::panel_border));
    p.setPen(QPen(style::color(theme::panel), 1.5));
    p.drawPath(pill);

    const int icon = static_cast<int>(box.height() * 0.78);
    QRect icon_rect(static_cast<int>(box.left() + box.height() * 0.14),
                    static_cast<int>(box.center().y() - icon / 2.0), icon, icon);
    p.drawPixmap(icon_rect, scaled_picture(symbol_, icon_rect.size(), devicePixelRatioF()));

    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(static_cast<int>(box.height() * 0.55));
    p.setFont(font);
    p.setPen(style::color(theme::text));
    QRectF text_rect = box.adjusted(icon_rect.right() - box.left() + 6, 0, -radius * 0.6, 0);
    p.drawText(text_rect, Qt::AlignVCenter | Qt::AlignHCenter, QString::number(shown_));

    if (overlay_.alpha() > 0) {
        p.fillPath(pill, overlay_);
    }
}

}  // namespace kv
