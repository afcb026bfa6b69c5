#include "ui/kit/target_mark.h"

#include <algorithm>

#include <QPainter>

#include "ui/kit/panel_look.h"

namespace kv::detail {

void TargetMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QRectF box = QRectF(rect());
    p.setPen(QPen(qcolor(theme::danger, 80), 7));
    p.drawRoundedRect(box.adjusted(3.5, 3.5, -3.5, -3.5), kCornerRadius - 2, kCornerRadius - 2);
    p.setPen(QPen(qcolor(theme::danger), 3));
    p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), kCornerRadius - 1, kCornerRadius - 1);

    // A sight in the top right corner, on a dark disc so it reads on any panel.
    const qreal side = std::clamp(box.height() * 0.2, 16.0, 64.0);
    const QRectF sight(box.right() - side - 8, box.top() + 8, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(qcolor(theme::ink, 220));
    p.drawEllipse(sight.adjusted(-2, -2, 2, 2));
    const qreal line = std::max(1.6, side / 12);
    p.setPen(QPen(qcolor(theme::danger), line, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(sight.adjusted(side * 0.18, side * 0.18, -side * 0.18, -side * 0.18));
    const QPointF c = sight.center();
    const qreal inner = side * 0.14, outer = side * 0.46;
    p.drawLine(QPointF(c.x(), c.y() - outer), QPointF(c.x(), c.y() - inner));
    p.drawLine(QPointF(c.x(), c.y() + inner), QPointF(c.x(), c.y() + outer));
    p.drawLine(QPointF(c.x() - outer, c.y()), QPointF(c.x() - inner, c.y()));
    p.drawLine(QPointF(c.x() + inner, c.y()), QPointF(c.x() + outer, c.y()));
}

}  // namespace kv::detail
