#include "core/rich_text_view.h"

#include <QScrollBar>
#include <QTextCursor>

#include "core/markup.h"
#include "frontend/theme.h"

namespace kv {

namespace {

QString css_colour(theme::Rgb colour) {
    return QString::fromLatin1(theme::hex(colour).data());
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
    // The markup's colours (lime, yellow, aqua...) are bright: they read on the dark panel.
    document()->setDefaultStyleSheet(QStringLiteral("body { color: %1; } td { padding: 2px 6px; }")
                                         .arg(css_colour(theme::text)));
    setStyleSheet(QStringLiteral("QTextBrowser { background: %1; color: %2; border: 1px solid %3;"
                                 " border-radius: 8px; selection-background-color: %4;"
                                 " selection-color: %5; }")
                      .arg(css_colour(theme::panel), css_colour(theme::text),
                           css_colour(theme::panel_border), css_colour(theme::accent),
                           css_colour(theme::ink)));
}

void RichTextView::set_markup(const std::string& markup) {
    if (markup == markup_ && !document()->isEmpty()) {
        if (follow_newest_) {
            scroll_to_newest();
        }
        return;
    }
    const int kept_position = verticalScrollBar()->value();
    const bool grows = !document()->isEmpty() && markup.size() > markup_.size() &&
                       markup.compare(0, markup_.size(), markup_) == 0 && !markup_.empty() &&
                       markup_.back() == '\n';
    if (grows) {
        // The status log only grows, a whole line at a time: lay out just the new lines
        // instead of the whole log again.
        const std::string html = markup_to_html(std::string_view(markup).substr(markup_.size()));
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertHtml(QString::fromStdString(html));
    } else {
        QTextBrowser::setHtml(QString::fromStdString(markup_to_html(markup)));
    }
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
