// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/shop_stuff.h"

#include <QPainter>

#include "ui/kit/style.h"

namespace kv::detail {

ShopStuff::ShopStuff(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ShopStuff"));
    // The backdrop covers every pixel: the town beneath need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShopStuff::paintEvent(QPaintEvent*) {
    QPainter p(this);
    style::paint_backdrop(p, rect(), QPointF(0.6, 0.35));
}

}  // namespace kv::detail
