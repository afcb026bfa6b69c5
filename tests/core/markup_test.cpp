#include "core/markup.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Markup, TagsBecomeHtmlAndEverythingElseShowsAsTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"[color=lime]  ---  Start Turn:[/color] Red Mage\n",
         "<span style=\"color:lime\">  ---  Start Turn:</span> Red Mage<br>"},
        {"a < b & c > \"d\"", "a &lt; b &amp; c &gt; &quot;d&quot;"},
        {"[b]bold?[/b] [color=red", "[b]bold?[/b] [color=red"},
        {"[color=red;x:y]z", "[color=red;x:y]z"},
        {"[table=2][cell]A[/cell][cell][center]1[/center][/cell][/table]",
         "<table cellspacing=\"0\" cellpadding=\"4\" width=\"100%\"><tr><td>A</td><td><div "
         "align=\"center\">1</div></td></tr></table>"},
        {"[indent]x[/indent]", "<div style=\"margin-left:24px\">x</div>"},
    };
    for (auto [markup, html] : cases)
        EXPECT_EQ(markup_to_html(markup), html) << markup;
}

TEST(Markup, EscapedNamesShowLiterally) {
    std::string name = "<b>Zed [color=red]";
    std::string escaped = escape_markup(name);
    EXPECT_EQ(escaped, "<b>Zed [lb]color=red[rb]");
    EXPECT_EQ(markup_to_html("[color=yellow]" + escaped + "[/color]"),
              "<span style=\"color:yellow\">&lt;b&gt;Zed [color=red]</span>");
    EXPECT_EQ(markup_to_html(escape_markup("[lb]")), "[lb]");
}

}  // namespace
}  // namespace kv
