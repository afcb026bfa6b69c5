// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/save_message.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/kit/scaler.h"
#include "ui/kit/style.h"

namespace kv {

SaveMessage::SaveMessage(QWidget* holder) : PopupCard(holder, QStringLiteral("SaveMessage"), 120) {
    ok_ = add_button(QCoreApplication::translate("SaveMessage", "OK"),
                     QStringLiteral("SaveMessageOk"), "primary");
    buttons()->setAlignment(ok_, Qt::AlignHCenter);
    set_keys(ok_, ok_);
    set_width(1.0, 560, 560);

    QLayout* column = card()->layout();
    scaler().also([this, column](double scale) {
        column->setContentsMargins(style::px(28 * scale), style::px(24 * scale),
                                   style::px(28 * scale), style::px(20 * scale));
        QFont title_font = style::scaled_font(18, scale, true);
        title_font.setFamily(QStringLiteral("DejaVu Serif"));
        title()->setFont(title_font);
        ok_->setMinimumSize(style::px(140 * scale), style::px(44 * scale));
    });
    scaler().font(text(), 12);
}

void SaveMessage::tell(const QString& title, const QString& text) {
    set_title(title);
    set_text(text);
    open();
    ok_->setFocus();
}

}  // namespace kv
