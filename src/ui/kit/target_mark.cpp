#include "ui/kit/target_mark.h"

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
}

}  // namespace kv::detail
