// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reduced motion: every slide, shake and flash becomes an instant change of state, and the
// state it ends in is the one the animation would have ended in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "rules/core/character.h"
#include "rules/core/story_record.h"
#include "support/world.h"
#include "ui/battle/mana_display.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/settings.h"
#include "ui/kit/sliding_panels.h"

namespace kv {
namespace {

using testing::World;

// Sets the player's choice for the test and puts the old one back afterwards.
class MotionChoice : ScopedPreferences {
  public:
    explicit MotionChoice(bool reduced)
        : ScopedPreferences([reduced](Preferences& p) { p.reduced_motion = reduced; }) {}
};

// --- sliding panels ----------------------------------------------------------------------

// Where the panels rest and who has the focus.
struct PanelsAtRest {
    QRect main_geometry;
    QRect library_geometry;
    bool main_shown;
    bool library_shown;
    std::string focused;

    bool operator==(const PanelsAtRest& o) const {
        return main_geometry == o.main_geometry && library_geometry == o.library_geometry &&
               main_shown == o.main_shown && library_shown == o.library_shown &&
               focused == o.focused;
    }
};

void PrintTo(const PanelsAtRest& s, std::ostream* out) {
    auto rect = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
               std::to_string(r.width()) + "x" + std::to_string(r.height());
    };
    *out << "main " << rect(s.main_geometry) << (s.main_shown ? " shown" : " hidden")
         << ", library " << rect(s.library_geometry) << (s.library_shown ? " shown" : " hidden")
         << ", focus on " << s.focused;
}

// A holder whose main panel has the button that opens the library, and the library its Back.
struct Holder {
    Holder() {
        window.resize(1000, 600);
        main_panel = new QWidget;
        opener = new QPushButton(QStringLiteral("Open"), main_panel);
        opener->setObjectName(QStringLiteral("Opener"));
        library = new QWidget;
        back = new QPushButton(QStringLiteral("Back"), library);
        back->setObjectName(QStringLiteral("Back"));
        panels = std::make_unique<SlidingPanels>(&window, main_panel);
        panels->add_panel(library);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        opener->setFocus();
    }

    PanelsAtRest state() const {
        const QWidget* focus = QApplication::focusWidget();
        return {main_panel->geometry(), library->geometry(), main_panel->isVisible(),
                library->isVisible(),
                focus != nullptr ? focus->objectName().toStdString() : std::string("nothing")};
    }

    QWidget window;
    QWidget* main_panel;
    QPushButton* opener;
    QWidget* library;
    QPushButton* back;
    std::unique_ptr<SlidingPanels> panels;
};

// The rest after opening and after closing again, slides run to their end.
std::pair<PanelsAtRest, PanelsAtRest> open_and_close(bool reduced) {
    MotionChoice choice(reduced);
    Holder holder;
    QSignalSpy finished(holder.panels.get(), &SlidingPanels::slide_finished);
    holder.panels->open(holder.library);
    if (reduced) {
        EXPECT_FALSE(holder.panels->any_sliding()) << "nothing moves with reduced motion";
        EXPECT_EQ(finished.count(), 2) << "both slides are over before open() returns";
    }
    holder.panels->finish_slides();
    const PanelsAtRest opened = holder.state();
    holder.panels->close(holder.library);
    if (reduced) {
        EXPECT_FALSE(holder.panels->any_sliding());
    }
    holder.panels->finish_slides();
    return {opened, holder.state()};
}

TEST(ReducedMotion, SlidesEndWherePanelsWouldHaveCome) {
    const auto moving = open_and_close(false);
    const auto instant = open_and_close(true);
    EXPECT_EQ(instant.first, moving.first);
    EXPECT_EQ(instant.second, moving.second);
    // And that rest is the one the panels belong at.
    EXPECT_EQ(moving.first.library_geometry, QRect(0, 0, 1000, 600));
    EXPECT_EQ(moving.first.focused, "Back");
    EXPECT_EQ(moving.second.main_geometry, QRect(0, 0, 1000, 600));
    EXPECT_FALSE(moving.second.library_shown);
    EXPECT_EQ(moving.second.focused, "Opener");
}

// --- the damage flash and shake ------------------------------------------------------------

struct AfterHit {
    QColor overlay;
    int offset;
    bool operator==(const AfterHit& o) const {
        return overlay.rgba() == o.overlay.rgba() && offset == o.offset;
    }
};

void PrintTo(const AfterHit& s, std::ostream* out) {
    *out << "overlay " << s.overlay.name(QColor::HexArgb).toStdString() << ", offset " << s.offset;
}

AfterHit hit(bool reduced, int hp_left) {
    MotionChoice choice(reduced);
    World w;
    create_story_record(w.g);
    w.g.in_battle = true;
    Character bat(CharacterType::enemy, *w.g.characters.enemy_record("Red Bat"), w.cards, w.g.rng);
    CharacterPanel view(bat);
    view.resize(420, 170);
    view.show();
    view.refresh_ui(w.g);
    bat.hp_current = hp_left;
    bat.take_damage(w.g);
    view.play_damage_effect();
    if (reduced) {
        EXPECT_FALSE(view.damage_effect_running()) << "no flash, pause or shake is left";
    }
    view.finish_damage_effect();
    view.refresh_ui(w.g);
    return {view.status_overlay_color(), view.picture_offset()};
}

TEST(ReducedMotion, AHitLeavesThePanelAsTheFlashAndShakeWouldHave) {
    for (int hp_left : {5, 0}) {
        SCOPED_TRACE(hp_left);
        EXPECT_EQ(hit(true, hp_left), hit(false, hp_left));
    }
    EXPECT_EQ(hit(false, 5).overlay.alpha(), 0);
    EXPECT_GT(hit(false, 0).overlay.alpha(), 0) << "the fallen look";
}

// --- the mana counters' flash ----------------------------------------------------------------

TEST(ReducedMotion, AManaCounterShowsItsNewAmountWithTheFlashAlreadyOver) {
    for (int amount : {3, 0}) {
        SCOPED_TRACE(amount);
        QColor overlay[2];
        for (bool reduced : {false, true}) {
            MotionChoice choice(reduced);
            ManaCounter counter(QStringLiteral("Red-Symbol.png"), QStringLiteral("Red"), nullptr);
            counter.show_amount(1);
            counter.finish_flash();
            counter.show_amount(amount);
            EXPECT_EQ(counter.flashing(), !reduced);
            counter.finish_flash();
            EXPECT_EQ(counter.shown(), amount);
            overlay[reduced ? 1 : 0] = counter.overlay_color();
        }
        EXPECT_EQ(overlay[1].rgba(), overlay[0].rgba());
        EXPECT_EQ(overlay[0].alpha(), 0);
    }
}

}  // namespace
}  // namespace kv
