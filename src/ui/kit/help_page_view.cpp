// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/help_page_view.h"

#include <QFrame>
#include <QUrl>

#include "ui/kit/pictures.h"

namespace kv {

namespace {

struct PictureEntry {
    const char* key;
    const char* file;
};

constexpr PictureEntry kPictures[] = {
    {"blue", "Blue-Symbol.png"},
    {"red", "Red-Symbol.png"},
    {"yellow", "Yellow-Symbol.png"},
    {"sword", "tesk-sword_206.png"},
    {"logo", "kestrelvaine.png"},
    {"mage_blue", "tesk-mage blue.png"},
    {"mage_red", "tesk-mage red.png"},
    {"mage_yellow", "tesk-mage yellow.png"},
    {"red_bat", "enemies/tesk-enemy red bat.png"},
    {"wolf", "enemies/tesk-enemy wolf.png"},
    {"green_slime", "enemies/tesk-enemy green slime.png"},
    {"dwarf", "enemies/tesk-enemy dwarf.png"},
    {"devil", "enemies/tesk-enemy devil.png"},
    {"skull_wizard", "enemies/tesk-enemy skull wizard.png"},
};

}  // namespace

HelpPageView::HelpPageView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
}

QString HelpPageView::picture_file(const QString& key) {
    for (const PictureEntry& entry : kPictures) {
        if (key == QLatin1String(entry.key)) {
            return QString::fromLatin1(entry.file);
        }
    }
    return {};
}

QStringList HelpPageView::picture_keys() {
    QStringList keys;
    for (const PictureEntry& entry : kPictures) {
        keys << QString::fromLatin1(entry.key);
    }
    return keys;
}

QVariant HelpPageView::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("kv")) {
        // "kv:<key>@<pixels>"
        const QString path = name.path();
        const qsizetype at = path.lastIndexOf(QLatin1Char('@'));
        const QString key = at < 0 ? path : path.left(at);
        const int px = at < 0 ? 64 : path.mid(at + 1).toInt();
        const QString file = picture_file(key);
        if (!file.isEmpty() && px > 0) {
            return scaled_picture(file, QSize(px, px), devicePixelRatioF());
        }
        return {};
    }
    return QTextBrowser::loadResource(type, name);
}

}  // namespace kv
