// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/card_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "rules/core/card.h"
#include "rules/core/character.h"
#include "support/world.h"
#include "ui/kit/settings.h"
#include "ui/kit/theme.h"

namespace kv {
namespace {

using testing::World;

struct CardViewTest : ::testing::Test {
    Card& make(const char* id) {
        cards.push_back(std::make_unique<Card>(w.cards.at(id)));
        return *cards.back();
    }

    // A shown view at the card's natural size, so clicks and grabs behave as on screen.
    std::unique_ptr<CardView> show(Card& card, QSize size = QSize(140, 196)) {
        auto view = std::make_unique<CardView>(card);
        view->resize(size);
        view->show();
        return view;
    }

    World w;
    std::vector<std::unique_ptr<Card>> cards;
};

// A point of the painted face where no plate, badge or text is drawn: the left edge, halfway
// down, where the sheen has faded out.
QColor face_pixel(CardView& view) {
    const QImage image = view.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int x = static_cast<int>(view.width() * 0.08 * ratio);
    const int y = static_cast<int>(view.height() * 0.5 * ratio);
    return image.pixelColor(x, y);
}

void expect_near(const QColor& actual, const QColor& expected) {
    EXPECT_NEAR(actual.red(), expected.red(), 3) << actual.name().toStdString();
    EXPECT_NEAR(actual.green(), expected.green(), 3) << actual.name().toStdString();
    EXPECT_NEAR(actual.blue(), expected.blue(), 3) << actual.name().toStdString();
}

TEST_F(CardViewTest, PressOnEnabledCardRaisesCardPlayedOnceAndLeavesThePlayToItsOwner) {
    Card& card = make("red_basic_attack");
    auto view = show(card);
    QSignalSpy played(view.get(), &CardView::card_played_signal);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, view->rect().center());
    ASSERT_EQ(played.count(), 1);
    EXPECT_EQ(played.at(0).at(0).value<Card*>(), &card);
    EXPECT_FALSE(card.played_this_turn);
}

TEST_F(CardViewTest, DisabledCardIgnoresPressesUntilTheModelEnablesItAgain) {
    Card& card = make("red_basic_attack");
    auto view = show(card);
    QSignalSpy played(view.get(), &CardView::card_played_signal);

    card.disabled = true;
    view->sync();
    EXPECT_FALSE(view->isEnabled());
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, view->rect().center());
    EXPECT_EQ(played.count(), 0);

    card.disabled = false;
    view->sync();
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, view->rect().center());
    EXPECT_EQ(played.count(), 1);
}

TEST_F(CardViewTest, CardDisabledByTheModelIsNotPlayedBeforeTheViewCatchesUp) {
    Card& card = make("add_1_red");
    auto view = show(card);
    QSignalSpy played(view.get(), &CardView::card_played_signal);
    card.disabled = true;  // no sync yet
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, view->rect().center());
    EXPECT_EQ(played.count(), 0);
}

TEST_F(CardViewTest, PressBesideTheCardInAWiderCellIsNotAPlay) {
    Card& card = make("add_1_red");
    auto view = show(card, QSize(400, 196));  // the card is centred, 5:7, in the middle
    QSignalSpy played(view.get(), &CardView::card_played_signal);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(10, 98));
    EXPECT_EQ(played.count(), 0);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(200, 98));
    EXPECT_EQ(played.count(), 1);
}

TEST_F(CardViewTest, ScreenReadersHearNameCostAndDamageAndTheTooltipAddsThePrice) {
    Card& card = make("green_basic_attack");
    auto view = show(card);
    EXPECT_EQ(view->accessibleName().toStdString(), card.accessible_description());
    EXPECT_TRUE(view->accessibleName().contains(QStringLiteral("Green Basic Attack")));
    EXPECT_FALSE(view->toolTip().contains(QStringLiteral("gold")));

    card.show_shop_cost();
    view->sync();
    EXPECT_TRUE(view->toolTip().contains(QStringLiteral("4 gold")));
}

struct ShownTexts {
    const char* card_id;
    const char* shortcut;
    bool priced;  // show_shop_cost
    bool sold;    // show_sell_cost
    bool cost_section;
    const char* red;
    const char* blue;
    const char* yellow;
    const char* price;
};

