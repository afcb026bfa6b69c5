// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/rich_text_view.h"

#include <string_view>
#include <vector>

#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include "rules/core/markup.h"
#include "ui/kit/theme.h"

namespace kv {

namespace {

QString css_colour(theme::Rgb colour) {
    return QString::fromLatin1(theme::hex(colour).data());
}

bool starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Cuts the markup into its lines wherever no colour span is open across the line break, so
// that every line converts on its own and shows as its own paragraph. A log laid out line by
// line costs only its new lines when it grows; one long paragraph would be laid out whole.
// False, and no lines, for markup with tables, indents or centred parts: those span lines and
// are shown as one piece.
bool split_lines(std::string_view markup, std::vector<std::string_view>& lines) {
    lines.clear();
    int open_spans = 0;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < markup.size()) {
        const char c = markup[i];
        if (c == '\n' && open_spans == 0) {
            lines.push_back(markup.substr(start, i - start));
            start = ++i;
            continue;
        }
        if (c == '[') {
            const std::size_t close = markup.find(']', i + 1);
            const std::string_view tag = close == std::string_view::npos
                                             ? std::string_view()
                                             : markup.substr(i + 1, close - i - 1);
            // No tag runs over a line break: such brackets are text, and a line ends there.
            if (!tag.empty() && tag.find('\n') == std::string_view::npos) {
                for (std::string_view block : {"table=", "/table", "cell", "/cell", "indent",
                                               "/indent", "center", "/center"}) {
                    if (starts_with(tag, block)) {
                        lines.clear();
                        return false;
                    }
                }
                if (starts_with(tag, "color=")) {
                    ++open_spans;
                    i = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    open_spans = std::max(0, open_spans - 1);
                    i = close + 1;
                    continue;
                }
            }
        }
        ++i;
    }
    lines.push_back(markup.substr(start));
    return true;
}

// Adds the lines at the cursor: the first continues the paragraph the cursor is in, every
// other one starts a plain paragraph of its own.
void insert_lines(QTextCursor& cursor, const std::vector<std::string_view>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        }
        if (!lines[i].empty()) {
            cursor.insertHtml(QString::fromStdString(markup_to_html(lines[i])));
        }
    }
}

}  // namespace

RichTextView::RichTextView(QWidget* parent) : QTextBrowser(parent) {
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setAcceptRichText(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                            Qt::LinksAccessibleByMouse);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(8);
    // The markup's colours come as shades that read on the dark panel (kMarkupColours).
    document()->setDefaultStyleSheet(QStringLiteral("body { color: %1; } td { padding: 2px 6px; }")
                                         .arg(css_colour(theme::text)));
    // Its frame and colours are in the application style sheet (kv--RichTextView).
}

void RichTextView::set_markup(const std::string& markup) {
    if (markup == markup_ && !document()->isEmpty()) {
        if (follow_newest_) {
            scroll_to_newest();
        }
        return;
    }
    const int kept_position = verticalScrollBar()->value();
    std::vector<std::string_view> lines;
    const bool by_line = split_lines(markup, lines);
    const bool ready_to_grow = by_line && !markup.empty() && lines.back().empty();
    const bool grows = !document()->isEmpty() && markup.size() > markup_.size() &&
                       markup.compare(0, markup_.size(), markup_) == 0 && !markup_.empty() &&
                       markup_.back() == '\n';
    if (grows && by_line && by_line_) {
        // The status log only grows, a whole line at a time: lay out just the new lines
        // instead of the whole log again. The old text ended on a line break with no span
        // open, so its last paragraph is the empty one the new lines begin in.
        std::vector<std::string_view> added;
        split_lines(std::string_view(markup).substr(markup_.size()), added);
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.beginEditBlock();
        insert_lines(end, added);
        end.endEditBlock();
    } else if (grows && !by_line && !by_line_) {
        const std::string html = markup_to_html(std::string_view(markup).substr(markup_.size()));
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertHtml(QString::fromStdString(html));
    } else if (by_line) {
        QTextBrowser::setHtml(QString::fromStdString(markup_to_html(lines.front())));
        lines.erase(lines.begin());
        if (!lines.empty()) {
            QTextCursor end(document());
            end.movePosition(QTextCursor::End);
            end.beginEditBlock();
            end.insertBlock(QTextBlockFormat(), QTextCharFormat());
            insert_lines(end, lines);
            end.endEditBlock();
        }
    } else {
        QTextBrowser::setHtml(QString::fromStdString(markup_to_html(markup)));
    }
    by_line_ = ready_to_grow;
    markup_ = markup;
    if (follow_newest_) {
        scroll_to_newest();
    } else {
        verticalScrollBar()->setValue(kept_position);
    }
}

void RichTextView::set_follow_newest(bool follow) {
    follow_newest_ = follow;
    if (follow_newest_) {
        scroll_to_newest();
    }
}

void RichTextView::scroll_to_newest() {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
    ensureCursorVisible();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

}  // namespace kv
