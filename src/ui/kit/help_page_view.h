// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTextBrowser>

namespace kv {

// A page's rich text view. Pictures are named "kv:<key>@<pixels>" in the page's HTML and come
// from the images folder, scaled once to that size.
class HelpPageView : public QTextBrowser {
    Q_OBJECT

  public:
    explicit HelpPageView(QWidget* parent = nullptr);

    // The image files of the pictures that pages may show, by key ("mage_blue" ...).
    static QString picture_file(const QString& key);
    static QStringList picture_keys();

  protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace kv
