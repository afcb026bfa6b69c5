// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/foe_facts.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include "ui/kit/panel_look.h"
#include "ui/kit/style.h"
#include "ui/kit/theme.h"

namespace kv {

namespace {

QColor difficulty_colour(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy:
            return detail::qcolor(theme::success);
        case Difficulty::fair:
            return detail::qcolor(theme::accent);
        case Difficulty::hard:
            return detail::qcolor(theme::danger);
        case Difficulty::out_of_reach:
            return detail::qcolor(theme::danger);
    }
    return detail::qcolor(theme::text);
}

}  // namespace

FoeFacts foe_facts(const Record& record, const std::string& name) {
    FoeFacts facts;
    const auto whole = [&record](const char* key) {
        const auto found = record.find(key);
        return found != record.end() && found->is_number() ? found->get<int>() : 0;
    };
    facts.hp = whole("hp_max");
    facts.speed = whole("speed");
    facts.difficulty = enemy_difficulty(name);
    return facts;
}

QString foe_stats_text(const FoeFacts& facts) {
    return QCoreApplication::translate("kv::FoeFacts", "HP %1 \u00b7 Speed %2")
        .arg(facts.hp)
        .arg(facts.speed);
}

QString difficulty_text(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy:
            return QCoreApplication::translate("kv::FoeFacts", "Easy");
        case Difficulty::fair:
            return QCoreApplication::translate("kv::FoeFacts", "Fair");
        case Difficulty::hard:
            return QCoreApplication::translate("kv::FoeFacts", "Hard");
        case Difficulty::out_of_reach:
            return QCoreApplication::translate("kv::FoeFacts", "Out of reach");
    }
    return {};
}

QString foe_facts_spoken(const FoeFacts& facts) {
    QString spoken = QCoreApplication::translate("kv::FoeFacts", "%1 hit points, speed %2")
                         .arg(facts.hp)
                         .arg(facts.speed);
    if (!facts.difficulty) {
        return spoken;
    }
    switch (*facts.difficulty) {
        case Difficulty::easy:
            return spoken +
                   QCoreApplication::translate("kv::FoeFacts", ", easy for the starting mages");
        case Difficulty::fair:
            return spoken + QCoreApplication::translate("kv::FoeFacts",
                                                        ", a fair fight for the starting mages");
        case Difficulty::hard:
            return spoken +
                   QCoreApplication::translate("kv::FoeFacts", ", hard for the starting mages");
        case Difficulty::out_of_reach:
            return spoken + QCoreApplication::translate("kv::FoeFacts",
                                                        ", out of reach of the starting mages");
    }
    return spoken;
}

QRectF paint_difficulty_mark(QPainter& painter, qreal right, qreal top, qreal height,
                             Difficulty difficulty) {
    QFont font = style::scaled_font(1, 1, true);
    font.setPixelSize(std::max(9, static_cast<int>(height * 0.62)));
    const QFontMetricsF metrics(font);
    const QString text = difficulty_text(difficulty);
    const qreal width = metrics.horizontalAdvance(text) + height * 0.9;
    const QRectF pill(right - width, top, width, height);
    const QColor colour = difficulty_colour(difficulty);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, std::max(1.0, height / 14)));
    painter.setBrush(detail::qcolor(theme::ink, 225));
    painter.drawRoundedRect(pill, height / 2, height / 2);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(pill, Qt::AlignCenter, text);
    painter.restore();
    return pill;
}

}  // namespace kv
