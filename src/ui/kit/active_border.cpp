#include "ui/kit/active_border.h"

#include <QPainter>

#include "ui/kit/panel_look.h"

namespace kv::detail {

void ActiveBorder::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QRectF box = QRectF(rect());
    p.setPen(QPen(qcolor(theme::accent, 70), 6));
    p.drawRoundedRect(box.adjusted(3, 3, -3, -3), kCornerRadius - 2, kCornerRadius - 2);
    p.setPen(QPen(qcolor(theme::accent), 2.5));
    p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), kCornerRadius - 1, kCornerRadius - 1);
}

}  // namespace kv::detail