TEST_F(CardViewTest, PaintsTheModelsTexts) {
    const ShownTexts cases[] = {
        {"add_3_red", "", false, true, false, "", "", "", "4 gold"},
        {"add_1_green", "[H]", false, false, false, "", "", "", ""},
        {"green_basic_attack", "[M]", true, false, true, "0", "1", "1", "4 gold"},
        {"red_basic_attack", "", false, false, true, "2", "0", "0", ""},
    };
    for (const ShownTexts& c : cases) {
        SCOPED_TRACE(c.card_id);
        Card& card = make(c.card_id);
        card.shortcut_text = c.shortcut;
        if (c.priced)
            card.show_shop_cost();
        if (c.sold)
            card.show_sell_cost();
        CardView view(card);
        EXPECT_EQ(view.shown_text("Name").toStdString(), card.card_name);
        EXPECT_EQ(view.shown_text("Shortcut").toStdString(), c.shortcut);
        EXPECT_EQ(view.shows_cost_section(), c.cost_section);
        EXPECT_EQ(view.shown_text("RedText").toStdString(), c.red);
        EXPECT_EQ(view.shown_text("BlueText").toStdString(), c.blue);
        EXPECT_EQ(view.shown_text("YellowText").toStdString(), c.yellow);
        EXPECT_EQ(view.shown_text("ShopCost").toStdString(), c.price);
    }
}

TEST_F(CardViewTest, FaceIsPaintedInTheX11ColourOfTheCardsTint) {
    struct Case {
        const char* card_id;
        const char* card_color;  // overrides the catalogue's when set
        QColor face;
    };
    const Case cases[] = {
        {"green_basic_attack", nullptr, QColor(0x00, 0xff, 0x00)},  // X11 green, not web green
        {"add_1_purple", nullptr, QColor(0xa0, 0x20, 0xf0)},
        {"amber_strong_attack", nullptr, QColor(0xff, 0xda, 0xb9)},     // peachpuff
        {"vermilion_basic_attack", nullptr, QColor(0xff, 0x45, 0x00)},  // orangered
        {"add_1_red", "plaid", QColor(0xff, 0xff, 0xff)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card_id);
        Card& card = make(c.card_id);
        if (c.card_color != nullptr)
            card.card_color = c.card_color;
        auto view = show(card);
        EXPECT_EQ(view->face_color(), c.face);
        expect_near(face_pixel(*view), c.face);
    }
}

TEST_F(CardViewTest, OverlayGreysADisabledCardAndTintsASelectedOne) {
    Card& card = make("add_1_red");
    card.card_color = "white";
    auto view = show(card);
    EXPECT_FALSE(view->overlay_color().isValid());
    expect_near(face_pixel(*view), QColor(255, 255, 255));

    card.disabled = true;
    card.disable_overlay_visibility(false);
    view->sync();
    EXPECT_EQ(view->overlay_color(), QColor(128, 128, 128, 128));
    expect_near(face_pixel(*view), QColor(191, 191, 191));

    card.disable_overlay_visibility(true);
    view->sync();
    EXPECT_EQ(view->overlay_color(), QColor(176, 224, 176, 128));
    expect_near(face_pixel(*view), QColor(215, 239, 215));
}

// A battle's hand card: the active character, its action points and the pool decide, through
// the card's own refresh, whether and why it cannot be played.
struct HandCardTest : CardViewTest {
    void activate(CharacterType type, int ap, ManaPool pool) {
        Record r = {
            {"char_name", "x"}, {"ap_max", 2}, {"ap_current", ap}, {"deck", Record::array()}};
        w.g.active_char = std::make_shared<Character>(type, r, w.cards, w.g.rng);
        w.g.mana = pool;
    }
    void refresh(Card& card, CardView& view) {
        card.refresh_ui(w.g);
        view.sync();
    }
    static void reduce_motion(bool on) {
        Preferences p = Settings::current().get();
        p.reduced_motion = on;
        Settings::current().set(p);
    }

    ScopedPreferences kept_preferences;
};

TEST_F(HandCardTest, TooltipEndsWithWhatThePoolLacksOfEachColour) {
    struct Case {
        const char* card_id;
        ManaPool cost;  // blue, red, yellow; the catalogue's when all 0
        ManaPool pool;
        const char* needs;
    };
    const Case cases[] = {
        {"red_basic_attack", {}, {0, 1, 0}, "needs 1 more red"},     // 2 red
        {"blue_strong_attack", {}, {2, 9, 9}, "needs 1 more blue"},  // 3 blue
        {"orange_strong_attack", {}, {0, 0, 1}, "needs 2 more red and 1 more yellow"},
        {"teal_basic_attack", {}, {0, 5, 1}, "needs 2 more blue"},  // 2 blue, 1 yellow
        {"yellow_mega_attack", {}, {0, 0, 0}, "needs 4 more yellow"},
        {"purple_basic_attack",
         {1, 1, 1},
         {0, 0, 0},
         "needs 1 more red, 1 more blue and 1 more yellow"},
        {"red_basic_attack", {}, {0, 2, 0}, ""},  // paid exactly: playable, nothing to say
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card_id);
        Card& card = make(c.card_id);
        if (c.cost != ManaPool{}) {
            card.use_blue = c.cost.blue;
            card.use_red = c.cost.red;
            card.use_yellow = c.cost.yellow;
        }
        auto view = show(card);
        activate(CharacterType::mage, 2, c.pool);
        refresh(card, *view);
        EXPECT_EQ(shortfall_text(card.missing_mana).toStdString(), c.needs);
        if (*c.needs == '\0') {
            EXPECT_TRUE(view->isEnabled());
            EXPECT_EQ(view->toolTip().toStdString(), card.accessible_description());
        } else {
            EXPECT_TRUE(view->toolTip().endsWith(QString::fromLatin1(c.needs)))
                << view->toolTip().toStdString();
            EXPECT_TRUE(view->toolTip().startsWith(QString::fromStdString(card.card_name)));
            EXPECT_EQ(view->accessibleDescription(), view->refusal_text());
        }
    }
}

