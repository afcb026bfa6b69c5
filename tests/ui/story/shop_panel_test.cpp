// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/shop_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include "rules/core/character.h"
#include "rules/core/story_record.h"
#include "support/world.h"
#include "ui/kit/card_view.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/sliding_panels.h"
#include "ui/library/card_library.h"

namespace kv {
namespace {

using testing::World;

const QString kPurchaseQuestion = QStringLiteral(
    "Would you like to buy this card from the shop and put it into your main deck or your "
    "sideboard?");
const QString kUpgradeQuestion =
    QStringLiteral("Are you sure you want to buy this upgrade from the shop?");
const QString kSaleQuestion =
    QStringLiteral("Are you sure you want to sell this card to the shop?");

std::vector<std::string> ids(const std::vector<CardView*>& views) {
    std::vector<std::string> out;
    for (CardView* view : views)
        out.push_back(view->card().card_id);
    return out;
}

std::vector<std::string> enabled_ids(const std::vector<CardView*>& views) {
    std::vector<std::string> out;
    for (CardView* view : views) {
        if (view->isEnabled())
            out.push_back(view->card().card_id);
    }
    return out;
}

CardView* view_of(const std::vector<CardView*>& views, const std::string& id) {
    for (CardView* view : views) {
        if (view->card().card_id == id)
            return view;
    }
    return nullptr;
}

// A new campaign in town; the shop is opened for one of its mages.
struct ShopPanelTest : ::testing::Test {
    ShopPanelTest() {
        create_story_record(w.g);
        w.g.in_battle = false;
        shop = std::make_unique<ShopPanel>(w.g);
        shop->resize(1280, 720);
        shop->show();
    }

    MageRecord& entry(const char* colour = "blue_mage") {
        return *w.g.story_mode_details.mage(colour);
    }

    void open_for(const char* colour = "blue_mage") {
        town_mage = std::make_unique<Character>(entry(colour), w.cards, w.g.rng);
        shop->setup_with_character(*town_mage);
    }

