// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/hint_control.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStringList>

#include "rules/battle/battle_engine.h"
#include "rules/core/character.h"
#include "ui/kit/card_view.h"
#include "ui/kit/odds_text.h"
#include "ui/kit/sliced_run.h"
#include "ui/kit/style.h"

namespace kv {

// --- the marker ------------------------------------------------------------------------------

HintMarker::HintMarker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HintMarker"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void HintMarker::mark(QWidget* target, const QString& badge) {
    clear();
    target_ = target;
    badge_ = badge;
    setAccessibleName(tr("Hint: %1 to win").arg(badge));
    if (parentWidget() != target->parentWidget()) {
        setParent(target->parentWidget());
    }
    target->installEventFilter(this);
    follow();
}

void HintMarker::clear() {
    if (target_ != nullptr) {
        target_->removeEventFilter(this);
    }
    target_ = nullptr;
    badge_.clear();
    hide();
}

void HintMarker::follow() {
    if (target_ == nullptr || !target_->isVisible()) {
        hide();
        return;
    }
    setGeometry(target_->geometry());
    show();
    raise();
    update();
}

bool HintMarker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                follow();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HintMarker::paintEvent(QPaintEvent*) {
    if (target_ == nullptr) {
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A card is lit around its painted shape; a button around the whole of it.
    QRectF shape = rect();
    qreal radius = 10;
    if (const auto* card = qobject_cast<const CardView*>(target_.data())) {
        shape = card->card_rect();
        radius = shape.width() * 10 / 140;
    }
    const qreal pen = std::max(3.0, std::min(shape.width(), shape.height()) * 0.03);
    QColor ring = style::color(theme::success);
    QColor glow = ring;
    glow.setAlpha(90);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(glow, pen * 2.6));
    p.drawRoundedRect(shape.adjusted(pen * 1.3, pen * 1.3, -pen * 1.3, -pen * 1.3), radius, radius);
    p.setPen(QPen(ring, pen));
    p.drawRoundedRect(shape.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), radius, radius);

    // The chance to win in a pill at the bottom right, clear of a card's shortcut label.
    const qreal text_px = std::max(10.0, std::min(shape.height() * 0.4, shape.width() * 0.12));
    QFont font = style::scaled_font(1, 1, true);
    font.setPixelSize(static_cast<int>(std::lround(text_px)));
    const QFontMetricsF metrics(font);
    const qreal pill_h = text_px * 1.45;
    const qreal pill_w = metrics.horizontalAdvance(badge_) + text_px * 1.1;
    const qreal inset = pen * 2;
    // Near a card's bottom edge; on a button, as far from its edges as it is high.
    const qreal below = std::min((shape.height() - pill_h) / 2, inset + text_px * 0.4);
    const QRectF pill(shape.right() - inset - pill_w, shape.bottom() - below - pill_h, pill_w,
                      pill_h);
    QPainterPath body;
    body.addRoundedRect(pill, pill_h / 2, pill_h / 2);
    p.setPen(QPen(style::color(theme::ink), std::max(1.0, pen / 2)));
    p.setBrush(ring);
    p.drawPath(body);
    p.setFont(font);
    p.setPen(style::color(theme::ink));
    p.drawText(pill, Qt::AlignCenter, badge_);
}

// --- the control -----------------------------------------------------------------------------

HintControl::HintControl(const BattleEngine& engine, QPushButton* button, ControlOf control_of)
    : QObject(button), engine_(engine), button_(button), control_of_(std::move(control_of)) {
    run_ = new SlicedRun(this);
    marker_ = new HintMarker(button->parentWidget());
    connect(button_, &QPushButton::clicked, this, &HintControl::request);
    reset_button();
}

HintControl::~HintControl() = default;

bool HintControl::is_hint_key(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return key->key() == Qt::Key_I && !key->isAutoRepeat() && (key->modifiers() & chords) == 0;
}

bool HintControl::can_hint() const {
    const Character* active = engine_.active();
    return active != nullptr && active->is_mage() && !engine_.is_over();
}

bool HintControl::searching() const {
    return run_->running();
}

QWidget* HintControl::lit() const {
    return marker_ != nullptr && !suggestion_.empty() ? marker_->target() : nullptr;
}

void HintControl::request() {
    if (!can_hint() || searching() || !suggestion_.empty()) {
        return;
    }
    search_.reset();
    show_progress();
    run_->start(
        look_ahead_slices(
            search_, [this] { return std::make_unique<TurnSearch>(engine_); }, kSliceRollouts),
        [this](bool done) {
            if (done) {
                show_answer();
            } else {
                show_progress();
            }
        });
}

void HintControl::battle_changed() {
    run_->stop();
    search_.reset();
    suggestion_.clear();
    if (marker_ != nullptr) {
        marker_->clear();
    }
    reset_button();
}

void HintControl::show_progress() {
    int percent = 0;
    if (search_ != nullptr && search_->planned_rollouts() > 0) {
        percent = std::min(99, search_->advice().rollouts * 100 / search_->planned_rollouts());
    }
    button_->setText(tr("Hint\u2026 %1 %").arg(percent));
}

void HintControl::show_answer() {
    const Advice advice = search_ != nullptr ? search_->advice() : Advice{};
    search_.reset();
    reset_button();
    if (advice.sequence.empty() || marker_ == nullptr) {
        return;
    }
    QWidget* control = control_of_(advice.sequence.front());
    if (control == nullptr) {
        return;
    }
    suggestion_ = advice.sequence;
    const QString chance = percent_text(advice.win_chance);
    marker_->mark(control, chance);
    QStringList steps;
    for (const MageAction& action : suggestion_) {
        steps << QString::fromStdString(describe(action, engine_));
    }
    const QString told =
        tr("Suggested turn: %1. Chance to win: %2").arg(steps.join(QStringLiteral(", ")), chance);
    button_->setToolTip(told);
    button_->setAccessibleDescription(told);
}

void HintControl::reset_button() {
    button_->setText(tr("Hint [I]"));
    button_->setToolTip(tr("Hint: light the best next action and its chance to win"));
    button_->setAccessibleDescription({});
    button_->setEnabled(can_hint());
}

}  // namespace kv
