// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/sliding_panels.h"

#include <gtest/gtest.h>

#include <QEasingCurve>
#include <QSignalSpy>
#include <QVariantAnimation>

#include "rules/core/timings.h"

namespace kv {
namespace {

// A holder with its main panel and one further panel, as every screen with panels has.
class SlidingPanelsTest : public ::testing::Test {
  protected:
    SlidingPanelsTest() {
        holder.resize(1000, 600);
        main_panel = new QWidget;
        library = new QWidget;
        panels = new SlidingPanels(&holder, main_panel);
        panels->add_panel(library);
        holder.show();  // a hidden widget hears of its resizes only when shown
    }

    // Puts a running slide at `ms` into its run, as the frames would.
    void advance(QWidget* panel, int ms) { panels->slide_animation(panel)->setCurrentTime(ms); }

    QWidget holder;
    QWidget* main_panel;
    QWidget* library;
    SlidingPanels* panels;
};

TEST_F(SlidingPanelsTest, PanelsFillTheHolderWithFurtherPanelsOffToTheLeft) {
    EXPECT_EQ(main_panel->parentWidget(), &holder);
    EXPECT_EQ(library->parentWidget(), &holder);
    EXPECT_EQ(main_panel->geometry(), QRect(0, 0, 1000, 600));
    EXPECT_EQ(library->geometry(), QRect(-1000, 0, 1000, 600));
    EXPECT_FALSE(panels->any_sliding());
}

TEST_F(SlidingPanelsTest, OpeningAndClosingRestAtTheThreePlaces) {
    QSignalSpy finished(panels, &SlidingPanels::slide_finished);
    panels->open(library);
    EXPECT_TRUE(panels->is_sliding(main_panel));
    EXPECT_TRUE(panels->is_sliding(library));
    for (QWidget* panel : {main_panel, library}) {
        const QVariantAnimation* slide = panels->slide_animation(panel);
        EXPECT_EQ(slide->duration(), timings::kMenuSwitchMs);
        EXPECT_EQ(slide->easingCurve().type(), QEasingCurve::InOutBack);
    }

    panels->finish_slides();
    EXPECT_EQ(main_panel->x(), 1000);
    EXPECT_EQ(library->x(), 0);
    EXPECT_EQ(finished.count(), 2);
    EXPECT_FALSE(panels->any_sliding());

    panels->close(library);
    panels->finish_slides();
    EXPECT_EQ(library->x(), -1000);
    EXPECT_EQ(main_panel->x(), 0);
    EXPECT_EQ(main_panel->y(), 0);
    EXPECT_EQ(library->y(), 0);
}

TEST_F(SlidingPanelsTest, TheSlideBacksOffThenOvershootsAndSettlesOnTheTarget) {
    panels->slide(library, 0);
    advance(library, 40);
    EXPECT_LT(library->x(), -1000) << "moves away from the target first";
    advance(library, timings::kMenuSwitchMs - 40);
    EXPECT_GT(library->x(), 0) << "passes the target before settling";
    panels->finish_slides();
    EXPECT_EQ(library->x(), 0);
}

TEST_F(SlidingPanelsTest, ANewSlideTakesOverFromWhereThePanelStands) {
    panels->open(library);
    advance(main_panel, timings::kMenuSwitchMs / 2);
    advance(library, timings::kMenuSwitchMs / 2);
    const int library_x = library->x();
    const int main_x = main_panel->x();
    ASSERT_GT(library_x, -1000);
    ASSERT_LT(library_x, 0);
    QVariantAnimation* opening = panels->slide_animation(library);

    // Back pressed while the library is still sliding in.
    panels->close(library);
    EXPECT_EQ(opening->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(panels->slide_animation(library)->startValue().toInt(), library_x);
    EXPECT_EQ(panels->slide_animation(main_panel)->startValue().toInt(), main_x);
    EXPECT_EQ(library->x(), library_x);

    panels->finish_slides();
    EXPECT_EQ(library->x(), -1000);
    EXPECT_EQ(main_panel->x(), 0);
}

TEST_F(SlidingPanelsTest, AResizeGivesEveryPanelTheNewSizeAndItsRestInTheNewWidth) {
    auto* shop = new QWidget;
    panels->add_panel(shop);
    panels->open(library);  // main panel at +W, library at 0, shop stays at -W
    panels->finish_slides();

    holder.resize(1500, 900);
    struct Case {
        QWidget* panel;
        int x;
    };
    for (const Case& c : {Case{main_panel, 1500}, Case{library, 0}, Case{shop, -1500}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(c.panel->geometry(), QRect(c.x, 0, 1500, 900));
    }

    holder.resize(1024, 640);
    EXPECT_EQ(main_panel->geometry(), QRect(1024, 0, 1024, 640));
    EXPECT_EQ(library->geometry(), QRect(0, 0, 1024, 640));
    EXPECT_EQ(shop->geometry(), QRect(-1024, 0, 1024, 640));
}

TEST_F(SlidingPanelsTest, ASlideUnderWayDuringAResizeEndsAtItsRestInTheNewWidth) {
    panels->open(library);
    advance(main_panel, 100);
    advance(library, 100);

    holder.resize(1400, 700);
    EXPECT_EQ(library->size(), QSize(1400, 700));
    EXPECT_TRUE(panels->is_sliding(library));
    panels->finish_slides();
    EXPECT_EQ(main_panel->x(), 1400);
    EXPECT_EQ(library->x(), 0);
}

TEST_F(SlidingPanelsTest, FinishingAllSlidesReachesEveryHolder) {
    QWidget other_holder;
    other_holder.resize(800, 500);
    other_holder.show();
    auto* other_main = new QWidget;
    auto* other_library = new QWidget;
    auto* other = new SlidingPanels(&other_holder, other_main);
    other->add_panel(other_library);

    panels->open(library);
    other->open(other_library);
    SlidingPanels::finish_all_slides();
    EXPECT_EQ(library->x(), 0);
    EXPECT_EQ(other_library->x(), 0);
    EXPECT_EQ(other_main->x(), 800);
}

}  // namespace
}  // namespace kv