    template <typename T = QWidget>
    T* find(const char* name) const {
        return shop->findChild<T*>(QString::fromLatin1(name));
    }
    bool shown(const char* name) const {
        QWidget* widget = find(name);
        return widget != nullptr && widget->isVisibleTo(shop.get());
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QPushButton* upgrade(const char* name) const {
        for (QPushButton* b : shop->upgrade_buttons()) {
            if (b->property("upgrade_name").toString() == QLatin1String(name))
                return b;
        }
        return nullptr;
    }
    QString dialog_text() const { return find<QLabel>("ConfirmText")->text(); }
    QString shopper_text(const char* label) const {
        QWidget* group = shop->shopper_panel()->findChild<QWidget*>(QStringLiteral("ShopOptions"));
        if (QString::fromLatin1(label) != QLatin1String("GoldText"))
            group = shop->shopper_panel();
        return group->findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    void expect_browsing() const {
        EXPECT_TRUE(shown("CardsForSale"));
        EXPECT_TRUE(shown("Upgrades"));
        EXPECT_TRUE(shown("Back"));
        EXPECT_FALSE(shown("ConfirmDialog"));
        EXPECT_FALSE(shown("MageSellCards"));
        EXPECT_EQ(shop->card_to_be_purchased(), nullptr);
        EXPECT_EQ(shop->card_to_be_sold(), nullptr);
        EXPECT_TRUE(shop->upgrade_to_be_purchased().isEmpty());
    }

    World w;
    std::unique_ptr<Character> town_mage;
    std::unique_ptr<ShopPanel> shop;
};

TEST_F(ShopPanelTest, OpensWithTheShoppersOfferPricesAndUpgrades) {
    open_for("blue_mage");
    ASSERT_NE(shop->active_shopper(), nullptr);
    EXPECT_NE(shop->active_shopper(), town_mage.get()) << "the shop builds a mage of its own";
    EXPECT_TRUE(shop->active_shopper()->current_shopper);
    EXPECT_TRUE(shop->shopper_panel()->findChild<QWidget*>("ShopOptions")->isVisibleTo(shop.get()));
    EXPECT_EQ(shopper_text("GoldText"), "Gold: 10");
    expect_browsing();

    const auto add_mana = shop->add_mana_for_sale();
    EXPECT_EQ(ids(add_mana), (std::vector<std::string>{"add_1_blue", "add_2_blue", "add_3_blue",
                                                       "add_4_blue", "add_5_blue"}));
    EXPECT_EQ(enabled_ids(add_mana),
              (std::vector<std::string>{"add_1_blue", "add_2_blue", "add_3_blue"}));
    EXPECT_EQ(ids(shop->attacks_for_sale()),
              (std::vector<std::string>{"blue_basic_attack", "blue_strong_attack",
                                        "blue_mega_attack", "blue_giga_attack"}));
    EXPECT_EQ(view_of(add_mana, "add_4_blue")->shown_text("ShopCost"), "16 gold");
    EXPECT_TRUE(view_of(add_mana, "add_4_blue")->overlay_color().isValid()) << "greyed";
    EXPECT_FALSE(view_of(add_mana, "add_1_blue")->overlay_color().isValid());
    EXPECT_FALSE(view_of(add_mana, "add_1_blue")->shows_cost_section());
    EXPECT_TRUE(shop->attacks_for_sale().front()->shows_cost_section());

    const auto tabs = find<QTabWidget>("CardsForSale");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Add Mana");
    EXPECT_EQ(tabs->tabText(1), "Basic Attacks");

    const QStringList captions = {"+10 Max HP - 10 gold", "+1 Speed - 10 gold",
                                  "+1 Blue Power - 10 gold", "+1 Red Power - 10 gold",
                                  "+1 Yellow Power - 10 gold"};
    const auto upgrades = shop->upgrade_buttons();
    ASSERT_EQ(upgrades.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(captions[i].toStdString());
        EXPECT_EQ(upgrades[i]->text(), captions[i]);
        EXPECT_EQ(upgrades[i]->accessibleName(), captions[i]);
        EXPECT_TRUE(upgrades[i]->isEnabled());
        EXPECT_GE(upgrades[i]->height(), 60);
    }
    // Skyblue, red and yellow faces; the two black ones keep the plain look.
    EXPECT_TRUE(upgrades[2]->styleSheet().contains("#87ceeb"));
    EXPECT_TRUE(upgrades[3]->styleSheet().contains("#ff0000"));
    EXPECT_TRUE(upgrades[4]->styleSheet().contains("#ffff00"));
    EXPECT_TRUE(upgrades[0]->styleSheet().isEmpty());
    EXPECT_TRUE(upgrades[1]->styleSheet().isEmpty());
}

TEST_F(ShopPanelTest, BuyingACardAsksWhereToPutIt) {
    struct Case {
        const char* button;
        std::vector<std::string> MageRecord::*list;
    };
    for (const Case& c : {Case{"PurchaseCardToMainDeck", &MageRecord::deck},
                          Case{"PurchaseCardToSideboard", &MageRecord::sideboard},
                          Case{"ConfirmSale", &MageRecord::sideboard}}) {
        SCOPED_TRACE(c.button);
        w.g.story_mode_details = StoryRecord();
        create_story_record(w.g);
        open_for("blue_mage");
        const std::size_t size_before = (entry().*c.list).size();

        CardView* pressed = view_of(shop->add_mana_for_sale(), "add_3_blue");
        QTest::mouseClick(pressed, Qt::LeftButton, {}, pressed->rect().center());
        ASSERT_TRUE(shown("ConfirmDialog"));
        EXPECT_EQ(dialog_text(), kPurchaseQuestion);
        EXPECT_TRUE(shown("PurchaseOptions"));
        EXPECT_FALSE(shown("CardsForSale"));
        EXPECT_FALSE(shown("Upgrades"));
        auto* shown_card = qobject_cast<CardView*>(shop->dialog_item());
        ASSERT_NE(shown_card, nullptr);
        EXPECT_NE(shown_card, pressed);
        EXPECT_EQ(shown_card->card().card_id, "add_3_blue");
        EXPECT_EQ(shown_card->shown_text("ShopCost"), "8 gold");
        ASSERT_NE(shop->card_to_be_purchased(), nullptr);

        EXPECT_FALSE(shown("UpgradeAndSaleOptions"));
        // "Yes" is not offered with a card to buy, yet pressed it buys into the sideboard.
        if (std::string(c.button) == "ConfirmSale") {
            shop->on_confirm_sale_pressed();
        } else {
            QTest::mouseClick(button(c.button), Qt::LeftButton);
        }
        EXPECT_EQ((entry().*c.list).size(), size_before + 1);
        EXPECT_EQ((entry().*c.list).back(), "add_3_blue");
        EXPECT_EQ(entry().gold, 2);
        EXPECT_EQ(shopper_text("GoldText"), "Gold: 2");
        expect_browsing();
        // Two gold left: only the cheapest card, and no upgrade.
        EXPECT_EQ(enabled_ids(shop->add_mana_for_sale()), (std::vector<std::string>{"add_1_blue"}));
        EXPECT_TRUE(enabled_ids(shop->attacks_for_sale()).empty());
        for (QPushButton* b : shop->upgrade_buttons())
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    }
}

TEST_F(ShopPanelTest, ADisabledCardOpensNoDialog) {
    open_for("red_mage");
    CardView* too_dear = view_of(shop->attacks_for_sale(), "red_giga_attack");
    ASSERT_NE(too_dear, nullptr);
    QTest::mouseClick(too_dear, Qt::LeftButton, {}, too_dear->rect().center());
    EXPECT_FALSE(shown("ConfirmDialog"));
    EXPECT_EQ(shop->card_to_be_purchased(), nullptr);
}

TEST_F(ShopPanelTest, PriceEqualToTheGoldIsOnSaleAndLeavesEverythingDisabled) {
    entry("yellow_mage").gold = 8;
    open_for("yellow_mage");
    CardView* strong = view_of(shop->attacks_for_sale(), "yellow_strong_attack");
    ASSERT_TRUE(strong->isEnabled());
    strong->click();
    button("PurchaseCardToMainDeck")->click();
    EXPECT_EQ(entry("yellow_mage").gold, 0);
    EXPECT_TRUE(enabled_ids(shop->add_mana_for_sale()).empty());
    EXPECT_TRUE(enabled_ids(shop->attacks_for_sale()).empty());
}

TEST_F(ShopPanelTest, AnUpgradeIsConfirmedThenWidensTheOfferAtOnce) {
    entry().gold = 12;
    open_for("blue_mage");
    QTest::mouseClick(upgrade("+1 Yellow Power"), Qt::LeftButton);
    ASSERT_TRUE(shown("ConfirmDialog"));
    EXPECT_EQ(dialog_text(), kUpgradeQuestion);
    EXPECT_TRUE(shown("UpgradeAndSaleOptions"));
    EXPECT_FALSE(shown("PurchaseOptions"));
    EXPECT_FALSE(shown("CardsForSale"));
    EXPECT_FALSE(shown("Upgrades"));
    auto* copy = qobject_cast<QPushButton*>(shop->dialog_item());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "+1 Yellow Power - 10 gold");
    EXPECT_EQ(copy->property("upgrade_name").toString(), "+1 Yellow Power");
    EXPECT_GE(copy->minimumHeight(), 60);
    EXPECT_EQ(copy->styleSheet(), upgrade("+1 Yellow Power")->styleSheet()) << "same tint";

    QTest::mouseClick(button("ConfirmSale"), Qt::LeftButton);
    EXPECT_EQ(entry().yp, 1);
    EXPECT_EQ(entry().gold, 2);
    EXPECT_EQ(shopper_text("YPtext"), "YP: 1");
    expect_browsing();
    const auto add_mana = ids(shop->add_mana_for_sale());
    EXPECT_NE(std::find(add_mana.begin(), add_mana.end(), "add_1_yellow"), add_mana.end());
    EXPECT_NE(std::find(add_mana.begin(), add_mana.end(), "add_1_green"), add_mana.end());
    EXPECT_TRUE(view_of(shop->add_mana_for_sale(), "add_1_yellow")->isEnabled());
    EXPECT_FALSE(view_of(shop->add_mana_for_sale(), "add_1_green")->isEnabled()) << "costs 5";
}

TEST_F(ShopPanelTest, MaxHpRaisesBothHitPointFigures) {
    open_for("red_mage");
    upgrade("+10 Max HP")->click();
    button("ConfirmSale")->click();
    EXPECT_EQ(entry("red_mage").hp_max, 25);
    EXPECT_EQ(entry("red_mage").hp_current, 25);
    EXPECT_EQ(shopper_text("HPtext"), "HP: 25 / 25");
}

TEST_F(ShopPanelTest, SpeedUpgradeShowsOnTheShoppersPanel) {
    open_for("red_mage");
    EXPECT_EQ(shopper_text("SpeedText"), "Speed: 7");
    upgrade("+1 Speed")->click();
    button("ConfirmSale")->click();
    EXPECT_EQ(entry("red_mage").speed, 8);
    EXPECT_EQ(shopper_text("SpeedText"), "Speed: 8");
}

TEST_F(ShopPanelTest, UnderTenGoldEveryUpgradeIsDisabled) {
    entry().gold = 9;
    open_for("blue_mage");
    for (QPushButton* b : shop->upgrade_buttons())
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
}

TEST_F(ShopPanelTest, CancelEndsEveryDialogAndChangesNothing) {
    entry().sideboard = Record::array({"add_2_blue"});
    open_for("blue_mage");
    const StoryRecord before = w.g.story_mode_details;

    shop->add_mana_for_sale().front()->click();
    button("CancelSale")->click();
    expect_browsing();

    upgrade("+1 Speed")->click();
    button("CancelSale")->click();
    expect_browsing();

    button("SellCardsButton")->click();
    shop->cards_to_sell().front()->click();
    EXPECT_FALSE(shown("SaleCards"));
    button("CancelSale")->click();
    EXPECT_TRUE(shown("SaleCards"));
    EXPECT_TRUE(shown("MageSellCards"));
    EXPECT_FALSE(shown("ConfirmDialog"));
    EXPECT_EQ(shop->card_to_be_sold(), nullptr);

    EXPECT_EQ(w.g.story_mode_details, before);
    shop->on_confirm_sale_pressed();  // nothing pending: nothing happens
    EXPECT_EQ(w.g.story_mode_details, before);
}

TEST_F(ShopPanelTest, SellingFromTheSideboardPaysHalfAndRemovesOneCopy) {
    entry().sideboard = Record::array({"add_1_green", "add_5_blue", "add_1_green"});
    open_for("blue_mage");
    QTest::mouseClick(shop->shopper_panel()->findChild<QPushButton*>("SellCardsButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(shown("MageSellCards"));
    EXPECT_FALSE(shown("CardsForSale"));
    EXPECT_FALSE(shown("Upgrades"));
    EXPECT_FALSE(shown("Back"));
    auto selling = shop->cards_to_sell();
    ASSERT_EQ(ids(selling), (std::vector<std::string>{"add_1_green", "add_5_blue", "add_1_green"}));
    EXPECT_EQ(selling[0]->shown_text("ShopCost"), "2 gold");
    EXPECT_EQ(selling[1]->shown_text("ShopCost"), "16 gold");

    selling[2]->click();
    ASSERT_TRUE(shown("ConfirmDialog"));
    EXPECT_EQ(dialog_text(), kSaleQuestion);
    EXPECT_TRUE(shown("UpgradeAndSaleOptions"));
    EXPECT_FALSE(shown("PurchaseOptions"));
    EXPECT_FALSE(shown("SaleCards"));
    EXPECT_EQ(qobject_cast<CardView*>(shop->dialog_item())->shown_text("ShopCost"), "2 gold");

    button("ConfirmSale")->click();
    EXPECT_EQ(entry().sideboard, Record::array({"add_5_blue", "add_1_green"}));
    EXPECT_EQ(entry().gold, 12);
    EXPECT_EQ(shopper_text("GoldText"), "Gold: 12");
    EXPECT_EQ(ids(shop->cards_to_sell()), (std::vector<std::string>{"add_5_blue", "add_1_green"}));
    EXPECT_TRUE(shown("SaleCards"));
    EXPECT_FALSE(shown("ConfirmDialog"));
    // Twelve gold: the upgrades are back on, ready for when the player returns.
    EXPECT_TRUE(shop->upgrade_buttons().front()->isEnabled());

    button("BackToShop")->click();
    expect_browsing();
}

TEST_F(ShopPanelTest, CleanupEmptiesTheShopAndANewSetupServesAnotherMage) {
    open_for("blue_mage");
    shop->cleanup_shop();
    EXPECT_EQ(shop->active_shopper(), nullptr);
    EXPECT_EQ(find("Shopper")->findChild<CharacterPanel*>(), nullptr);
    EXPECT_TRUE(shop->add_mana_for_sale().empty());
    EXPECT_TRUE(shop->attacks_for_sale().empty());
    EXPECT_TRUE(shop->upgrade_buttons().empty());

    open_for("red_mage");
    EXPECT_EQ(shop->active_shopper()->mage_color, "red_mage");
    EXPECT_EQ(shop->add_mana_for_sale().front()->card().card_id, "add_1_red");
    EXPECT_EQ(find("Shopper")->findChildren<CharacterPanel*>().size(), 1);
    for (CardView* view : shop->add_mana_for_sale())
        EXPECT_TRUE(view->isVisibleTo(shop.get())) << view->card().card_id;
}

TEST_F(ShopPanelTest, ViewDeckSlidesTheShopsLibraryInOnTheShoppersDeck) {
    open_for("blue_mage");
    QWidget* stuff = find("ShopStuff");
    CardLibrary* library = shop->card_library();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->x(), -shop->width());

    shop->shopper_panel()->findChild<QPushButton*>("ViewDeckButton")->click();
    shop->sliding_panels()->finish_slides();
    EXPECT_EQ(library->x(), 0);
    EXPECT_EQ(stuff->x(), shop->width());
    EXPECT_EQ(library->current_character(), shop->active_shopper());
    EXPECT_EQ(library->page_grid(CardLibrary::main_deck)->count(), 20);

    library->back_button()->click();
    shop->sliding_panels()->finish_slides();
    EXPECT_EQ(library->x(), -shop->width());
    EXPECT_EQ(stuff->x(), 0);
}

TEST_F(ShopPanelTest, BackButtonTellsTheHolder) {
    open_for("blue_mage");
    int presses = 0;
    QObject::connect(shop.get(), &ShopPanel::back_pressed, [&] { ++presses; });
    QTest::mouseClick(shop->back_button(), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
}

TEST_F(ShopPanelTest, CardsStayInsideTheirPageAndApartAtEverySize) {
    entry().bp = 6;
    entry().rp = 6;
    entry().yp = 6;
    open_for("blue_mage");
    for (QSize size : {QSize(1024, 640), QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160)}) {
        SCOPED_TRACE(size.width());
        shop->resize(size);
        QTest::qWait(0);
        const auto views = shop->add_mana_for_sale();
        ASSERT_EQ(views.size(), 36u);
        QWidget* page = views.front()->parentWidget();
        for (std::size_t i = 0; i < views.size(); ++i) {
            EXPECT_TRUE(page->rect().contains(views[i]->geometry())) << i;
            for (std::size_t j = i + 1; j < views.size(); ++j)
                EXPECT_FALSE(views[i]->geometry().intersects(views[j]->geometry())) << i << j;
        }
        EXPECT_EQ(find("ShopStuff")->size(), size);
    }
}

}  // namespace
}  // namespace kv
