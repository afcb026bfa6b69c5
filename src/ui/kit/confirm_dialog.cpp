#include "ui/kit/confirm_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/kit/input_layers.h"
#include "ui/kit/style.h"

namespace kv {

namespace {

using style::px;

QPushButton* make_button(const QString& caption, const char* name, QWidget* parent,
                         const char* role) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    if (role[0] != '\0') {
        style::set_role(button, role);
    }
    return button;
}

}  // namespace

ConfirmDialog::ConfirmDialog(QWidget* holder, int shade) : Scrim(holder, shade) {
    setObjectName(QStringLiteral("ConfirmDialog"));
    card_ = new QFrame(this);
    card_->setObjectName(QStringLiteral("ConfirmCard"));
    style::set_role(card_, "popup");
    text_ = new QLabel(card_);
    text_->setObjectName(QStringLiteral("ConfirmText"));
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    cancel_ = make_button(QStringLiteral("Cancel"), "Cancel", card_, "quiet");
    buttons_.push_back(cancel_);

    column_ = new QVBoxLayout(card_);
    column_->addWidget(text_);
    column_->addWidget(cancel_, 0, Qt::AlignHCenter);
    auto* centre = new QHBoxLayout(this);
    centre->addWidget(card_, 0, Qt::AlignCenter);
    hide();
}

QWidget* ConfirmDialog::add_group(const char* name) {
    auto* group = new QWidget(card_);
    group->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    // Above Cancel, below the groups before it.
    column_->insertWidget(column_->count() - 1, group);
    groups_.push_back(group);
    return group;
}

QPushButton* ConfirmDialog::add_answer(QWidget* group, const QString& caption, const char* name,
                                       const char* role) {
    QPushButton* button = make_button(caption, name, group, role);
    group->layout()->addWidget(button);
    buttons_.push_back(button);
    return button;
}

void ConfirmDialog::ask(const QString& question, QWidget* group) {
    text_->setText(question);
    for (QWidget* each : groups_) {
        each->setVisible(each == group);
    }
    const QList<QPushButton*> answers = group->findChildren<QPushButton*>();
    QPushButton* answer = answers.isEmpty() ? nullptr : answers.constLast();
    // The topmost layer: Escape cancels, Return gives the answer with the focus.
    layers::make_modal(this, cancel_, answer);
    setGeometry(parentWidget()->rect());
    raise();
    show();
    if (answer != nullptr) {
        answer->setFocus();
    }
}

void ConfirmDialog::apply_scale(double scale) {
    card_->layout()->setContentsMargins(px(28 * scale), px(24 * scale), px(28 * scale),
                                        px(20 * scale));
    card_->layout()->setSpacing(px(16 * scale));
    card_->setFixedWidth(px(560 * scale));
    text_->setFont(style::scaled_font(15, scale, true));
    for (QPushButton* button : buttons_) {
        button->setFont(style::scaled_font(12, scale, true));
        button->setMinimumHeight(px(44 * scale));
        button->setMinimumWidth(px(150 * scale));
    }
}

}  // namespace kv
