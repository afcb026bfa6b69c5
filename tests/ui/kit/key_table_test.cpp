// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/key_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <QTextDocument>

#include "ui/kit/help_pages.h"

namespace kv {
namespace {

// The key tables are written once, in key_groups(). The README and the manual page hold
// them as text between two marker lines; these tests fail, and print the text to paste in,
// when either has drifted from the table.

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines between `begin` and `end`, or nothing when a marker is missing.
std::string between(const std::string& text, const std::string& begin, const std::string& end) {
    const auto from = text.find(begin + "\n");
    const auto to = text.find(end + "\n");
    if (from == std::string::npos || to == std::string::npos || to < from) {
        return {};
    }
    const auto start = from + begin.size() + 1;
    return text.substr(start, to - start);
}

std::string markdown_tables() {
    std::string out;
    for (const KeyGroup& group : key_groups()) {
        out += std::string(out.empty() ? "" : "\n") + "**" + group.title + "**\n\n";
        out += "| Key | Action |\n|---|---|\n";
        for (const KeyRow& row : group.rows) {
            out += std::string("| ") + row.keys + " | " + row.action + " |\n";
        }
    }
    return out;
}

std::string man_tables() {
    std::string out;
    for (const KeyGroup& group : key_groups()) {
        out += std::string(".SS \"") + group.title + "\"\n";
        for (const KeyRow& row : group.rows) {
            out += std::string(".TP\n.B \"") + row.keys + "\"\n" + row.action + "\n";
        }
    }
    return out;
}

struct KeyDocument {
    const char* path;
    const char* begin;
    const char* end;
    std::string (*tables)();
};

class KeyDocumentTest : public ::testing::TestWithParam<KeyDocument> {};

TEST_P(KeyDocumentTest, HoldsTheKeyTableAsItStands) {
    const KeyDocument& document = GetParam();
    const std::string text = read_file(std::string(KV_PROJECT_DIR) + "/" + document.path);
    ASSERT_FALSE(text.empty()) << document.path;
    const std::string expected = document.tables();
    EXPECT_EQ(between(text, document.begin, document.end), expected)
        << document.path << " should hold, between the lines \"" << document.begin << "\" and \""
        << document.end << "\":\n"
        << expected;
}

INSTANTIATE_TEST_SUITE_P(KeyTable, KeyDocumentTest,
                         ::testing::Values(KeyDocument{"README.md", "<!-- key tables -->",
                                                       "<!-- end of key tables -->",
                                                       markdown_tables},
                                           KeyDocument{"data/kestrelvaine.6", ".\\\" key tables",
                                                       ".\\\" end of key tables", man_tables}),
                         [](const ::testing::TestParamInfo<KeyDocument>& param) {
                             return param.index == 0 ? "Readme" : "ManualPage";
                         });

TEST(KeyTable, TheHelpsKeysPageShowsEveryKeyAndAction) {
    const auto& pages = help_pages();
    const auto keys = std::find_if(pages.begin(), pages.end(),
                                   [](const HelpPage& page) { return page.title == "Keys"; });
    ASSERT_NE(keys, pages.end());
    QTextDocument page;
    page.setHtml(keys->html(64));
    const QString shown = page.toPlainText();
    for (const KeyGroup& group : key_groups()) {
        EXPECT_TRUE(shown.contains(QString::fromUtf8(group.title))) << group.title;
        for (const KeyRow& row : group.rows) {
            EXPECT_TRUE(shown.contains(QString::fromUtf8(row.keys))) << row.keys;
            EXPECT_TRUE(shown.contains(QString::fromUtf8(row.action))) << row.action;
        }
    }
}

}  // namespace
}  // namespace kv
