// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/portrait.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "rules/core/timings.h"

#include "ui/kit/panel_look.h"
#include "ui/kit/pictures.h"

namespace kv::detail {

void Portrait::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    // A dark well with the character's colour glowing behind the figure.
    QRadialGradient glow(box.center() + QPointF(0, box.height() * 0.08), box.width() * 0.6);
    QColor inner = glow_;
    inner.setAlpha(110);
    glow.setColorAt(0.0, inner);
    glow.setColorAt(1.0, qcolor(theme::background, 255));
    p.setPen(QPen(qcolor(theme::panel_border), 1.0));
    p.setBrush(glow);
    p.drawRoundedRect(box, 8, 8);

    const QSize side(static_cast<int>(box.width()) - 6, static_cast<int>(box.height()) - 6);
    const QPixmap pixmap = scaled_picture(picture_name_, side, devicePixelRatioF());
    if (pixmap.isNull()) {
        return;
    }
    const QSizeF shown = pixmap.deviceIndependentSize();
    const QPointF top_left(box.center().x() - shown.width() / 2 + offset_,
                           box.center().y() - shown.height() / 2);
    p.drawPixmap(top_left, pixmap);
}

QSequentialAnimationGroup* Portrait::make_shake(QObject* owner) {
    auto* shake = new QSequentialAnimationGroup(owner);
    const int step = timings::kShakeOffsetPx;
    for (auto [from, to] : {std::pair{0, step}, std::pair{step, -step}, std::pair{-step, 0}}) {
        auto* move = new QPropertyAnimation(this, "offset", shake);
        move->setDuration(timings::kShakeStepMs);
        move->setStartValue(from);
        move->setEndValue(to);
        shake->addAnimation(move);
    }
    return shake;
}

}  // namespace kv::detail
