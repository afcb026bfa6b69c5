// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/rich_text_view.h"

#include <gtest/gtest.h>

#include <string>

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include "rules/core/markup.h"
#include "ui/kit/theme.h"

namespace kv {
namespace {

std::string many_lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "[color=lime]Line " + std::to_string(i) + "[/color]\n";
    }
    return text;
}

TEST(RichTextView, ShowsTheMarkupRenderedAndTypedNamesAsTyped) {
    RichTextView view;
    view.set_markup("[color=red]Hit[/color] by " + escape_markup("<b>Zed [color=red]"));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("Hit by <b>Zed [color=red]"));
    EXPECT_TRUE(view.toHtml().contains(QStringLiteral("color:")));
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_FALSE(view.openLinks());
}

// The damage in the status log is drawn in the game's light red, not in the plain CSS red
// that all but disappears on the dark panel.
TEST(RichTextView, TheLogsDamageIsShownInTheReadableRed) {
    RichTextView view;
    view.set_markup(
        "Red Mage plays card: [color=yellow]Red Strong Attack[/color]\n"
        "7 - 0 = [color=red]7 damage[/color] done to Red Bat\n");
    QColor readable_red;
    for (const MarkupColour& c : kMarkupColours) {
        if (c.name == "red")
            readable_red =
                QColor(QString::fromLatin1(c.css.data(), static_cast<int>(c.css.size())));
    }
    ASSERT_TRUE(readable_red.isValid());
    const QTextCursor damage = view.document()->find(QStringLiteral("7 damage"));
    ASSERT_FALSE(damage.isNull());
    const QColor shown = damage.charFormat().foreground().color();
    EXPECT_EQ(shown, readable_red);
    EXPECT_NE(shown, QColor(Qt::red));
    const QTextCursor plain = view.document()->find(QStringLiteral("done to"));
    EXPECT_NE(plain.charFormat().foreground().color(), readable_red);
}

// The log only grows; a grown log shows exactly what the whole log shows when set afresh.
TEST(RichTextView, AGrowingLogShowsTheSameAsTheWholeLog) {
    RichTextView grown;
    std::string log;
    for (int i = 0; i < 5; ++i) {
        log += "[color=aqua]+ UNDO + [/color] - line " + std::to_string(i) + " <&>\n";
        grown.set_markup(log);
    }
    RichTextView whole;
    whole.set_markup(log);
    EXPECT_EQ(grown.toPlainText(), whole.toPlainText());
    EXPECT_EQ(grown.document()->blockCount(), whole.document()->blockCount());

    // Not a growth: replaced whole.
    grown.set_markup("[color=red]new battle[/color]\n");
    EXPECT_EQ(grown.toPlainText().trimmed(), QStringLiteral("new battle"));
}

TEST(RichTextView, FollowingTheNewestLineScrollsToTheEndOnEveryUpdate) {
    RichTextView view;
    view.resize(240, 120);
    view.show();
    view.set_follow_newest(true);
    view.set_markup(many_lines(60));
    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    bar->setValue(0);
    view.set_markup(many_lines(80));
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(RichTextView, WithoutFollowingTheReadersPlaceIsKept) {
    RichTextView view;
    view.resize(240, 120);
    view.show();
    view.set_markup(many_lines(60));
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int place = bar->value();
    ASSERT_GT(place, 0);
    view.set_markup(many_lines(70));
    EXPECT_EQ(bar->value(), place);
}

}  // namespace
}  // namespace kv
