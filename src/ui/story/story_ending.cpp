// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/story_ending.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "rules/core/globals.h"
#include "rules/core/story_record.h"
#include "rules/story/ladder.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"

namespace kv {

StoryEnding::StoryEnding(const Globals& g, QWidget* holder)
    : PopupCard(holder, QStringLiteral("StoryEnding"), 170), g_(g) {
    setAccessibleName(tr("The ladder is conquered"));
    onwards_ = add_button(tr("Onwards"), QStringLiteral("EndingOnwards"), "primary");
    buttons()->setAlignment(onwards_, Qt::AlignHCenter);
    set_keys(onwards_, onwards_);
    connect(onwards_, &QPushButton::clicked, this, &QWidget::hide);
    set_width(0.5, 480, 640);

    QLayout* column = card()->layout();
    scaler().also([this, column](double scale) {
        column->setContentsMargins(style::px(30 * scale), style::px(26 * scale),
                                   style::px(30 * scale), style::px(22 * scale));
        QFont title_font = style::scaled_font(22, scale, true);
        title_font.setFamily(QStringLiteral("DejaVu Serif"));
        title()->setFont(title_font);
        onwards_->setMinimumSize(style::px(160 * scale), style::px(46 * scale));
    });
    scaler().font(text(), 12.5);
    text()->setWordWrap(true);
}

void StoryEnding::show_ending() {
    const StoryRecord& story = g_.story_mode_details;
    int dealt = 0;
    int taken = 0;
    int prevented = 0;
    int falls = 0;
    for (const MageRecord& mage : story.mages) {
        dealt += mage.total_damage_dealt.value_or(0);
        taken += mage.total_damage_taken.value_or(0);
        prevented += mage.total_damage_prevented.value_or(0);
        falls += mage.total_deaths.value_or(0);
    }
    const int rungs = static_cast<int>(g_.characters.story_mode_enemies.size());
    set_title(tr("The ladder is conquered!"));
    const QStringList lines = {
        tr("All %1 foes of the ladder have fallen to your mages.").arg(rungs),
        QString(),
        tr("Victories: %1").arg(story.total_wins.value_or(0)),
        tr("Battles started: %1").arg(story.battles_started.value_or(0)),
        tr("Cards played: %1").arg(story.total_cards_played.value_or(0)),
        tr("Damage dealt: %1").arg(dealt),
        tr("Damage taken: %1 (%2 more stopped by colour points)").arg(taken).arg(prevented),
        tr("Mages fallen: %1").arg(falls),
        tr("Party gold: %1").arg(party_gold(story)),
        QString(),
        tr("The story goes on: every rung can be fought again, and the shop stays open."),
    };
    set_text(lines.join(QLatin1Char('\n')));
    open();
    onwards_->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
