// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/elided_label.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "rules/core/character.h"

namespace kv {

namespace {

const QChar kEllipsis(0x2026);

}  // namespace

QString plain_tooltip(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    // Always markup, so that the escaped text is read back as it stands.
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidedLabel::set_name_text(const QString& name, const QString& before, const QString& after) {
    name_ = name;
    before_ = before;
    after_ = after;
    const QString whole = before + name + after;
    if (text() != whole) {
        setText(whole);
    }
    setToolTip(name.isEmpty() ? QString() : plain_tooltip(whole));
    updateGeometry();
    update();
}

void ElidedLabel::set_widest_hint(int pixels) {
    widest_hint_ = pixels;
    updateGeometry();
}

QRect ElidedLabel::text_area() const {
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

int ElidedLabel::extra_width() const {
    return width() - text_area().width();
}

QString ElidedLabel::shown_text() const {
    const QFontMetrics metrics = fontMetrics();
    const int room = text_area().width();
    const QString whole = text();
    if (metrics.horizontalAdvance(whole) <= room) {
        return whole;
    }
    const int ellipsis = metrics.horizontalAdvance(kEllipsis);
    int for_name = room - metrics.horizontalAdvance(before_ + after_);
    while (for_name >= ellipsis) {
        const QString shown =
            before_ + metrics.elidedText(name_, Qt::ElideRight, for_name) + after_;
        // Shaping across the joins may add a pixel or two to the sum of the parts.
        if (metrics.horizontalAdvance(shown) <= room) {
            return shown;
        }
        for_name -= 2;
    }
    // Not even the words around the name fit: cut the whole line.
    return metrics.elidedText(whole, Qt::ElideRight, room);
}

QSize ElidedLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const QString longest_typed = before_ + name_.left(kMaxMageNameLength) + after_;
    int width = metrics.horizontalAdvance(longest_typed) + extra_width();
    if (widest_hint_ > 0) {
        width = std::min(width, widest_hint_);
    }
    return {width, QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int width = metrics.horizontalAdvance(before_ + kEllipsis + after_) + extra_width();
    return {width, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, text_area(), align | Qt::TextSingleLine, palette(), isEnabled(),
                          shown_text(), foregroundRole());
}

}  // namespace kv
