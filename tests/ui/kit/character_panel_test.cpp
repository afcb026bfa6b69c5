// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/character_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "rules/core/character.h"
#include "rules/core/rng.h"
#include "rules/core/story_record.h"
#include "rules/core/timings.h"
#include "support/shown_text.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::World;

QString text_of(QWidget* root, const char* group, const char* name) {
    QWidget* parent = group != nullptr ? root->findChild<QWidget*>(group) : root;
    if (parent == nullptr)
        return QStringLiteral("<no %1>").arg(group);
    if (auto* label = parent->findChild<QLabel*>(name))
        return label->text();
    if (auto* button = parent->findChild<QPushButton*>(name))
        return button->text();
    return QStringLiteral("<no %1>").arg(name);
}

bool shown(QWidget* root, const char* name) {
    QWidget* child = root->findChild<QWidget*>(name);
    return child != nullptr && child->isVisibleTo(root);
}

QPushButton* button(QWidget* root, const char* group, const char* name) {
    QWidget* parent = group != nullptr ? root->findChild<QWidget*>(group) : root;
    return parent != nullptr ? parent->findChild<QPushButton*>(name) : nullptr;
}

int count_on(QWidget* root, const char* pile) {
    const QString text = text_of(root, "Decks", pile);
    return text.mid(text.indexOf(QLatin1Char(':')) + 1).trimmed().toInt();
}

// A story in town: the record made for a new game, mages built from its entries.
struct PanelTest : ::testing::Test {
    PanelTest() { create_story_record(w.g); }

    std::shared_ptr<Character> mage(const char* colour) {
        return std::make_shared<Character>(*w.g.story_mode_details.mage(colour), w.cards, w.g.rng);
    }
    std::shared_ptr<Character> enemy(const char* name = "Red Bat") {
        return std::make_shared<Character>(CharacterType::enemy, *w.g.characters.enemy_record(name),
                                           w.cards, w.g.rng);
    }
    std::unique_ptr<CharacterPanel> panel(Character& character) {
        auto made = std::make_unique<CharacterPanel>(character);
        made->resize(420, 170);
        made->show();
        return made;
    }

    World w;
};

TEST_F(PanelTest, InBattleShowsTheCountsOfPilesThatAddUpToTheDeck) {
    w.g.in_battle = true;
    auto blue = mage("blue_mage");
    auto view = panel(*blue);

    blue->draw_cards(4, w.g.rng);
    view->refresh_ui(w.g);
    EXPECT_EQ(text_of(view.get(), "Decks", "draw"), "Draw: 16");
    EXPECT_EQ(text_of(view.get(), "Decks", "hand"), "Hand: 4");
    EXPECT_EQ(text_of(view.get(), "Decks", "discard"), "Discard: 0");
    EXPECT_EQ(text_of(view.get(), "Decks", "deck"), "Deck: 20");
    EXPECT_EQ(text_of(view.get(), "Stats", "HPtext"), "HP: 13 / 13");
    EXPECT_EQ(text_of(view.get(), "Stats", "APtext"), "AP: 2");
    EXPECT_EQ(text_of(view.get(), "Stats", "SpeedText"), "Speed: 9");
    EXPECT_EQ(text_of(view.get(), "BP", "BPtext"), "BP: 5");
    EXPECT_EQ(text_of(view.get(), "RP", "RPtext"), "RP: 0");
    EXPECT_EQ(text_of(view.get(), "YP", "YPtext"), "YP: 0");
    EXPECT_TRUE(shown(view.get(), "Decks"));
    EXPECT_FALSE(shown(view.get(), "NonBattleOptions"));
    EXPECT_FALSE(shown(view.get(), "ShopOptions"));

    for (int turn = 0; turn < 7; ++turn) {
        SCOPED_TRACE(turn);
        blue->discard_hand();
        blue->draw_cards(4, w.g.rng);
        blue->hp_current -= 1;
        blue->ap_current = turn % 3;
        view->refresh_ui(w.g);
        EXPECT_EQ(text_of(view.get(), "Decks", "deck"), "Deck: 20");
        EXPECT_EQ(count_on(view.get(), "draw") + count_on(view.get(), "discard") +
                      count_on(view.get(), "hand"),
                  20);
        EXPECT_EQ(text_of(view.get(), "Stats", "HPtext"),
                  QStringLiteral("HP: %1 / 13").arg(12 - turn));
        EXPECT_EQ(text_of(view.get(), "Stats", "APtext"), QStringLiteral("AP: %1").arg(turn % 3));
    }
}