// Pixels of the danger colour inside a rectangle given in card units (140 x 196).
int danger_pixels(CardView& view, QRectF units) {
    const QImage image = view.grab().toImage();
    const qreal scale = view.width() / 140.0 * image.devicePixelRatio();
    const QColor danger(theme::danger.r, theme::danger.g, theme::danger.b);
    int count = 0;
    const QRect area(QPoint(qRound(units.left() * scale), qRound(units.top() * scale)),
                     QPoint(qRound(units.right() * scale), qRound(units.bottom() * scale)));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - danger.red()) < 24 &&
                std::abs(c.green() - danger.green()) < 24 &&
                std::abs(c.blue() - danger.blue()) < 24)
                ++count;
        }
    }
    return count;
}

// Why a hand card cannot be played, and how the battle gets it there.
struct DisabledCase {
    const char* name;
    CharacterType active;
    int ap;
    ManaPool pool;
    bool press;  // played this turn
    CardView::Look look;
    bool missing_red;  // the red figure in the danger colour
};

class DisabledHandCardTest : public HandCardTest,
                             public ::testing::WithParamInterface<DisabledCase> {};

// Whatever keeps a hand card from play, it lies under the grey overlay, half grey and half
// transparent; what tells the reason is drawn over the grey.
TEST_P(DisabledHandCardTest, LiesUnderTheGreyOverlayWithItsMarksOverIt) {
    const DisabledCase& c = GetParam();
    const QRectF red_figure(16, 58, 38, 26), blue_figure(58, 58, 38, 26);
    Card& card = make("red_basic_attack");  // 2 red, an X11 red face
    auto view = show(card);
    activate(c.active, c.ap, c.pool);
    if (c.press)
        card.press();
    refresh(card, *view);

    EXPECT_FALSE(view->isEnabled());
    EXPECT_EQ(view->look(), c.look);
    EXPECT_EQ(view->overlay_color(), QColor(128, 128, 128, 128));
    expect_near(face_pixel(*view), QColor(191, 64, 64));  // red under half grey
    EXPECT_EQ(danger_pixels(*view, red_figure) > 20, c.missing_red);
    EXPECT_LT(danger_pixels(*view, blue_figure), 5) << "blue is never missing";
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, DisabledHandCardTest,
    ::testing::Values(
        DisabledCase{"ShortOfMana",
                     CharacterType::mage,
                     2,
                     {0, 1, 0},
                     false,
                     CardView::Look::short_of_mana,
                     true},
        DisabledCase{
            "Played", CharacterType::mage, 2, {0, 2, 0}, true, CardView::Look::played, false},
        DisabledCase{"NoActionPoints",
                     CharacterType::mage,
                     0,
                     {0, 9, 0},
                     false,
                     CardView::Look::greyed,
                     false},
        DisabledCase{
            "EnemysTurn", CharacterType::enemy, 4, {}, false, CardView::Look::greyed, false}),
    [](const ::testing::TestParamInfo<DisabledCase>& each) {
        return std::string(each.param.name);
    });

