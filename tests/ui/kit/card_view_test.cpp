#include "ui/kit/card_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "rules/core/card.h"
#include "support/world.h"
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