TEST_F(PanelTest, ActiveBorderMarksOnlyTheActiveCharacter) {
    w.g.in_battle = true;
    auto blue = mage("blue_mage");
    auto bat = enemy();
    auto blue_view = panel(*blue);
    auto bat_view = panel(*bat);
    for (const auto& active : {blue, bat}) {
        w.g.active_char = active;
        blue_view->refresh_ui(w.g);
        bat_view->refresh_ui(w.g);
        EXPECT_EQ(shown(blue_view.get(), "ActiveBorder"), active == blue);
        EXPECT_EQ(shown(bat_view.get(), "ActiveBorder"), active == bat);
    }
}

TEST_F(PanelTest, TargetMarkComesAndGoesAndIsSpoken) {
    w.g.in_battle = true;
    auto red = mage("red_mage");
    auto view = panel(*red);
    view->refresh_ui(w.g);
    EXPECT_FALSE(view->targeted());
    EXPECT_FALSE(shown(view.get(), "TargetMark"));
    view->set_targeted(true);
    EXPECT_TRUE(shown(view.get(), "TargetMark"));
    EXPECT_EQ(view->findChild<QWidget*>("TargetMark")->geometry(), view->rect());
    EXPECT_EQ(view->accessibleDescription(), QStringLiteral("The enemy's target"));
    view->refresh_ui(w.g);
    EXPECT_TRUE(view->targeted()) << "a refresh leaves the mark to the battle";
    view->set_targeted(false);
    EXPECT_FALSE(shown(view.get(), "TargetMark"));
    EXPECT_TRUE(view->accessibleDescription().isEmpty());
}

TEST_F(PanelTest, EnemyPanelShowsItsPilesAndStatsOnly) {
    w.g.in_battle = true;
    auto bat = enemy();
    auto view = panel(*bat);
    view->refresh_ui(w.g);
    EXPECT_EQ(view->objectName(), "Enemy");
    EXPECT_EQ(text_of(view.get(), "Decks", "deck"),
              QStringLiteral("Deck: %1").arg(bat->pile_deck.size()));
    EXPECT_EQ(text_of(view.get(), "Stats", "HPtext"),
              QStringLiteral("HP: %1 / %1").arg(bat->hp_max));
    EXPECT_EQ(text_of(view.get(), "Stats", "SpeedText"),
              QStringLiteral("Speed: %1").arg(bat->speed));
    for (const char* mage_only : {"ColorPoints", "NonBattleOptions", "ShopOptions", "RenameMenu"}) {
        EXPECT_EQ(view->findChild<QWidget*>(mage_only), nullptr) << mage_only;
    }
}

// Attacks go on hitting a beaten enemy until the turn ends, and undo gives the hit points
// back: the text shows the true count, below 0 too, so every hit and every undo shows; the
// bar simply stays empty.
TEST_F(PanelTest, AnEnemyBelowZeroShowsItsTrueHitPointsOverAnEmptyBar) {
    w.g.in_battle = true;
    auto bat = enemy();
    auto view = panel(*bat);
    auto* bar = view->findChild<QProgressBar*>("HPBar");
    ASSERT_NE(bar, nullptr);
    for (int hp : {-5, -2, 0}) {
        SCOPED_TRACE(hp);
        bat->hp_current = hp;
        view->refresh_ui(w.g);
        EXPECT_EQ(text_of(view.get(), "Stats", "HPtext"), QStringLiteral("HP: %1 / 30").arg(hp));
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(bat->hp_current, hp) << "showing it changes nothing";
    }
}

