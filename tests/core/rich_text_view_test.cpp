#include "core/rich_text_view.h"

#include <gtest/gtest.h>

#include <string>

#include <QScrollBar>

#include "core/markup.h"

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
