// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include <QTextBrowser>

namespace kv {

// A read-only view of text written in the game's markup (the status log, the statistics).
// Links are shown but never followed.
class RichTextView : public QTextBrowser {
    Q_OBJECT

  public:
    explicit RichTextView(QWidget* parent = nullptr);

    // Shows the markup, converted to rich text. Setting the text it already shows does
    // nothing, so a refresh that changes nothing keeps the reader's scroll position.
    void set_markup(const std::string& markup);
    const std::string& markup() const { return markup_; }

    // A log keeps its newest line in sight: with this on, every set_markup scrolls to the
    // end. With it off the scroll position is kept across updates.
    void set_follow_newest(bool follow);
    bool follows_newest() const { return follow_newest_; }

  private:
    void scroll_to_newest();

    std::string markup_;
    // The text is shown a line to a paragraph and ends on an empty one, ready to grow.
    bool by_line_ = false;
    bool follow_newest_ = false;
};

}  // namespace kv