TEST_F(PanelTest, TownModeShowsTheStoryRecordAndChangesNothing) {
    auto red = mage("red_mage");
    auto view = panel(*red);
    const std::vector<Card*> piles[] = {red->pile_deck, red->pile_draw, red->pile_sideboard};
    Rng next = w.g.rng;
    MageRecord& entry = *w.g.story_mode_details.mage("red_mage");
    entry.gold = 37;
    entry.hp_current = 9;
    entry.rp = 6;
    entry.deck.push_back("add_1_red");
    red->char_name = "Panel Name";
    red->hp_max = 99;  // changed on the panel only: the record wins

    view->refresh_ui(w.g);
    EXPECT_EQ(text_of(view.get(), "NonBattleOptions", "GoldText"), "Gold: 37");
    EXPECT_EQ(text_of(view.get(), "Stats", "HPtext"), "HP: 9 / 15");
    EXPECT_EQ(text_of(view.get(), "RP", "RPtext"), "RP: 6");
    EXPECT_EQ(text_of(view.get(), nullptr, "Name"), "Panel Name");
    // The panel reads: the mage, its piles and the game's generator are as they were.
    EXPECT_EQ(red->hp_max, 99);
    EXPECT_EQ(red->pile_deck, piles[0]);
    EXPECT_EQ(red->pile_draw, piles[1]);
    EXPECT_EQ(red->pile_sideboard, piles[2]);
    EXPECT_EQ(w.g.rng.below(1000000), next.below(1000000));
    EXPECT_TRUE(shown(view.get(), "NonBattleOptions"));
    EXPECT_TRUE(shown(view.get(), "ColorPoints"));
    EXPECT_FALSE(shown(view.get(), "ShopOptions"));
    EXPECT_FALSE(shown(view.get(), "Decks"));
    EXPECT_FALSE(shown(view.get(), "ActiveBorder"));
}

TEST_F(PanelTest, ShopperModeShowsTheShopsOptionsForGood) {
    auto yellow = mage("yellow_mage");
    auto view = panel(*yellow);
    view->refresh_ui(w.g);
    view->enable_shopper_mode(w.g);
    EXPECT_TRUE(yellow->current_shopper);
    for (int refresh = 0; refresh < 2; ++refresh) {
        SCOPED_TRACE(refresh);
        EXPECT_TRUE(shown(view.get(), "ShopOptions"));
        EXPECT_EQ(text_of(view.get(), "ShopOptions", "GoldText"), "Gold: 10");
        EXPECT_FALSE(shown(view.get(), "NonBattleOptions"));
        EXPECT_FALSE(shown(view.get(), "Decks"));
        w.g.story_mode_details.mage("yellow_mage")->gold = 3;
        view->refresh_ui(w.g);
        w.g.story_mode_details.mage("yellow_mage")->gold = 10;
        view->refresh_ui(w.g);
    }
}

TEST_F(PanelTest, ButtonsTellTheScreenWhichMageAndWhichPile) {
    auto blue = mage("blue_mage");
    auto view = panel(*blue);
    w.g.in_battle = true;
    view->refresh_ui(w.g);
    QSignalSpy piles(view.get(), &CharacterPanel::pile_button_pressed);
    for (const char* pile : {"draw", "discard", "hand", "deck"}) {
        SCOPED_TRACE(pile);
        piles.clear();
        QTest::mouseClick(button(view.get(), "Decks", pile), Qt::LeftButton);
        ASSERT_EQ(piles.count(), 1);
        EXPECT_EQ(piles.at(0).at(0).value<Character*>(), blue.get());
        EXPECT_EQ(piles.at(0).at(1).toString(), pile);
    }

    piles.clear();
    w.g.in_battle = false;
    view->refresh_ui(w.g);
    QSignalSpy edit(view.get(), &CharacterPanel::edit_deck_pressed);
    QSignalSpy shop(view.get(), &CharacterPanel::shop_pressed);
    QSignalSpy sell(view.get(), &CharacterPanel::sell_cards_pressed);
    QTest::mouseClick(button(view.get(), "NonBattleOptions", "ViewDeckButton"), Qt::LeftButton);
    QTest::mouseClick(button(view.get(), "NonBattleOptions", "ShopButton"), Qt::LeftButton);
    view->enable_shopper_mode(w.g);
    QTest::mouseClick(button(view.get(), "ShopOptions", "ViewDeckButton"), Qt::LeftButton);
    QTest::mouseClick(button(view.get(), "ShopOptions", "SellCardsButton"), Qt::LeftButton);
    EXPECT_EQ(edit.count(), 2);
    EXPECT_EQ(shop.count(), 1);
    ASSERT_EQ(sell.count(), 1);
    EXPECT_EQ(sell.at(0).at(0).value<Character*>(), blue.get());
    EXPECT_EQ(piles.count(), 0);
}

