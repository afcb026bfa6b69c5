// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/statistics_popup.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include "rules/core/story_record.h"
#include "rules/story/statistics.h"
#include "support/world.h"
#include "ui/kit/rich_text_view.h"
#include "ui/kit/style.h"

namespace kv {
namespace {

using testing::World;

struct StatsPopupTest : ::testing::Test {
    StatsPopupTest() {
        create_story_record(w.g);
        holder.resize(1280, 720);
        popup = new StatisticsPopup(w.g, &holder);
        holder.show();
    }

    StoryRecord& story() { return w.g.story_mode_details; }
    QString shown_text() const { return popup->stats_text()->toPlainText(); }
    void expect_view(bool raw) const {
        EXPECT_EQ(popup->showing_raw(), raw);
        EXPECT_EQ(popup->pretty_button()->isEnabled(), raw);
        EXPECT_EQ(popup->raw_button()->isEnabled(), !raw);
    }

    World w;
    QWidget holder;
    StatisticsPopup* popup;
};

TEST_F(StatsPopupTest, HiddenUntilAskedThenOpensOnTheTables) {
    EXPECT_FALSE(popup->isVisible());
    popup->on_stats_pressed();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->geometry(), holder.rect());
    expect_view(false);
    EXPECT_EQ(popup->stats_text()->objectName(), "StatsText");
    EXPECT_EQ(popup->stats_text()->markup(), statistics_markup(story()));
    EXPECT_TRUE(shown_text().contains("Total victories:"));
    EXPECT_TRUE(shown_text().contains("Yellow Mage"));
    EXPECT_FALSE(shown_text().contains("Enemy stats:"));
}

TEST_F(StatsPopupTest, EachViewIsBuiltFromTheRecordOfThatMoment) {
    popup->on_stats_pressed();
    story().total_wins = 4;
    QTest::mouseClick(popup->raw_button(), Qt::LeftButton);
    expect_view(true);
    EXPECT_EQ(shown_text().toStdString(), statistics_raw_text(story()));
    EXPECT_TRUE(shown_text().contains("\n\t\"total_wins\": 4,"));

    story().stats_of("Red Bat") = {1, 0};
    QTest::mouseClick(popup->pretty_button(), Qt::LeftButton);
    expect_view(false);
    EXPECT_EQ(popup->stats_text()->markup(), statistics_markup(story()));
    EXPECT_TRUE(shown_text().contains("Enemy stats:"));
    EXPECT_TRUE(shown_text().contains("Red Bat"));

    story().last_save_timestamp = 1767000000;
    popup->on_raw_data_pressed();
    EXPECT_TRUE(shown_text().contains("\"last_save_timestamp\": 1767000000"));
}

TEST_F(StatsPopupTest, BackFromTheRawViewShowsTheTablesAgainWhenNothingChanged) {
    popup->on_stats_pressed();
    popup->on_raw_data_pressed();
    popup->on_pretty_data_pressed();
    EXPECT_TRUE(shown_text().contains("Total victories:"));
    EXPECT_FALSE(shown_text().contains("\"empty\""));
}

TEST_F(StatsPopupTest, ClosingAndReopeningStartsOnFreshTables) {
    popup->on_stats_pressed();
    popup->on_raw_data_pressed();
    QTest::mouseClick(popup->close_button(), Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());

    story().battles_started = 2;
    popup->on_stats_pressed();
    expect_view(false);
    EXPECT_EQ(popup->stats_text()->markup(), statistics_markup(story()));
    EXPECT_TRUE(shown_text().contains("Battles started:\t2") ||
                shown_text().contains("Battles started:\n2") ||
                shown_text().contains("Battles started: 2"))
        << shown_text().toStdString();
}

TEST_F(StatsPopupTest, TypedNamesShowAsTypedInBothViews) {
    story().mage("red_mage")->char_name = "<b>Zed [color=red]";
    popup->on_stats_pressed();
    EXPECT_TRUE(shown_text().contains("<b>Zed [color=red]"));
    popup->on_raw_data_pressed();
    EXPECT_TRUE(shown_text().contains("\"char_name\": \"<b>Zed [color=red]\""));
}

TEST_F(StatsPopupTest, FollowsTheHoldersSize) {
    popup->on_stats_pressed();
    for (QSize size : {QSize(1024, 640), QSize(3840, 2160)}) {
        holder.resize(size);
        QTest::qWait(0);
        EXPECT_EQ(popup->geometry(), holder.rect());
        QWidget* card = popup->findChild<QWidget*>("StatsCard");
        EXPECT_TRUE(popup->rect().contains(card->geometry()));
    }
}

// The popup dims the screen as it stands each time it opens: whatever changed beneath it while
// it was closed shows through the next time.
TEST_F(StatsPopupTest, DimsTheScreenBeneathAsItIsWhenOpened) {
    auto* patch = new QWidget(&holder);
    patch->setGeometry(0, 0, 40, 40);
    patch->setAutoFillBackground(true);
    patch->lower();
    patch->show();
    auto dimmed = [](const QColor& colour) {
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(colour);
        QPainter painter(&pixel);
        QColor shade = style::color(theme::ink);
        shade.setAlpha(190);
        painter.fillRect(pixel.rect(), shade);
        painter.end();
        return pixel.pixelColor(0, 0).name(QColor::HexArgb).toStdString();
    };
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green)}) {
        QPalette palette = patch->palette();
        palette.setColor(QPalette::Window, colour);
        patch->setPalette(palette);
        QTest::qWait(0);
        popup->on_stats_pressed();
        QTest::qWait(0);
        EXPECT_EQ(holder.grab().toImage().pixelColor(20, 20).name(QColor::HexArgb).toStdString(),
                  dimmed(colour))
            << colour.name().toStdString();
        popup->on_close_stats_pressed();
    }
}

}  // namespace
}  // namespace kv
