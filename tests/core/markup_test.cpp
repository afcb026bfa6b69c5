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
         "<table cellspacing=\"0\" cellpadding=\"4\"><tr><td>A</td><td><div "
         "align=\"center\">1</div></td></tr></table>"},
        // Cells fill the rows N at a time; a nested table counts its own cells.
        {"[table=2][cell]a[/cell][cell]b[/cell][cell]c[/cell][/table]",
         "<table cellspacing=\"0\" cellpadding=\"4\"><tr><td>a</td><td>b</td></tr><tr><td>c</td>"
         "</tr></table>"},
        {"[table=1][cell][table=2][cell]x[/cell][cell]y[/cell][/table][/cell][cell]z[/cell][/"
         "table]",
         "<table cellspacing=\"0\" cellpadding=\"4\"><tr><td><table cellspacing=\"0\" "
         "cellpadding=\"4\"><tr><td>x</td><td>y</td></tr></table></td></tr><tr><td>z</td></tr></"
         "table>"},
        {"[table=x]", "[table=x]"},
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