TEST_F(PanelTest, EnemyPileButtonsOnlyShowCounts) {
    w.g.in_battle = true;
    auto bat = enemy();
    auto view = panel(*bat);
    view->refresh_ui(w.g);
    QSignalSpy piles(view.get(), &CharacterPanel::pile_button_pressed);
    for (const char* pile : {"draw", "discard", "hand", "deck"}) {
        QTest::mouseClick(button(view.get(), "Decks", pile), Qt::LeftButton);
    }
    EXPECT_EQ(piles.count(), 0);
}

TEST_F(PanelTest, RenameMenuOpensWithTheNameAndHidesTheRest) {
    auto blue = mage("blue_mage");
    auto view = panel(*blue);
    view->refresh_ui(w.g);
    QTest::mouseClick(button(view.get(), "NonBattleOptions", "RenameButton"), Qt::LeftButton);
    EXPECT_EQ(view->findChild<QLineEdit*>("NameEntry")->text(), "Blue Mage");
    EXPECT_TRUE(shown(view.get(), "RenameMenu"));
    EXPECT_FALSE(shown(view.get(), "NonBattleOptions"));
    EXPECT_FALSE(shown(view.get(), "ColorPoints"));
    EXPECT_FALSE(shown(view.get(), "Decks"));
    // A town refresh while renaming leaves the menu in charge.
    view->refresh_ui(w.g);
    EXPECT_TRUE(shown(view.get(), "RenameMenu"));
    EXPECT_FALSE(shown(view.get(), "NonBattleOptions"));
}

