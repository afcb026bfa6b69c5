// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/journey_panel.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "rules/core/globals.h"
#include "rules/core/record.h"
#include "rules/data/character_catalogue.h"
#include "rules/story/ladder.h"
#include "ui/kit/scaler.h"
#include "ui/kit/style.h"
#include "ui/story/ladder_track.h"

namespace kv {

JourneyPanel::JourneyPanel(QWidget* parent, Scaler& scaler) : QFrame(parent) {
    setObjectName(QStringLiteral("Journey"));
    style::set_role(this, "panel");
    title_ = new QLabel(QCoreApplication::translate("JourneyPanel", "The Road So Far"), this);
    title_->setObjectName(QStringLiteral("JourneyTitle"));
    style::set_role(title_, "title");
    track_ = new LadderTrack(this);
    track_->setObjectName(QStringLiteral("LadderTrack"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("JourneyText"));
    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("JourneyCounts"));
    counts_->setWordWrap(true);
    style::set_role(counts_, "muted");
    // As tall as what it shows: the room the town has to spare goes between the mages.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(this);
    column->addWidget(title_);
    column->addWidget(track_);
    column->addWidget(text_);
    column->addWidget(counts_);

    scaler.also([this, column](double scale) {
        QFont title_font = style::scaled_font(16, scale, true);
        title_font.setFamily(QStringLiteral("DejaVu Serif"));
        title_->setFont(title_font);
        column->setContentsMargins(style::px(16 * scale), style::px(12 * scale),
                                   style::px(16 * scale), style::px(12 * scale));
    });
    scaler.font(text_, 13, true);
    scaler.font(counts_, 11);
    scaler.fixed_height(track_, 26);
    scaler.spacing(column, 8);
}

void JourneyPanel::show_story(const Globals& g) {
    const StoryRecord& story = g.story_mode_details;
    const int rungs = static_cast<int>(g.characters.story_mode_enemies.size());
    const int beaten = rungs_beaten(story, g.characters);
    track_->set_progress(beaten, rungs);
    text_->setText(
        beaten >= rungs
            ? QCoreApplication::translate("JourneyPanel", "Every foe on the ladder beaten!")
            : QCoreApplication::translate("JourneyPanel", "Foes beaten: %1 of %2")
                  .arg(beaten)
                  .arg(rungs));
    counts_->setText(QCoreApplication::translate(
                         "JourneyPanel", "Victories: %1    Battles started: %2    Party gold: %3")
                         .arg(story.total_wins.value_or(0))
                         .arg(story.battles_started.value_or(0))
                         .arg(party_gold(story)));
    setAccessibleName(
        QCoreApplication::translate("JourneyPanel", "%1. %2").arg(text_->text(), counts_->text()));
}

}  // namespace kv
