// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>

namespace kv {

// A tooltip that shows `text` as it stands. Qt reads a tooltip as markup whenever it looks
// like markup, so text a player typed or a file held goes in escaped.
QString plain_tooltip(const QString& text);

// A one-line label for text a player typed or a file held, such as a mage's name: always
// plain text, cut with an ellipsis to the width it is given, the whole line in its tooltip.
// Words around the name (" - Actions In Hand:") are never cut: the name gives way first.
// Its size hint asks for room for the longest name a player may type, so that a longer name
// from an old save takes no room from the label's neighbours.
class ElidedLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Shows `before`, `name` and `after` on one line; only `name` is cut.
    void set_name_text(const QString& name, const QString& before = {}, const QString& after = {});
    const QString& name() const { return name_; }

    // The line as it is painted at the label's width.
    QString shown_text() const;

    // The widest the size hint asks for, in pixels; none by default.
    void set_widest_hint(int pixels);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect text_area() const;
    int extra_width() const;

    QString name_;
    QString before_;
    QString after_;
    int widest_hint_ = 0;
};

}  // namespace kv
