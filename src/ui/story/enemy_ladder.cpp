// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/enemy_ladder.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "rules/core/globals.h"
#include "rules/core/record.h"
#include "rules/story/ladder.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"
#include "ui/kit/translations.h"
#include "ui/story/ladder_button.h"

namespace kv {

EnemyLadder::EnemyLadder(const Globals& g, QWidget* parent, Scaler& scaler) : QFrame(parent) {
    setObjectName(QStringLiteral("EnemyLadder"));
    style::set_role(this, "panel");
    title_ = new QLabel(tr("Enemy Ladder"), this);
    title_->setObjectName(QStringLiteral("EnemyLadderTitle"));
    style::set_role(title_, "title");
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("EnemyScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFrameShape(QFrame::NoFrame);
    list_ = new QWidget;
    list_->setObjectName(QStringLiteral("EnemyList"));
    list_->setAutoFillBackground(false);
    auto* enemies = new QVBoxLayout(list_);
    enemies->setContentsMargins(0, 0, 0, 0);
    scroll_->setWidget(list_);
    scroll_->viewport()->setAutoFillBackground(false);
    // The ladder's list shows the town through it (the application style sheet says so).
    auto* column = new QVBoxLayout(this);
    column->addWidget(title_);
    column->addWidget(scroll_, 1);

    for (const Rung& rung : ladder_rungs(g.story_mode_details, g.characters)) {
        const Record& record = *g.characters.enemy_record(rung.enemy_name);
        auto* button = new LadderButton(QString::fromStdString(rung.enemy_name),
                                        character_text(record.value("char_name", rung.enemy_name)),
                                        QString::fromStdString(record.value("icon", std::string())),
                                        character_text(record.value("description", std::string())),
                                        rung.index, rung.standing, list_);
        button->setEnabled(rung.open());
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { emit enemy_pressed(button); });
        enemies->addWidget(button, 1);
        buttons_.push_back(button);
    }

    scaler.also([this, column](double scale) {
        QFont title_font = style::scaled_font(16, scale, true);
        title_font.setFamily(QStringLiteral("DejaVu Serif"));
        title_->setFont(title_font);
        column->setContentsMargins(style::px(14 * scale), style::px(12 * scale),
                                   style::px(14 * scale), style::px(14 * scale));
        for (LadderButton* button : buttons_) {
            button->set_scale(scale);
        }
    });
    scaler.spacing(column, 10);
    scaler.spacing(enemies, 10);
}

void EnemyLadder::show_next() {
    for (LadderButton* button : buttons_) {
        if (button->standing() == LadderStanding::next) {
            scroll_->ensureWidgetVisible(button, 0, 0);
        }
    }
}

}  // namespace kv
