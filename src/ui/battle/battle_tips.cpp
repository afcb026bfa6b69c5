// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/battle_tips.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

#include "ui/kit/input_layers.h"
#include "ui/kit/settings.h"
#include "ui/kit/style.h"

namespace kv {

namespace {

bool seen(int tips_seen, BattleTips::Tip tip) {
    return (tips_seen & (1 << tip)) != 0;
}

}  // namespace

BattleTips::BattleTips(QWidget* holder, std::function<QWidget*(Tip)> target_of)
    : QObject(holder), holder_(holder), target_of_(std::move(target_of)) {
    bubble_ = new QLabel(holder);
    bubble_->setObjectName(QStringLiteral("BattleTip"));
    bubble_->setTextFormat(Qt::PlainText);
    bubble_->setWordWrap(true);
    bubble_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // It lets every click through to what lies beneath, and never takes the focus.
    bubble_->setAttribute(Qt::WA_TransparentForMouseEvents);
    bubble_->setFocusPolicy(Qt::NoFocus);
    bubble_->setMargin(10);
    bubble_->setStyleSheet(
        QStringLiteral("QLabel#BattleTip { background: %1; color: %2; border: 2px solid %3; "
                       "border-radius: 10px; }")
            .arg(style::color(theme::ink).name(), style::color(theme::text).name(),
                 style::color(theme::focus).name()));
    bubble_->hide();
    holder_->installEventFilter(this);
    if (Application* app = Application::instance()) {
        app->add_listener(this);
    } else {
        qApp->installEventFilter(this);
    }
}

BattleTips::~BattleTips() {
    if (Application* app = Application::instance()) {
        app->remove_listener(this);
    }
}

bool BattleTips::input_event(QWidget* receiver, QEvent* event) {
    eventFilter(receiver, event);
    return false;
}

QString BattleTips::text_of(Tip tip) {
    switch (tip) {
        case pool:
            return tr(
                "Tip: this is the shared mana pool. Every card's mana comes from it, the "
                "enemy's too.");
        case costs:
            return tr(
                "Tip: the figures on a card are the red, blue and yellow mana it takes "
                "from the pool.");
        case action_points:
            return tr(
                "Tip: each card or +1 bonus costs the mage one action point (AP), shown "
                "on its panel.");
        case end_turn:
            return tr("Tip: End Turn lights up once every action point is spent.");
        case leftover_mana:
            return tr(
                "Tip: mana left in the pool feeds the enemy: it pays for its cards from "
                "the same pool.");
        case tip_count:
            break;
    }
    return {};
}

void BattleTips::battle_changed(bool players_turn) {
    players_turn_ = players_turn;
    const Preferences& p = Settings::current().get();
    if (!p.show_tips || !players_turn) {
        if (shown_ != tip_count) {
            bubble_->hide();
            shown_ = tip_count;
        }
        return;
    }
    Tip next = tip_count;
    for (int tip = 0; tip < tip_count; ++tip) {
        if (!seen(p.tips_seen, static_cast<Tip>(tip))) {
            next = static_cast<Tip>(tip);
            break;
        }
    }
    QWidget* target = next != tip_count ? target_of_(next) : nullptr;
    if (target == nullptr) {
        bubble_->hide();
        shown_ = tip_count;
        return;
    }
    const bool fresh = next != shown_;
    shown_ = next;
    const QString text = text_of(next) + QStringLiteral("\n") + tr("(Click or press a key.)");
    bubble_->setText(text);
    bubble_->setAccessibleName(text);
    place(target);
    if (fresh) {
        QAccessibleEvent alert(bubble_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void BattleTips::place(QWidget* target) {
    const int margin = 8;
    const int width = std::min(std::max(260, holder_->width() / 4), holder_->width() - 2 * margin);
    const int height = bubble_->heightForWidth(width);
    const QRect at(target->mapTo(holder_, QPoint(0, 0)), target->size());
    // Beside what it points at, above it where there is room, else below.
    int y = at.top() - height - 6;
    if (y < margin) {
        y = at.bottom() + 6;
    }
    const int x =
        std::clamp(at.center().x() - width / 2, margin, holder_->width() - width - margin);
    y = std::clamp(y, margin, holder_->height() - height - margin);
    bubble_->setGeometry(x, y, width, height);
    bubble_->raise();
    bubble_->show();
}

void BattleTips::dismiss() {
    if (shown_ == tip_count) {
        return;
    }
    Preferences p = Settings::current().get();
    p.tips_seen |= 1 << shown_;
    bubble_->hide();
    shown_ = tip_count;
    Settings::current().set(p);
    // The next tip once the click or key has done its own work.
    QTimer::singleShot(0, this, [this] { battle_changed(players_turn_); });
}

bool BattleTips::eventFilter(QObject* watched, QEvent* event) {
    // The battle laid out anew: the tip follows what it points at.
    if (shown_ != tip_count && event->type() == QEvent::Resize && watched == holder_) {
        QTimer::singleShot(0, this, [this] { battle_changed(players_turn_); });
        return false;
    }
    if (shown_ != tip_count &&
        (event->type() == QEvent::MouseButtonPress ||
         (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()))) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == holder_->window()) {
            dismiss();
        }
    }
    return false;  // the click or key goes on to do what it does
}

}  // namespace kv
