// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include <QColor>
#include <QString>

#include "rules/core/record.h"
#include "rules/data/enemy_difficulty.h"

class QPainter;
class QRectF;

namespace kv {

// What a player should know of a foe before choosing to fight it: its hit points, its speed
// and how hard it is for the three starting mages (the balance table's mark).
struct FoeFacts {
    int hp = 0;
    int speed = 0;
    std::optional<Difficulty> difficulty;
};

// The facts of the roster record of the enemy called `name`.
FoeFacts foe_facts(const Record& record, const std::string& name);

// "HP 30 · Speed 3"
QString foe_stats_text(const FoeFacts& facts);
// "Easy", "Fair", "Hard", "Out of reach"
QString difficulty_text(Difficulty difficulty);
// What a screen reader says: "30 hit points, speed 3, easy for the starting mages".
QString foe_facts_spoken(const FoeFacts& facts);

// The difficulty as a small pill of its word, in its colour on a dark ground that reads on any
// tile, its right edge at `right` and its top at `top`; gives the rectangle it took.
QRectF paint_difficulty_mark(QPainter& painter, qreal right, qreal top, qreal height,
                             Difficulty difficulty);

}  // namespace kv
