// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/card_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QLayout>

#include "rules/core/card.h"
#include "support/world.h"
#include "ui/kit/card_view.h"

namespace kv {
namespace {

using testing::World;

// A shown grid wide enough for several columns, and the cards its views show.
struct CardGridTest : ::testing::Test {
    CardGridTest() {
        grid.resize(700, 500);
        grid.show();
    }

    CardView* make(const char* id) {
        cards.push_back(std::make_unique<Card>(w.cards.at(id)));
        return new CardView(*cards.back());
    }

    void settle() { grid.layout()->activate(); }

    std::vector<std::string> shown_ids() const {
        std::vector<std::string> ids;
        for (const CardView* view : grid.shown_cards()) {
            ids.push_back(view->card().card_id);
        }
        return ids;
    }

    // Whether the grid itself, without its cards, paints anything over a plain background.
    bool paints_something() {
        QImage image(grid.size(), QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        grid.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::magenta)) {
                    return true;
                }
            }
        }
        return false;
    }

    World w;
    // Declared before the grid: the views the grid deletes show these cards.
    std::vector<std::unique_ptr<Card>> cards;
    CardGrid grid;
};

TEST_F(CardGridTest, ShowOnlyShowsTheGivenCardsInTheirOrderAndKeepsTheRestHidden) {
    CardView* red = make("add_1_red");
    CardView* blue = make("add_1_blue");
    CardView* yellow = make("add_1_yellow");
    grid.append(red);
    grid.append(blue);
    grid.append(yellow);
    CardView* green = make("add_1_green");

    grid.show_only({yellow, green, red});
    settle();
    EXPECT_EQ(shown_ids(), (std::vector<std::string>{"add_1_yellow", "add_1_green", "add_1_red"}));
    EXPECT_EQ(grid.count(), 4) << "the hidden card is kept, the new one taken over";
    EXPECT_EQ(green->parentWidget(), &grid);
    EXPECT_TRUE(blue->isHidden());
    // One row, in the given order, the hidden card leaving no hole.
    ASSERT_GE(grid.column_count(), 3);
    EXPECT_EQ(yellow->y(), red->y());
    EXPECT_LT(yellow->geometry().right(), green->x());
    EXPECT_LT(green->geometry().right(), red->x());
    EXPECT_LT(red->x() - green->geometry().right(), red->width());

    grid.show_only({blue});
    settle();
    EXPECT_EQ(shown_ids(), (std::vector<std::string>{"add_1_blue"}));
    EXPECT_EQ(blue->geometry().topLeft(), yellow->geometry().topLeft())
        << "the one shown card takes the first place";

    grid.show_only({});
    EXPECT_TRUE(grid.shown_cards().empty());
    EXPECT_EQ(grid.count(), 4);
}

struct EmptyTextCase {
    const char* name;
    bool with_text;
    int cards;
    bool cards_hidden;
    bool written;
};

class CardGridEmptyText : public CardGridTest,
                          public ::testing::WithParamInterface<EmptyTextCase> {};

TEST_P(CardGridEmptyText, IsWrittenOnlyWhileNoCardIsOnShow) {
    const EmptyTextCase& c = GetParam();
    if (c.with_text) {
        grid.set_empty_text(QStringLiteral("Nothing here yet."));
    }
    std::vector<CardView*> shown;
    for (int i = 0; i < c.cards; ++i) {
        CardView* view = make("red_basic_attack");
        grid.append(view);
        shown.push_back(view);
    }
    grid.show_only(c.cards_hidden ? std::vector<CardView*>() : shown);
    settle();
    EXPECT_EQ(paints_something(), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, CardGridEmptyText,
    ::testing::Values(EmptyTextCase{"EmptyWithoutText", false, 0, false, false},
                      EmptyTextCase{"EmptyWithText", true, 0, false, true},
                      EmptyTextCase{"CardsOnShow", true, 2, false, false},
                      EmptyTextCase{"EveryCardHidden", true, 2, true, true}),
    [](const ::testing::TestParamInfo<EmptyTextCase>& param) { return param.param.name; });

}  // namespace
}  // namespace kv