TEST_F(HandCardTest, EachReasonIsItsOwnPictureAndTheTooltipSaysIt) {
    Card& short_card = make("red_basic_attack");
    auto short_view = show(short_card);
    activate(CharacterType::mage, 2, {0, 1, 0});
    refresh(short_card, *short_view);
    EXPECT_EQ(short_view->figure_color("RedText"), QColor(0xff, 0x8a, 0x7e));
    EXPECT_NE(short_view->figure_color("BlueText"), short_view->figure_color("RedText"));

    Card& played = make("red_basic_attack");
    auto played_view = show(played);
    w.g.mana.red = 2;
    played.press();
    refresh(played, *played_view);
    EXPECT_EQ(played_view->refusal_text(), QStringLiteral("Played this turn"));

    Card& spent = make("red_basic_attack");
    auto spent_view = show(spent);
    activate(CharacterType::mage, 0, {0, 9, 0});
    refresh(spent, *spent_view);
    EXPECT_TRUE(spent_view->toolTip().endsWith(QStringLiteral("No action points left this turn")));
    // The three looks are three pictures: the missing figure and the stamp show over the grey.
    EXPECT_NE(short_view->grab().toImage(), played_view->grab().toImage());
    EXPECT_NE(played_view->grab().toImage(), spent_view->grab().toImage());
    EXPECT_NE(short_view->grab().toImage(), spent_view->grab().toImage());

    activate(CharacterType::enemy, 4, {});
    spent.press();
    refresh(spent, *spent_view);
    EXPECT_EQ(spent_view->look(), CardView::Look::played) << "the enemy's played card is marked";
}

TEST_F(HandCardTest, AClickOnARefusedCardShakesItOnceAndPlaysNothing) {
    reduce_motion(false);
    Card& card = make("teal_basic_attack");
    auto view = show(card);
    activate(CharacterType::mage, 2, {1, 0, 0});
    refresh(card, *view);
    const QImage resting = view->grab().toImage();
    QSignalSpy refused(view.get(), &CardView::refusal_shown);
    QSignalSpy played(view.get(), &CardView::card_played_signal);

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, view->rect().center());
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(played.count(), 0);
    EXPECT_TRUE(view->refusal_running());
    view->finish_refusal();
    EXPECT_FALSE(view->refusal_running());
    EXPECT_EQ(view->shake_offset(), 0);
    EXPECT_EQ(view->grab().toImage(), resting) << "the shake ends where it began";

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(refused.count(), 1) << "beside the card is not on it";

    // Cards that are not refused, or not the player's, say nothing.
    activate(CharacterType::enemy, 4, {});
    refresh(card, *view);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, view->rect().center());
    Card& shop_card = make("teal_basic_attack");
    shop_card.disabled = true;  // a price the shopper cannot pay
    shop_card.disable_overlay_visibility();
    auto shop_view = show(shop_card);
    QSignalSpy shop_refused(shop_view.get(), &CardView::refusal_shown);
    QTest::mouseClick(shop_view.get(), Qt::LeftButton, {}, shop_view->rect().center());
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(shop_refused.count(), 0);
}

TEST_F(HandCardTest, WithReducedMotionARefusalIsTheRestingLookAtOnce) {
    reduce_motion(true);
    Card& card = make("orange_strong_attack");
    auto view = show(card);
    activate(CharacterType::mage, 2, {0, 0, 0});
    refresh(card, *view);
    const QImage resting = view->grab().toImage();
    QSignalSpy refused(view.get(), &CardView::refusal_shown);
    view->show_refusal();
    EXPECT_EQ(refused.count(), 1) << "the reason is still told";
    EXPECT_FALSE(view->refusal_running());
    EXPECT_EQ(view->shake_offset(), 0);
    EXPECT_EQ(view->grab().toImage(), resting);
}

TEST_F(CardViewTest, KeepsTheFiveBySevenShape) {
    CardView view(make("add_1_red"));
    EXPECT_EQ(view.sizeHint(), QSize(140, 196));
    EXPECT_TRUE(view.hasHeightForWidth());
    EXPECT_EQ(view.heightForWidth(100), 140);
    EXPECT_EQ(view.heightForWidth(500), 700);
}

TEST_F(CardViewTest, PaintsEveryCardAtEverySizeWithLongNamesAndEveryState) {
    for (const CardDefinition* definition : w.cards.all_cards()) {
        Card& card = make(definition->card_id.c_str());
        card.shortcut_text = "[H]";
        card.show_shop_cost();
        card.disabled = true;
        card.disable_overlay_visibility(definition->is_attack());
        CardView view(card);
        for (QSize size : {QSize(1, 1), QSize(60, 84), QSize(140, 196), QSize(600, 300)}) {
            view.resize(size);
            EXPECT_FALSE(view.grab().isNull()) << definition->card_id;
        }
    }
    Card& card = make("yellow_mega_attack");
    card.card_name = std::string(300, 'W') + " " + "Ünïcødé 魔法 مرحبا";
    card.shortcut_text = "[a very long shortcut]";
    card.shop_cost_text = "123456789 gold";
    CardView view(card);
    view.resize(140, 196);
    EXPECT_FALSE(view.grab().isNull());
}

}  // namespace
}  // namespace kv
