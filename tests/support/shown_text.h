// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace kv::testing {

// What the player reads in a text that Qt may take for markup: Qt renders it when the format
// says so, or, left to guess, when the text looks like markup.
inline QString as_read(const QString& text, Qt::TextFormat format) {
    const bool markup =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!markup) {
        return text;
    }
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// A tooltip is always left to guess.
inline QString tooltip_as_read(const QWidget* widget) {
    return as_read(widget->toolTip(), Qt::AutoText);
}

}  // namespace kv::testing