TEST_F(PanelTest, RenameMenuSavesOrKeepsTheNameAndAlwaysCloses) {
    enum class Leave { save_button, return_key, cancel_button };
    struct Case {
        const char* label;
        QString typed;
        Leave leave;
        const char* name;  // afterwards, on the panel and in the story record
    };
    const Case cases[] = {
        {"saved", QStringLiteral("Zed"), Leave::save_button, "Zed"},
        {"saved with Return", QStringLiteral("Zed"), Leave::return_key, "Zed"},
        {"empty field keeps the name", QString(), Leave::save_button, "Blue Mage"},
        {"blanks are a name", QStringLiteral("   "), Leave::save_button, "   "},
        {"markup is a name", QStringLiteral("<b>Zed [color=red]"), Leave::save_button,
         "<b>Zed [color=red]"},
        {"cancelled", QStringLiteral("Zed"), Leave::cancel_button, "Blue Mage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World fresh;
        create_story_record(fresh.g);
        Character blue(*fresh.g.story_mode_details.mage("blue_mage"), fresh.cards, fresh.g.rng);
        CharacterPanel view(blue);
        view.show();
        view.refresh_ui(fresh.g);
        QTest::mouseClick(button(&view, "NonBattleOptions", "RenameButton"), Qt::LeftButton);
        auto* entry = view.findChild<QLineEdit*>("NameEntry");
        entry->setText(c.typed);
        switch (c.leave) {
            case Leave::save_button:
                QTest::mouseClick(button(&view, "RenameMenu", "SaveButton"), Qt::LeftButton);
                break;
            case Leave::return_key:
                QTest::keyClick(entry, Qt::Key_Return);
                break;
            case Leave::cancel_button:
                QTest::mouseClick(button(&view, "RenameMenu", "CancelButton"), Qt::LeftButton);
                break;
        }
        EXPECT_EQ(blue.char_name, c.name);
        EXPECT_EQ(fresh.g.story_mode_details.mage("blue_mage")->char_name, c.name);
        EXPECT_EQ(text_of(&view, nullptr, "Name"), QString::fromStdString(c.name));
        EXPECT_FALSE(shown(&view, "RenameMenu"));
        EXPECT_TRUE(shown(&view, "NonBattleOptions"));
        EXPECT_TRUE(shown(&view, "ColorPoints"));
        EXPECT_FALSE(shown(&view, "Decks"));
    }
}

TEST_F(PanelTest, NamesOfAnyLengthAndScriptLeaveTheLayoutAlone) {
    auto blue = mage("blue_mage");
    blue->char_name = "Al";
    auto view = panel(*blue);
    view->refresh_ui(w.g);
    const QSize hint = view->sizeHint();
    const QSize minimum = view->minimumSizeHint();
    const std::string names[] = {std::string(300, 'W'), "محمد بن عبد الله الكبير الساحر",
                                 "龍之大魔法師龍之大魔法師龍之大魔法師龍之大魔法師",
                                 "Zed 🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        blue->char_name = name;
        view->refresh_ui(w.g);
        EXPECT_EQ(view->sizeHint(), hint);
        EXPECT_EQ(view->minimumSizeHint(), minimum);
        EXPECT_EQ(testing::tooltip_as_read(view->findChild<QLabel*>("Name")).toStdString(), name);
    }
}

struct DamageTest : PanelTest {
    DamageTest() { w.g.in_battle = true; }

    const QColor fallen = QColor::fromRgbF(0.5f, 0.1f, 0.1f, 0.5f);
};

void expect_colour(const QColor& actual, const QColor& expected) {
    EXPECT_NEAR(actual.redF(), expected.redF(), 0.01);
    EXPECT_NEAR(actual.greenF(), expected.greenF(), 0.01);
    EXPECT_NEAR(actual.blueF(), expected.blueF(), 0.01);
    EXPECT_NEAR(actual.alphaF(), expected.alphaF(), 0.01);
}

// The hit's timings: a flash of 0.05 s up and 0.05 s down, a pause as long, then a shake of
// three steps of 0.05 s. The pause keeps time to the millisecond.
TEST_F(DamageTest, AHitTakesTheTimesOfItsFlashPauseAndShake) {
    auto blue = mage("blue_mage");
    auto view = panel(*blue);
    const QTimer* pause = view->damage_pause();
    EXPECT_EQ(pause->interval(), 100);
    EXPECT_TRUE(pause->isSingleShot());
    EXPECT_EQ(pause->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(view->damage_flash()->totalDuration(), 100);
    EXPECT_EQ(view->damage_shake()->totalDuration(), 150);
    for (const QAbstractAnimation* motion : {view->damage_flash(), view->damage_shake()}) {
        const auto* steps = qobject_cast<const QSequentialAnimationGroup*>(motion);
        ASSERT_NE(steps, nullptr);
        for (int i = 0; i < steps->animationCount(); ++i) {
            const auto* step = qobject_cast<const QPropertyAnimation*>(steps->animationAt(i));
            ASSERT_NE(step, nullptr);
            EXPECT_EQ(step->duration(), 50);
            EXPECT_EQ(step->easingCurve().type(), QEasingCurve::Linear);
        }
    }
    view->play_damage_effect();
    EXPECT_TRUE(pause->isActive());
    view->finish_damage_effect();
}

TEST_F(DamageTest, FatalHitFlashesRedThenShowsTheFallenLook) {
    auto bat = enemy();
    auto view = panel(*bat);
    view->refresh_ui(w.g);
    bat->hp_current = 0;
    bat->take_damage(w.g);
    view->play_damage_effect();
    EXPECT_TRUE(view->damage_effect_running());
    expect_colour(view->status_overlay_color(), QColor::fromRgbF(1, 0, 0, 0));
    // The battle refreshes straight after the hit; the flash keeps the overlay meanwhile.
    view->refresh_ui(w.g);
    EXPECT_EQ(view->status_overlay_color().alphaF(), 0.0f);

    view->finish_damage_effect();
    EXPECT_FALSE(view->damage_effect_running());
    expect_colour(view->status_overlay_color(), fallen);
    EXPECT_EQ(view->picture_offset(), 0);
}

TEST_F(DamageTest, HitThatLeavesTheCharacterStandingClearsAnOldFallenLook) {
    auto bat = enemy();
    auto view = panel(*bat);
    bat->hp_current = 0;
    bat->refresh_in_battle();  // the battle refresh: a fallen character shows fallen
    view->refresh_ui(w.g);
    expect_colour(view->status_overlay_color(), fallen);

    bat->hp_current = 12;  // an undo gave the hit points back: still looks fallen
    bat->refresh_in_battle();
    view->refresh_ui(w.g);
    expect_colour(view->status_overlay_color(), fallen);

    bat->hp_current = 8;
    bat->take_damage(w.g);
    view->play_damage_effect();
    view->finish_damage_effect();
    EXPECT_EQ(view->status_overlay_color().alphaF(), 0.0f);
    view->refresh_ui(w.g);
    EXPECT_EQ(view->status_overlay_color().alphaF(), 0.0f);
}

TEST_F(DamageTest, SecondHitDuringTheEffectStartsItAfresh) {
    auto blue = mage("blue_mage");
    auto view = panel(*blue);
    view->refresh_ui(w.g);
    blue->hp_current = 4;
    blue->take_damage(w.g);
    view->play_damage_effect();
    blue->hp_current = -3;
    blue->take_damage(w.g);
    view->play_damage_effect();
    expect_colour(view->status_overlay_color(), QColor::fromRgbF(1, 0, 0, 0));
    view->finish_damage_effect();
    expect_colour(view->status_overlay_color(), fallen);
}

// Drives every animation of the program while it lives, and holds them all still: time does
// not move for them. Whether any animation runs anywhere is then isRunning().
class StillAnimations : public QAnimationDriver {
  public:
    StillAnimations() { install(); }
    ~StillAnimations() override { uninstall(); }
    StillAnimations(const StillAnimations&) = delete;
    StillAnimations& operator=(const StillAnimations&) = delete;

    qint64 elapsed() const override { return 0; }

    // Animations start and stop on calls the event loop makes, one queued behind another.
    static void settle() {
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::processEvents();
        }
    }
};

TEST_F(DamageTest, PanelClosedDuringTheEffectLeavesNothingBehind) {
    StillAnimations animations;
    auto blue = mage("blue_mage");
    auto view = panel(*blue);
    StillAnimations::settle();
    ASSERT_FALSE(animations.isRunning()) << "another animation would hide the panel's";

    view->play_damage_effect();
    StillAnimations::settle();
    ASSERT_TRUE(view->damage_effect_running());
    ASSERT_TRUE(animations.isRunning()) << "the flash is under way";
    std::vector<QPointer<QObject>> parts;
    for (QObject* part : view->findChildren<QObject*>()) {
        parts.emplace_back(part);
    }

    view.reset();
    blue.reset();
    StillAnimations::settle();
    for (const QPointer<QObject>& part : parts) {
        EXPECT_TRUE(part.isNull()) << "a part outlived the panel";
    }
    EXPECT_FALSE(animations.isRunning()) << "the flash runs on without its panel";

    // Past the pause, where a handler left by the panel would start the shake. The pause is a
    // timer of real time; the animations stand still meanwhile, and none may have started.
    QTest::qWait(timings::kDamagePauseMs + 20);
    StillAnimations::settle();
    EXPECT_FALSE(animations.isRunning()) << "the shake started without its panel";
}

}  // namespace
}  // namespace kv
