// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "rules/core/character.h"
#include "rules/core/story_record.h"
#include "support/world.h"
#include "ui/kit/card_view.h"
#include "ui/library/card_library.h"

namespace kv::testing {

using Ids = std::vector<std::string>;

inline Ids pile_ids(const std::vector<Card*>& pile) {
    Ids ids;
    for (const Card* card : pile) {
        ids.push_back(card->card_id);
    }
    return ids;
}

inline Ids grid_ids(const CardGrid& grid) {
    Ids ids;
    for (const CardView* view : grid.cards()) {
        ids.push_back(view->card().card_id);
    }
    return ids;
}

inline Ids shown_ids(const CardGrid& grid) {
    Ids ids;
    for (const CardView* view : grid.shown_cards()) {
        ids.push_back(view->card().card_id);
    }
    return ids;
}

// A campaign in town: the story record, its three mages and a shown card library.
struct LibraryWorld {
    explicit LibraryWorld(QSize size = QSize(1280, 720)) {
        create_story_record(w.g);
        for (const char* color : kMageColors) {
            mages.push_back(
                std::make_unique<Character>(*w.g.story_mode_details.mage(color), w.cards, w.g.rng));
        }
        library = std::make_unique<CardLibrary>(w.g);
        library->resize(size);
        library->show();
    }

    Character& blue() { return *mages[0]; }
    Character& red() { return *mages[1]; }
    MageRecord& entry(const char* color) { return *w.g.story_mode_details.mage(color); }

    static void click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Lets pending layout passes run, without waiting for any game pause.
    static void settle() { QCoreApplication::processEvents(); }

    World w;
    std::vector<std::unique_ptr<Character>> mages;
    std::unique_ptr<CardLibrary> library;
};

}  // namespace kv::testing
