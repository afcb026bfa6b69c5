// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/enemy_play_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include "rules/core/card.h"
#include "rules/core/timings.h"
#include "ui/kit/card_view.h"
#include "ui/kit/settings.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/kit/translations.h"

namespace kv {

namespace {

constexpr int kMargin = 8;       // from the holder's edges
constexpr int kGap = 6;          // from the panels the card lies between
constexpr int kCardWidth = 168;  // at 1280x720; a hand card is about 140

double scale_of(const QWidget* widget) {
    const QWidget* window = widget->window();
    return style::ui_scale(window->width(), window->height());
}

QRect rect_in(const QWidget* widget, const QWidget* holder) {
    return QRect(widget->mapTo(holder, QPoint(0, 0)), widget->size());
}

QFont number_font(const QWidget* widget) {
    QFont font = widget->font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(34 * scale_of(widget)))));
    font.setWeight(QFont::Black);
    return font;
}

}  // namespace

RisingNumber::RisingNumber(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DamageNumber"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void RisingNumber::set_damage(int damage) {
    // A hit the colour points outweigh heals: it is shown as the gain it is.
    if (damage > 0) {
        text_ = QStringLiteral("\u2212%1").arg(damage);
        colour_ = style::color(theme::danger);
    } else if (damage < 0) {
        text_ = QStringLiteral("+%1").arg(-damage);
        colour_ = style::color(theme::success);
    } else {
        text_ = QStringLiteral("0");
        colour_ = style::color(theme::text_muted);
    }
    setAccessibleName(tr("%n damage", nullptr, damage));
    resize(sizeHint());
    update();
}

QSize RisingNumber::sizeHint() const {
    const QFontMetricsF metrics(number_font(this));
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text_) + 12)),
                 static_cast<int>(std::ceil(metrics.height() + 8)));
}

void RisingNumber::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = number_font(this);
    const QFontMetricsF metrics(font);
    const QPointF baseline((width() - metrics.horizontalAdvance(text_)) / 2,
                           (height() + metrics.ascent() - metrics.descent()) / 2);
    QPainterPath path;
    path.addText(baseline, font, text_);
    p.setPen(QPen(style::color(theme::ink), std::max(3.0, font.pixelSize() / 7.0), Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour_);
    p.drawPath(path);
}

EnemyPlayView::EnemyPlayView(QWidget* holder) : QObject(holder), holder_(holder) {
    holder_->installEventFilter(this);
    rise_ = new QVariantAnimation(this);
    rise_->setStartValue(0.0);
    rise_->setEndValue(1.0);
    rise_->setEasingCurve(QEasingCurve::OutCubic);
    connect(rise_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        lift_ = value.toReal();
        place();
    });
}

EnemyPlayView::~EnemyPlayView() = default;

void EnemyPlayView::show_play(const Play& play) {
    clear();
    if (play.card == nullptr || play.from == nullptr || play.towards == nullptr) {
        return;
    }
    card_ = std::make_unique<Card>(*play.card);
    card_->shortcut_text.clear();
    view_ = new CardView(*card_, holder_);
    view_->setObjectName(QStringLiteral("EnemyPlay"));
    view_->setAccessibleName(
        tr("The enemy plays %1")
            .arg(QString::fromStdString(card_->accessible_description(translated_wording()))));
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A gold glow lifts it off the table: the card in play now.
    auto* glow = new QGraphicsDropShadowEffect(view_);
    glow->setColor(
        style::color(theme::Rgba{theme::accent.r, theme::accent.g, theme::accent.b, 200}));
    glow->setOffset(0, 0);
    glow->setBlurRadius(28 * scale_of(holder_));
    view_->setGraphicsEffect(glow);
    watched_ = {play.from, play.towards,
                play.damage_over != nullptr ? play.damage_over : play.towards};
    watched_.insert(watched_.end(), play.clear_of.begin(), play.clear_of.end());
    for (const QPointer<QWidget>& widget : watched_) {
        if (widget != nullptr)
            widget->installEventFilter(this);
    }
    if (play.damage) {
        number_ = new RisingNumber(holder_);
        number_->set_damage(*play.damage);
        const int ms = motion_ms(timings::kRisingNumberMs);
        lift_ = ms > 0 ? 0.0 : 1.0;
        if (ms > 0) {
            rise_->setDuration(ms);
            rise_->start();
        }
    }
    place();
    view_->show();
    view_->raise();
    if (number_ != nullptr) {
        number_->show();
        number_->raise();
    }
}

