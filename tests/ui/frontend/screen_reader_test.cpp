// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader reads the whole tree again and again while the player works: at every frame
// of a panel's slide, as a panel opens, closes, opens again while it still slides, and as the
// screen changes. Every node it reaches must be alive and in its place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>

#include "rules/core/game_modes.h"
#include "rules/core/globals.h"
#include "rules/core/save_slots.h"
#include "rules/core/story_record.h"
#include "rules/core/timings.h"
#include "support/screen_reader.h"
#include "support/world.h"
#include "ui/battle/battle_screen.h"
#include "ui/frontend/app.h"
#include "ui/frontend/main_menu.h"
#include "ui/kit/character_panel.h"
#include "ui/kit/navigator.h"
#include "ui/kit/sliding_panels.h"
#include "ui/library/card_library.h"
#include "ui/story/shop_panel.h"
#include "ui/story/town_screen.h"

namespace kv {
namespace {

using testing::read_accessibility_tree;
using testing::TempFolder;
using testing::World;

class ScreenReader;

// A holder of sliding panels, and the controls that open and close one of them.
struct SlideCase {
    const char* name;
    ScreenKind screen;
    std::function<void(ScreenReader&)> prepare;
    std::function<void(ScreenReader&)> open;
    std::function<QAbstractButton*(ScreenReader&)> back;
};

class ScreenReader : public ::testing::TestWithParam<SlideCase> {
  public:
    ScreenReader() : app(w.g) {
        w.g.data_dir = folder.path();
        app.navigator().set_end_program_handler([] {});
        QApplication::setQuitOnLastWindowClosed(false);
        EXPECT_TRUE(setup_save_slots(w.g));
    }
    ~ScreenReader() override { QApplication::setQuitOnLastWindowClosed(true); }

    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    Screen* screen() const { return app.navigator().current(); }

    // The tree read now; `when` names the moment in a failure.
    void read(const std::string& when) {
        for (const std::string& problem : read_accessibility_tree()) {
            ADD_FAILURE() << when << ": a screen reader meets " << problem;
        }
    }

    // The slides under way on the screen, driven frame by frame to their end, the tree read
    // after each frame.
    void slide_to_the_end(const std::string& what) {
        std::vector<QVariantAnimation*> running;
        for (SlidingPanels* slides : screen()->findChildren<SlidingPanels*>()) {
            for (QWidget* panel : slides->panels()) {
                if (slides->is_sliding(panel)) {
                    running.push_back(slides->slide_animation(panel));
                }
            }
        }
        for (int ms = 0; ms <= timings::kMenuSwitchMs; ms += 35) {
            for (QVariantAnimation* animation : running) {
                animation->setCurrentTime(ms);
            }
            read(what + " at " + std::to_string(ms) + " ms");
        }
        SlidingPanels::finish_all_slides();
        settle();
        read(what + ", at rest");
    }

    // Halfway through the slides under way.
    void slide_halfway() {
        for (SlidingPanels* slides : screen()->findChildren<SlidingPanels*>()) {
            for (QWidget* panel : slides->panels()) {
                if (slides->is_sliding(panel)) {
                    slides->slide_animation(panel)->setCurrentTime(timings::kMenuSwitchMs / 2);
                }
            }
        }
        read("halfway");
    }

    World w;
    TempFolder folder;
    App app;
};

void story(ScreenReader& t) {
    t.w.g.chosen_save_slot_index = 1;
    create_story_record(t.w.g);
}

QAbstractButton* button_of(QWidget* holder, const char* name) {
    return holder->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

const SlideCase kSlideCases[] = {
    {"MainMenuLibrary", ScreenKind::MainMenu, [](ScreenReader&) {},
     [](ScreenReader& t) {
         QTest::mouseClick(button_of(t.screen(), "CardLibrary"), Qt::LeftButton);
     },
     [](ScreenReader& t) {
         return button_of(t.screen()->findChild<CardLibrary*>(), "back_button");
     }},
    {"TownLibrary", ScreenKind::StoryMode, story,
     [](ScreenReader& t) {
         auto* town = qobject_cast<TownScreen*>(t.screen());
         town->switch_to_cardlibrary(town->mage_panels()[1]);
     },
     [](ScreenReader& t) {
         return button_of(qobject_cast<TownScreen*>(t.screen())->card_library(), "back_button");
     }},
    {"TownShop", ScreenKind::StoryMode, story,
     [](ScreenReader& t) {
         auto* town = qobject_cast<TownScreen*>(t.screen());
         town->switch_to_shop(town->mage_panels()[0]);
     },
     [](ScreenReader& t) -> QAbstractButton* {
         return qobject_cast<TownScreen*>(t.screen())->shop()->back_button();
     }},
    {"BattleLibrary", ScreenKind::Battle,
     [](ScreenReader& t) { EXPECT_TRUE(begin_single_fight(t.w.g, "Red Bat")); },
     [](ScreenReader& t) {
         auto* battle = qobject_cast<BattleScreen*>(t.screen());
         QTest::mouseClick(button_of(battle->panel_of(*t.w.g.party.front()), "discard"),
                           Qt::LeftButton);
     },
     [](ScreenReader& t) {
         return button_of(qobject_cast<BattleScreen*>(t.screen())->card_library(), "back_button");
     }},
};

TEST_P(ScreenReader, ReadsTheWholeTreeAtEveryFrameOfASlideAndAtEverySwitch) {
    const SlideCase& c = GetParam();
    c.prepare(*this);
    app.start(c.screen);
    settle();
    read("the screen shown");

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        c.open(*this);
        read("the panel opened");
        slide_to_the_end("opening");
        QAbstractButton* back = c.back(*this);
        ASSERT_NE(back, nullptr);
        QTest::mouseClick(back, Qt::LeftButton);
        read("Back pressed");
        slide_halfway();
        // Opened again while it still slides out, and closed again while it slides in.
        c.open(*this);
        slide_halfway();
        QTest::mouseClick(c.back(*this), Qt::LeftButton);
        slide_to_the_end("closing");
        // The screen made again: the new one may come at the old one's address.
        c.prepare(*this);
        ASSERT_TRUE(app.navigator().switch_to(c.screen));
        read("the screen switched");
        settle();
        read("the old screen gone");
    }
}

INSTANTIATE_TEST_SUITE_P(Holders, ScreenReader, ::testing::ValuesIn(kSlideCases),
                         [](const ::testing::TestParamInfo<SlideCase>& each) {
                             return std::string(each.param.name);
                         });

}  // namespace
}  // namespace kv
