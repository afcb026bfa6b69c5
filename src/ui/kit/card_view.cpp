// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/card_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTextLayout>
#include <QVariantAnimation>

#include "rules/core/card.h"
#include "rules/core/timings.h"
#include "ui/kit/pictures.h"
#include "ui/kit/settings.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"
#include "ui/kit/translations.h"

namespace kv {

namespace {

// The card is drawn on a 140 x 196 grid and scaled to the widget: one unit is 1/140 of the
// card's width.
constexpr qreal kBaseWidth = 140.0;
constexpr qreal kBaseHeight = 196.0;

QColor qcolor(theme::Rgb c, int alpha = 255) {
    return QColor(c.r, c.g, c.b, alpha);
}

QColor qcolor(theme::Rgba c) {
    return QColor(c.r, c.g, c.b, c.a);
}

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

const char* mana_symbol(const char* colour) {
    if (colour[0] == 'r')
        return "Red-Symbol.png";
    if (colour[0] == 'b')
        return "Blue-Symbol.png";
    return "Yellow-Symbol.png";
}

QFont sized_font(const QFont& base, qreal pixels, int weight) {
    QFont font = base;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// Lays the text out in lines no wider than `width`, breaking between words where it can and
// inside a word that is too long on its own.
QStringList wrap(const QString& text, const QFont& font, qreal width) {
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

// A text with a dark outline, readable on any face colour and under the overlay.
void draw_outlined_text(QPainter& p, const QPointF& centre, const QString& text, const QFont& font,
                        const QColor& fill, const QColor& outline, qreal outline_width) {
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    const QPointF baseline(centre.x() - width / 2,
                           centre.y() + (metrics.ascent() - metrics.descent()) / 2);
    QPainterPath path;
    path.addText(baseline, font, text);
    p.save();
    p.setPen(QPen(outline, outline_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void draw_picture(QPainter& p, const QString& name, const QRectF& box, qreal ratio) {
    const QSize size(static_cast<int>(std::ceil(box.width())),
                     static_cast<int>(std::ceil(box.height())));
    const QPixmap pixmap = scaled_picture(name, size, ratio);
    if (pixmap.isNull()) {
        // A missing picture leaves an empty frame where it would be.
        p.save();
        p.setPen(QPen(qcolor(theme::ink, 120), 1.0, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(box.adjusted(1, 1, -1, -1));
        p.restore();
        return;
    }
    const QSizeF shown = pixmap.deviceIndependentSize();
    const QRectF target(box.center().x() - shown.width() / 2, box.center().y() - shown.height() / 2,
                        shown.width(), shown.height());
    p.drawPixmap(target, pixmap, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
}

struct CostFigure {
    const char* element;
    const char* colour;
    ManaColor mana;
};

// The cost figures from left to right, as the card shows them.
constexpr CostFigure kCostFigures[] = {{"RedText", "red", ManaColor::red},
                                       {"BlueText", "blue", ManaColor::blue},
                                       {"YellowText", "yellow", ManaColor::yellow}};

// A cost figure's pill, in card units.
QRectF cost_pill(std::size_t index) {
    const qreal pill_width = 38, pill_height = 26, gap = 4;
    const qreal left = (kBaseWidth - 3 * pill_width - 2 * gap) / 2;
    return QRectF(left + static_cast<qreal>(index) * (pill_width + gap), 58, pill_width,
                  pill_height);
}

constexpr qreal kPi = 3.14159265358979323846;

// The plate of a cost figure the pool cannot pay: a dark red under the danger colour.
constexpr theme::Rgb kMissingPlate{0x4a, 0x14, 0x1c};

}  // namespace

QString shortfall_text(const ManaPool& missing) {
    QStringList parts;
    for (const CostFigure& figure : kCostFigures) {
        const int amount = missing[figure.mana];
        if (amount <= 0) {
            continue;
        }
        switch (figure.mana) {
            case ManaColor::red:
                parts << QCoreApplication::translate("CardView", "%n more red", nullptr, amount);
                break;
            case ManaColor::blue:
                parts << QCoreApplication::translate("CardView", "%n more blue", nullptr, amount);
                break;
            case ManaColor::yellow:
                parts << QCoreApplication::translate("CardView", "%n more yellow", nullptr, amount);
                break;
        }
    }
    QString list;
    if (parts.size() == 1) {
        list = parts[0];
    } else if (parts.size() == 2) {
        list = QCoreApplication::translate("CardView", "%1 and %2").arg(parts[0], parts[1]);
    } else if (parts.size() == 3) {
        list = QCoreApplication::translate("CardView", "%1, %2 and %3")
                   .arg(parts[0], parts[1], parts[2]);
    } else {
        return {};
    }
    return QCoreApplication::translate("CardView", "needs %1").arg(list);
}

CardView::CardView(Card& card, QWidget* parent) : QAbstractButton(parent), card_(card) {
    setObjectName(QStringLiteral("Card"));
    setProperty("card_id", QString::fromStdString(card_.card_id));
    // Reachable with Tab for players who want it; a click does not take the focus away from
    // the screen, whose own keys play the hand.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The button follows the model through sync(); a card the model has disabled since
        // is not played even if the button has not caught up yet.
        if (!card_.disabled) {
            emit card_played_signal(&card_);
        }
    });
    sync();
}

void CardView::sync() {
    setEnabled(!card_.disabled);
    // What the painting shows beyond the card's fixed face: repaint only when it changed.
    Painted now{card_.disabled,         card_.overlay, card_.shortcut_text, card_.shop_cost_text,
                card_.has_cost_section, card_.refusal, card_.missing_mana,  card_.played_this_turn};
    if (painted_ && *painted_ == now) {
        return;
    }
    painted_ = now;
    const QString description =
        QString::fromStdString(card_.accessible_description(translated_wording()));
    setAccessibleName(spoken_name(description));
    QString tip = description;
    if (!card_.shop_cost_text.empty()) {
        tip +=
            QLatin1Char('\n') + tr("Price: %1").arg(QString::fromStdString(card_.shop_cost_text));
    }
    const QString refusal = refusal_text();
    if (!refusal.isEmpty()) {
        tip += QLatin1Char('\n') + refusal;
    }
    setToolTip(tip);
    setAccessibleDescription(refusal);
    update();
}

CardView::Look CardView::look() const {
    if (card_.overlay == CardOverlay::selected) {
        return Look::selected;
    }
    if (!card_.disabled) {
        return Look::plain;
    }
    if (card_.played_this_turn) {
        return Look::played;
    }
    if (card_.refusal == CardRefusal::mana) {
        return Look::short_of_mana;
    }
    return Look::greyed;
}

QColor CardView::figure_color(const QString& element) const {
    for (const CostFigure& figure : kCostFigures) {
        if (element == QLatin1String(figure.element)) {
            if (look() == Look::short_of_mana && card_.missing_mana[figure.mana] > 0) {
                return qcolor(theme::danger);
            }
            return qcolor(look() == Look::plain ? theme::text : theme::text_muted);
        }
    }
    return {};
}

QString CardView::refusal_text() const {
    if (!card_.disabled) {
        return {};
    }
    if (card_.played_this_turn) {
        return tr("Played this turn");
    }
    switch (card_.refusal) {
        case CardRefusal::enemy_turn:
            return tr("In the enemy's hand");
        case CardRefusal::no_actions:
            return tr("No action points left this turn");
        case CardRefusal::mana:
            return tr("Can't be played: %1").arg(shortfall_text(card_.missing_mana));
        case CardRefusal::played:
        case CardRefusal::none:
            break;
    }
    return {};
}

void CardView::show_refusal() {
    if (card_.refusal == CardRefusal::none || card_.refusal == CardRefusal::enemy_turn) {
        return;
    }
    const int ms = motion_ms(timings::kRefusalShakeMs);
    if (ms > 0) {
        if (refusal_ == nullptr) {
            refusal_ = new QVariantAnimation(this);
            refusal_->setStartValue(0.0);
            refusal_->setEndValue(1.0);
            connect(refusal_, &QVariantAnimation::valueChanged, this, [this] { update(); });
            connect(refusal_, &QVariantAnimation::finished, this, [this] { update(); });
        }
        refusal_->stop();
        refusal_->setDuration(ms);
        refusal_->start();
    }
    emit refusal_shown();
}

bool CardView::refusal_running() const {
    return refusal_ != nullptr && refusal_->state() == QAbstractAnimation::Running;
}

void CardView::finish_refusal() {
    if (refusal_running()) {
        refusal_->setCurrentTime(refusal_->duration());
        refusal_->stop();
        update();
    }
}

qreal CardView::shake_offset() const {
    if (!refusal_running()) {
        return 0;
    }
    // Three swings that die away.
    const qreal t = refusal_->currentValue().toReal();
    return timings::kRefusalShakePx * std::sin(t * 6 * kPi) * (1 - t);
}

bool CardView::event(QEvent* event) {
    // A disabled button ignores presses; this one tells why it cannot be played.
    if (event->type() == QEvent::MouseButtonPress && !isEnabled()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && hitButton(mouse->position().toPoint())) {
            show_refusal();
        }
    }
    return QAbstractButton::event(event);
}

QString CardView::spoken_name(const QString& description) const {
    // A card in hand says its key after its name: "Blue Strong Attack, key M, costs ...".
    QString key = QString::fromStdString(card_.shortcut_text);
    key.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    const QString name = card_name(card_);
    if (key.isEmpty() || !description.startsWith(name)) {
        return description;
    }
    return tr("%1, key %2").arg(name, key) + description.mid(name.size());
}

QString CardView::shown_text(const QString& element) const {
    if (element == QLatin1String("Name"))
        return card_name(card_);
    if (element == QLatin1String("Shortcut"))
        return QString::fromStdString(card_.shortcut_text);
    if (element == QLatin1String("ShopCost"))
        return QString::fromStdString(card_.shop_cost_text);
    if (!card_.has_cost_section)
        return {};
    for (const CostFigure& figure : kCostFigures) {
        if (element == QLatin1String(figure.element))
            return QString::number(card_.use(figure.mana));
    }
    return {};
}

bool CardView::shows_cost_section() const {
    return card_.has_cost_section;
}

QColor CardView::face_color() const {
    return qcolor(theme::card_tint(card_.tint()).face);
}

QColor CardView::overlay_color() const {
    switch (card_.overlay) {
        case CardOverlay::disabled:
            return qcolor(theme::disabled_overlay);
        case CardOverlay::selected:
            return qcolor(theme::selected_overlay);
        case CardOverlay::hidden:
            break;
    }
    return {};
}

QSize CardView::sizeHint() const {
    return QSize(140, 196);
}

QSize CardView::minimumSizeHint() const {
    return QSize(60, 84);
}

int CardView::heightForWidth(int width) const {
    return static_cast<int>(std::lround(width * kBaseHeight / kBaseWidth));
}

QRectF CardView::card_rect() const {
    // Room around the card for its shadow and the hover and selection rings.
    const qreal margin = std::max(2.0, std::min(width(), height()) * 0.025);
    const QRectF box = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    qreal w = box.width();
    qreal h = w * kBaseHeight / kBaseWidth;
    if (h > box.height()) {
        h = box.height();
        w = h * kBaseWidth / kBaseHeight;
    }
    return QRectF(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
}

bool CardView::hitButton(const QPoint& pos) const {
    return card_rect().contains(pos);
}

QString CardView::picture_key(qreal ratio) const {
    // Everything the painting depends on: the card's face, its state, the button's state and
    // the widget's size and type.
    QString key = QStringLiteral("kv-card:%1x%2@%3:%4%5%6%7%8%9:")
                      .arg(width())
                      .arg(height())
                      .arg(ratio)
                      .arg(card_.disabled ? 'd' : '-')
                      .arg(static_cast<int>(card_.overlay) * 10 + static_cast<int>(look()))
                      .arg(card_.has_cost_section ? 'c' : '-')
                      .arg(isDown() ? 'p' : '-')
                      .arg(isEnabled() && underMouse() ? 'h' : '-')
                      .arg(hasFocus() ? 'f' : '-');
    key += QString::fromStdString(card_.card_id) + QLatin1Char('|') +
           QString::fromStdString(card_.card_name) + QLatin1Char('|') + qstring(card_.tint()) +
           QLatin1Char('|') + QString::fromStdString(card_.shortcut_text) + QLatin1Char('|') +
           QString::fromStdString(card_.shop_cost_text) + QLatin1Char('|') +
           QString::number(card_.use_red) + QLatin1Char(',') + QString::number(card_.use_blue) +
           QLatin1Char(',') + QString::number(card_.use_yellow) + QLatin1Char('-') +
           QString::number(card_.missing_mana.red) + QLatin1Char(',') +
           QString::number(card_.missing_mana.blue) + QLatin1Char(',') +
           QString::number(card_.missing_mana.yellow);
    for (const Effect& effect : card_.effects) {
        key += QLatin1Char('|') + qstring(effect.picture()) + QLatin1Char('=') +
               QString::number(effect.amount);
    }
    return key + QLatin1Char('|') + font().key();
}

void CardView::paintEvent(QPaintEvent*) {
    if (card_rect().width() < 4) {
        return;
    }
    // A card looks the same every time it is in the same state, and a hand, the shop and the
    // library show the same few cards over and over: each look is drawn once into a picture
    // that Qt's pixmap cache keeps, and a repaint only copies it.
    const qreal ratio = devicePixelRatioF();
    const QString key = picture_key(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(static_cast<int>(std::ceil(width() * ratio)),
                          static_cast<int>(std::ceil(height() * ratio)));
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint_card(painter);
        painter.end();
        QPixmapCache::insert(key, picture);
    }
    QPainter p(this);
    const qreal offset = shake_offset();
    p.drawPixmap(QPointF(offset, 0), picture);
    if (refusal_running()) {
        p.translate(offset, 0);
        paint_refusal_pulse(p, 1.0 - refusal_->currentValue().toReal());
    }
}

void CardView::paint_refusal_pulse(QPainter& p, qreal strength) const {
    if (!card_.has_cost_section || card_.refusal != CardRefusal::mana || strength <= 0) {
        return;
    }
    const QRectF card = card_rect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(card.topLeft());
    p.scale(card.width() / kBaseWidth, card.width() / kBaseWidth);
    const int alpha = static_cast<int>(std::lround(255 * std::clamp(strength, 0.0, 1.0)));
    const QFont cost_font = sized_font(font(), 15, QFont::Black);
    for (std::size_t i = 0; i < std::size(kCostFigures); ++i) {
        const ManaColor mana = kCostFigures[i].mana;
        if (card_.missing_mana[mana] <= 0) {
            continue;
        }
        const QRectF pill = cost_pill(i);
        p.setPen(QPen(qcolor(theme::danger, alpha / 2), 5));
        p.setBrush(qcolor(theme::danger, alpha));
        p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        p.setFont(cost_font);
        p.setPen(qcolor(theme::ink, alpha));
        p.drawText(pill, Qt::AlignCenter, QString::number(card_.use(mana)));
    }
    p.restore();
}

void CardView::paint_card(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRectF card = card_rect();
    const qreal ratio = devicePixelRatioF();
    const theme::Tint tint = theme::card_tint(card_.tint());
    const bool disabled = card_.disabled;
    const Look drawn = look();
    const bool selected = drawn == Look::selected;

    // Everything below is in card units.
    p.translate(card.topLeft());
    if (isDown()) {
        p.translate(0, card.height() * 0.006);
    }
    p.scale(card.width() / kBaseWidth, card.width() / kBaseWidth);
    const qreal px = kBaseWidth / card.width();  // one device-independent pixel, in units
    const QRectF face(0, 0, kBaseWidth, kBaseHeight);
    const qreal radius = 10;

    // Shadow on the table, then the face in its tint with a soft sheen for depth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(face.translated(0, 2.5), radius, radius);
    QPainterPath outline;
    outline.addRoundedRect(face, radius, radius);
    p.setBrush(qcolor(tint.face));
    p.drawPath(outline);
    QLinearGradient sheen(0, 0, 0, kBaseHeight);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.40, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.65, QColor(0, 0, 0, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 45));
    p.setBrush(sheen);
    p.drawPath(outline);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1.0, px)));
    p.drawRoundedRect(face.adjusted(5, 5, -5, -5), 7, 7);

    const QFont base = font();
    const QColor light_text = disabled ? qcolor(theme::text_muted) : qcolor(theme::text);
    const QColor plate = qcolor(theme::ink, 225);

    // Badges: the big pictures and numbers in the middle of the card.
    const bool cost_section = card_.has_cost_section;
    const qreal badges_top = cost_section ? 90 : 60;
    const qreal badges_bottom = 154;
    const int count = static_cast<int>(card_.effects.size());
    if (count > 0) {
        const qreal icon = count == 1 ? 44 : (count == 2 ? 34 : 28);
        const QFont number_font = sized_font(base, count == 1 ? 34 : 27, QFont::Black);
        const QFontMetricsF metrics(number_font);
        std::vector<qreal> widths;
        qreal total = 0;
        for (const Effect& effect : card_.effects) {
            const qreal w = icon + 3 + metrics.horizontalAdvance(QString::number(effect.amount));
            widths.push_back(w);
            total += w;
        }
        const qreal gap = 10;
        total += gap * (count - 1);
        const qreal fit = std::min(1.0, 116 / total);
        p.save();
        const QPointF middle(kBaseWidth / 2, (badges_top + badges_bottom) / 2);
        p.translate(middle);
        p.scale(fit, fit);
        qreal x = -total / 2;
        for (int i = 0; i < count; ++i) {
            const Effect& effect = card_.effects[static_cast<std::size_t>(i)];
            // A soft light disc behind the picture keeps it apart from a face of its colour.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 80));
            const QRectF icon_box(x, -icon / 2, icon, icon);
            p.drawEllipse(icon_box.adjusted(-2, -2, 2, 2));
            draw_picture(p, qstring(effect.picture()), icon_box, ratio * card.width() / kBaseWidth);
            const QString number = QString::number(effect.amount);
            const qreal number_width = widths[static_cast<std::size_t>(i)] - icon - 3;
            draw_outlined_text(p, QPointF(x + icon + 3 + number_width / 2, 0), number, number_font,
                               QColor(255, 255, 255), qcolor(theme::ink), 4.5);
            x += widths[static_cast<std::size_t>(i)] + gap;
        }
        p.restore();
    }

    // The overlay lies over the face and the badges, whatever keeps the card from play; the
    // plates and their texts are drawn above it so that they stay readable, and so are the
    // marks that say why: the figures the pool cannot pay, the stamp of a card played.
    const QColor overlay = overlay_color();
    if (overlay.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(overlay);
        p.drawPath(outline);
    }

    // Name plate.
    const QRectF name_plate(8, 8, kBaseWidth - 16, 44);
    p.setPen(QPen(QColor(255, 255, 255, 45), std::max(1.0, px)));
    p.setBrush(plate);
    p.drawRoundedRect(name_plate, 7, 7);
    {
        const QString name = card_name(card_);
        const qreal text_width = name_plate.width() - 10;
        QFont name_font = sized_font(base, 14, QFont::Bold);
        QStringList lines;
        for (qreal size = 14; size >= 10.5; size -= 0.5) {
            name_font = sized_font(base, size, QFont::Bold);
            lines = wrap(name, name_font, text_width);
            if (lines.size() <= 2)
                break;
        }
        const QFontMetricsF metrics(name_font);
        if (lines.size() > 2) {
            const QString rest = QStringList(lines.mid(1)).join(QLatin1Char(' '));
            lines =
                QStringList{lines.first(), metrics.elidedText(rest, Qt::ElideRight, text_width)};
        }
        p.setFont(name_font);
        p.setPen(light_text);
        const qreal line_height = metrics.height();
        qreal y = name_plate.center().y() - line_height * lines.size() / 2;
        for (const QString& line : lines) {
            const QString shown = metrics.elidedText(line, Qt::ElideRight, text_width);
            p.drawText(QRectF(name_plate.left() + 5, y, text_width, line_height),
                       Qt::AlignCenter | Qt::TextSingleLine, shown);
            y += line_height;
        }
    }

    // Cost section: three figures, each with its mana symbol. A zero is shown, quietly; a
    // figure the pool cannot pay stands out in the danger colour.
    if (cost_section) {
        const QFont cost_font = sized_font(base, 15, QFont::Bold);
        for (std::size_t i = 0; i < std::size(kCostFigures); ++i) {
            const CostFigure& figure = kCostFigures[i];
            const int amount = card_.use(figure.mana);
            const bool missing =
                drawn == Look::short_of_mana && card_.missing_mana[figure.mana] > 0;
            p.save();
            if (amount == 0) {
                p.setOpacity(0.55);
            }
            const QRectF pill = cost_pill(i);
            p.setPen(missing ? QPen(qcolor(theme::danger), 2.4)
                             : QPen(QColor(255, 255, 255, 45), std::max(1.0, px)));
            p.setBrush(missing ? qcolor(kMissingPlate) : plate);
            p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
            draw_picture(p, QString::fromLatin1(mana_symbol(figure.colour)),
                         QRectF(pill.left() + 3, pill.top() + 3, 20, 20),
                         ratio * card.width() / kBaseWidth);
            p.setFont(cost_font);
            p.setPen(missing ? qcolor(theme::danger) : light_text);
            p.drawText(QRectF(pill.left() + 22, pill.top(), pill.width() - 24, pill.height()),
                       Qt::AlignCenter, QString::number(amount));
            p.restore();
        }
    }

    // Bottom row: the shortcut on a key cap at the left, the price at the right.
    const QFont small_font = sized_font(base, 12, QFont::Bold);
    const QFontMetricsF small_metrics(small_font);
    const qreal row_top = 162, row_height = 24;
    qreal shortcut_right = 8;
    if (!card_.shortcut_text.empty()) {
        const QString text = QString::fromStdString(card_.shortcut_text);
        const qreal w = std::min(60.0, std::max(28.0, small_metrics.horizontalAdvance(text) + 12));
        const QRectF cap(9, row_top, w, row_height);
        p.setPen(Qt::NoPen);
        p.setBrush(qcolor(theme::ink, 160));
        p.drawRoundedRect(cap.translated(0, 1.5), 5, 5);
        p.setPen(QPen(qcolor(theme::ink), 1.5));
        p.setBrush(qcolor(theme::panel));
        p.drawRoundedRect(cap, 5, 5);
        p.setFont(small_font);
        p.setPen(light_text);
        p.drawText(cap, Qt::AlignCenter,
                   small_metrics.elidedText(text, Qt::ElideRight, cap.width() - 6));
        shortcut_right = cap.right() + 4;
    }
    if (!card_.shop_cost_text.empty()) {
        const QString text = QString::fromStdString(card_.shop_cost_text);
        const qreal coin = 13;
        const qreal room = kBaseWidth - 9 - shortcut_right;
        const qreal w = std::min(room, small_metrics.horizontalAdvance(text) + coin + 16);
        const QRectF pill(kBaseWidth - 9 - w, row_top, w, row_height);
        p.setPen(QPen(qcolor(theme::accent, 140), std::max(1.0, px)));
        p.setBrush(plate);
        p.drawRoundedRect(pill, row_height / 2, row_height / 2);
        const QRectF coin_box(pill.left() + 6, pill.center().y() - coin / 2, coin, coin);
        p.setPen(QPen(QColor(0x9a, 0x6a, 0x10), 1.3));
        p.setBrush(qcolor(theme::accent));
        p.drawEllipse(coin_box);
        p.setPen(QPen(QColor(255, 240, 190, 200), 1.0));
        p.drawEllipse(coin_box.adjusted(3, 3, -3, -3));
        p.setFont(small_font);
        p.setPen(disabled ? qcolor(theme::accent, 200) : qcolor(theme::accent));
        const QRectF text_box(coin_box.right() + 3, pill.top(), pill.right() - coin_box.right() - 8,
                              row_height);
        p.drawText(text_box, Qt::AlignCenter,
                   small_metrics.elidedText(text, Qt::ElideRight, text_box.width()));
    }

    // A card played this turn: stamped over its grey.
    if (drawn == Look::played) {
        p.save();
        p.translate(kBaseWidth / 2, 112);
        p.rotate(-12);
        const QRectF stamp(-52, -16, 104, 32);
        p.setPen(QPen(qcolor(theme::text_muted), 2));
        p.setBrush(qcolor(theme::ink, 235));
        p.drawRoundedRect(stamp, 7, 7);
        QPainterPath tick;
        tick.moveTo(stamp.left() + 10, 0);
        tick.lineTo(stamp.left() + 16, 6);
        tick.lineTo(stamp.left() + 27, -7);
        p.setPen(QPen(qcolor(theme::success), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        const QFont stamp_font = sized_font(base, 14, QFont::Black);
        const QRectF words(stamp.left() + 30, stamp.top(), stamp.width() - 36, stamp.height());
        p.setFont(stamp_font);
        p.setPen(qcolor(theme::text));
        p.drawText(
            words, Qt::AlignCenter,
            QFontMetricsF(stamp_font).elidedText(tr("Played"), Qt::ElideRight, words.width()));
        p.restore();
    }

    // The edge: dark ink, as every picture of the game is outlined; rings for the states.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(qcolor(theme::ink), 3));
    p.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    if (selected) {
        p.setPen(QPen(QColor(0x9c, 0xe0, 0x9c), 3.5));
        p.drawRoundedRect(face.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    } else if (isEnabled() && underMouse()) {
        p.setPen(QPen(qcolor(theme::accent), 3));
        p.drawRoundedRect(face.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    }
    if (hasFocus()) {
        style::paint_focus_ring(p, face, radius);
    }
}

}  // namespace kv