void EnemyPlayView::clear() {
    rise_->stop();
    delete number_;
    number_ = nullptr;
    delete view_;
    view_ = nullptr;
    card_.reset();
    for (const QPointer<QWidget>& widget : watched_) {
        if (widget != nullptr)
            widget->removeEventFilter(this);
    }
    watched_.clear();
}

bool EnemyPlayView::rising() const {
    return rise_->state() == QAbstractAnimation::Running;
}

void EnemyPlayView::finish_rising() {
    rise_->stop();
    lift_ = 1.0;
    place();
}

bool EnemyPlayView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            if (view_ != nullptr)
                place();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void EnemyPlayView::place() {
    if (view_ == nullptr || watched_.size() < 3 || watched_[0] == nullptr ||
        watched_[1] == nullptr || watched_[2] == nullptr) {
        return;
    }
    const double scale = scale_of(holder_);
    const QRect area = holder_->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    int width = static_cast<int>(std::lround(kCardWidth * scale));
    int height = view_->heightForWidth(width);
    if (height > area.height()) {
        height = area.height();
        width = static_cast<int>(std::lround(height / kCardAspect));
    }
    const QRect from = rect_in(watched_[0], holder_);
    const QRect towards = rect_in(watched_[1], holder_);
    const QPointF between = (QPointF(from.center()) + QPointF(towards.center())) / 2;
    std::vector<QRect> keep_off;
    for (std::size_t i = 0; i < watched_.size(); ++i) {
        if (i != 2 && watched_[i] != nullptr && watched_[i]->isVisible()) {
            keep_off.push_back(rect_in(watched_[i], holder_).adjusted(-kGap, -kGap, kGap, kGap));
        }
    }

    // As near the middle of the two as it can lie without covering what must stay in sight.
    // The nearest place is the middle itself, or it lies against the edge of something kept
    // in sight or of the holder: trying every such edge in each direction finds it.
    QRect best(QPoint(0, 0), QSize(width, height));
    best.moveCenter(between.toPoint());
    std::vector<int> xs{best.left(), area.left(), area.right() + 1 - width};
    std::vector<int> ys{best.top(), area.top(), area.bottom() + 1 - height};
    for (const QRect& r : keep_off) {
        xs.push_back(r.left() - width);
        xs.push_back(r.right() + 1);
        ys.push_back(r.top() - height);
        ys.push_back(r.bottom() + 1);
    }
    double nearest = std::numeric_limits<double>::max();
    for (int x : xs) {
        for (int y : ys) {
            const QRect candidate(x, y, width, height);
            if (!area.contains(candidate) ||
                std::any_of(keep_off.begin(), keep_off.end(),
                            [&](const QRect& r) { return candidate.intersects(r); })) {
                continue;
            }
            const QPointF offset = QPointF(candidate.center()) - between;
            const double distance = offset.x() * offset.x() + offset.y() * offset.y();
            if (distance < nearest) {
                nearest = distance;
                best = candidate;
            }
        }
    }
    if (nearest == std::numeric_limits<double>::max()) {
        // No room clear of them all: in the middle, kept inside.
        best.moveLeft(std::clamp(best.left(), area.left(), area.right() - width + 1));
        best.moveTop(std::clamp(best.top(), area.top(), area.bottom() - height + 1));
    }
    view_->setGeometry(best);

    if (number_ != nullptr) {
        // From the middle of the picture up to its top edge.
        const QRect over = rect_in(watched_[2], holder_);
        const QSize size = number_->sizeHint();
        const int rise = static_cast<int>(std::lround(over.height() / 2.0 * lift_));
        QRect placed(QPoint(0, 0), size);
        placed.moveCenter(QPoint(over.center().x(), over.center().y() - rise));
        placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() - size.width() + 1));
        placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() - size.height() + 1));
        number_->setGeometry(placed);
    }
}

}  // namespace kv
