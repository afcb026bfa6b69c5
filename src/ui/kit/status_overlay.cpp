// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/status_overlay.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "rules/core/timings.h"

#include "ui/kit/panel_look.h"

namespace kv::detail {

void StatusOverlay::paintEvent(QPaintEvent*) {
    if (opacity_ <= 0.0) {
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = colour_;
    fill.setAlphaF(static_cast<float>(opacity_));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
}

QSequentialAnimationGroup* StatusOverlay::make_flash(QObject* owner) {
    auto* flash = new QSequentialAnimationGroup(owner);
    for (auto [from, to] : {std::pair{0.0, 1.0}, std::pair{1.0, 0.0}}) {
        auto* half = new QPropertyAnimation(this, "opacity", flash);
        half->setDuration(timings::kDamageFlashHalfMs);
        half->setStartValue(from);
        half->setEndValue(to);
        flash->addAnimation(half);
    }
    return flash;
}

}  // namespace kv::detail
