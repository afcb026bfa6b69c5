// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/confirm_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/kit/scaler.h"
#include "ui/kit/style.h"

namespace kv {

ConfirmDialog::ConfirmDialog(QWidget* holder, int shade)
    : PopupCard(holder, QStringLiteral("ConfirmDialog"), shade) {
    card()->setObjectName(QStringLiteral("ConfirmCard"));
    text()->setObjectName(QStringLiteral("ConfirmText"));
    text()->setTextFormat(Qt::AutoText);
    cancel_ = add_button(tr("Cancel"), QStringLiteral("Cancel"), "quiet");
    buttons()->setAlignment(cancel_, Qt::AlignHCenter);
    size_answer(cancel_);
    set_width(1.0, 560, 560);

    QLayout* column = card()->layout();
    scaler().also([column](double scale) {
        column->setContentsMargins(style::px(28 * scale), style::px(24 * scale),
                                   style::px(28 * scale), style::px(20 * scale));
    });
    scaler().spacing(column, 16);
    scaler().font(text(), 15, true);
}

void ConfirmDialog::size_answer(QPushButton* button) {
    scaler().font(button, 12, true);
    scaler().min_height(button, 44);
    scaler().also([button](double scale) { button->setMinimumWidth(style::px(150 * scale)); });
}

QWidget* ConfirmDialog::add_group(const char* name) {
    auto* group = new QWidget(card());
    group->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    // Above Cancel, below the groups before it.
    body()->addWidget(group);
    groups_.push_back(group);
    return group;
}

QPushButton* ConfirmDialog::add_answer(QWidget* group, const QString& caption, const char* name,
                                       const char* role) {
    auto* button = new QPushButton(caption, group);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    if (role[0] != '\0') {
        style::set_role(button, role);
    }
    group->layout()->addWidget(button);
    size_answer(button);
    return button;
}

void ConfirmDialog::ask(const QString& question, QWidget* group) {
    set_text(question);
    for (QWidget* each : groups_) {
        each->setVisible(each == group);
    }
    card()->layout()->activate();  // the card is sized for the shown group alone
    const QList<QPushButton*> answers = group->findChildren<QPushButton*>();
    QPushButton* answer = answers.isEmpty() ? nullptr : answers.constLast();
    // The topmost layer: Escape cancels, Return gives the answer with the focus.
    set_keys(cancel_, answer);
    open();
    if (answer != nullptr) {
        answer->setFocus();
    }
}

}  // namespace kv
