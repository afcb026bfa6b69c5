// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/ladder_odds.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "rules/battle/advisor.h"
#include "rules/core/story_record.h"
#include "support/advisor.h"
#include "support/world.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/odds_text.h"
#include "ui/kit/sliding_panels.h"
#include "ui/story/ladder_button.h"
#include "ui/story/shop_panel.h"
#include "ui/story/town_screen.h"

namespace kv {
namespace {

using testing::OddsShown;
using testing::run_sliced_work;
using testing::World;

class StandIn : public Screen {
  public:
    using Screen::Screen;
};

// The rules' own chance for the party of the story record against `enemy`.
QString ladder_text(const Globals& g, const std::string& enemy) {
    std::optional<OddsEstimate> estimate = OddsEstimate::ladder(g, enemy);
    if (!estimate) {
        ADD_FAILURE() << "no ladder estimate for " << enemy;
        return {};
    }
    while (!estimate->run_slice(std::numeric_limits<int>::max())) {
    }
    return chance_to_win_text(estimate->odds().win_chance);
}

class LadderOddsTest : public ::testing::Test {
  protected:
    LadderOddsTest() {
        register_story_screen(navigator, w.g);
        for (ScreenKind kind : {ScreenKind::MainMenu, ScreenKind::Battle}) {
            navigator.register_screen(kind,
                                      [](Navigator& nav) -> Screen* { return new StandIn(nav); });
        }
        navigator.set_end_program_handler([] {});
        navigator.resize(1280, 720);
        navigator.show();
    }

    TownScreen& town_at(int next_enemy) {
        create_story_record(w.g);
        w.g.story_mode_details.next_enemy_index = next_enemy;
        EXPECT_TRUE(navigator.switch_to(ScreenKind::StoryMode));
        return *qobject_cast<TownScreen*>(navigator.current());
    }

    // The rungs that show a chance, by name.
    static std::vector<std::string> rungs_with_odds(const TownScreen& town) {
        std::vector<std::string> names;
        for (const LadderButton* rung : town.enemy_buttons()) {
            if (!rung->odds_text().isEmpty()) {
                names.push_back(rung->objectName().toStdString());
            }
        }
        return names;
    }

    World w;
    Navigator navigator;
};

TEST_F(LadderOddsTest, TheNextFoeAloneShowsItsOddsAgainstTheParty) {
    const OddsShown odds;
    for (int next_enemy : {0, 2, 9, 10}) {
        SCOPED_TRACE(next_enemy);
        TownScreen& town = town_at(next_enemy);
        ASSERT_TRUE(run_sliced_work());
        const std::optional<std::string> next = w.g.characters.ladder_enemy(next_enemy);
        if (!next) {
            EXPECT_TRUE(rungs_with_odds(town).empty()) << "the whole ladder is beaten";
            continue;
        }
        EXPECT_EQ(rungs_with_odds(town), std::vector<std::string>{*next});
        const LadderButton* rung = town.ladder_odds()->next_rung();
        ASSERT_NE(rung, nullptr);
        EXPECT_EQ(rung->odds_text().toStdString(), ladder_text(w.g, *next).toStdString());
        EXPECT_TRUE(rung->accessibleDescription().startsWith(rung->odds_text()));
    }
}

TEST_F(LadderOddsTest, TheOddsComeAndGoWithTheOption) {
    OddsShown odds(false);
    TownScreen& town = town_at(1);
    ASSERT_TRUE(run_sliced_work());
    EXPECT_TRUE(rungs_with_odds(town).empty());
    EXPECT_FALSE(town.ladder_odds()->estimating());

    odds.set(true);
    EXPECT_EQ(town.ladder_odds()->next_rung()->odds_text().toStdString(),
              chance_to_win_text(std::nullopt).toStdString())
        << "the rung says the chance is on its way";
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(town.ladder_odds()->next_rung()->odds_text().toStdString(),
              ladder_text(w.g, "Wolf").toStdString());

    odds.set(false);
    EXPECT_TRUE(rungs_with_odds(town).empty());
    EXPECT_FALSE(town.ladder_odds()->estimating());
}

TEST_F(LadderOddsTest, AnUpgradeBoughtInTheShopIsWeighedOnTheWayBackToTown) {
    const OddsShown odds;
    TownScreen& town = town_at(3);
    w.g.story_mode_details.mage("red_mage")->gold = 100;
    ASSERT_TRUE(run_sliced_work());
    LadderButton* next = town.ladder_odds()->next_rung();
    ASSERT_NE(next, nullptr);
    const std::string enemy = next->objectName().toStdString();

    QTest::mouseClick(town.mage_panels()[1]->findChild<QPushButton*>(QStringLiteral("ShopButton")),
                      Qt::LeftButton);
    SlidingPanels::finish_all_slides();
    ShopPanel* shop = town.shop();
    QPushButton* max_hp = nullptr;
    for (QPushButton* b : shop->upgrade_buttons()) {
        if (b->property("upgrade_name").toString() == QLatin1String("+10 Max HP")) {
            max_hp = b;
        }
    }
    ASSERT_NE(max_hp, nullptr);
    QTest::mouseClick(max_hp, Qt::LeftButton);
    QTest::mouseClick(shop->findChild<QPushButton*>(QStringLiteral("ConfirmSale")), Qt::LeftButton);
    ASSERT_EQ(w.g.story_mode_details.mage("red_mage")->hp_max, 25);
    QTest::mouseClick(shop->back_button(), Qt::LeftButton);
    SlidingPanels::finish_all_slides();

    EXPECT_TRUE(town.ladder_odds()->estimating());
    ASSERT_TRUE(run_sliced_work());
    EXPECT_EQ(next->odds_text().toStdString(), ladder_text(w.g, enemy).toStdString());
}

}  // namespace
}  // namespace kv
