// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/pictures.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPixmapCache>

#include "ui/kit/app_paths.h"

namespace kv {

namespace {

// The smaller sizes, in pixels, that a picture may be stored at beside itself as NAME@SIDE.png
// (art/render.sh makes them for the portraits and the title picture), smallest first.
constexpr int kStoredSides[] = {64, 128};

}  // namespace

QString stored_picture(const QString& name, QSize pixels) {
    const int needed = std::max(pixels.width(), pixels.height());
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    for (const int side : kStoredSides) {
        if (side < needed || dot < 0) {
            continue;
        }
        const QString sized =
            name.left(dot) + QLatin1Char('@') + QString::number(side) + name.mid(dot);
        if (QFileInfo::exists(images_folder() + QLatin1Char('/') + sized)) {
            return sized;
        }
    }
    return name;
}

const QPixmap& picture(const QString& name) {
    // Few pictures, used all the time: keep every one, including the empty result of a
    // missing file, so its warning is written once.
    static QHash<QString, QPixmap> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        const QString path = images_folder() + QLatin1Char('/') + name;
        // Read as the format its name gives: left to guess, Qt would first load every
        // picture format plugin it has (and the libraries they need) to ask each one.
        QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        const QPixmap pixmap = QPixmap::fromImage(reader.read());
        if (pixmap.isNull()) {
            std::cerr << "Missing picture: " << path.toStdString() << std::endl;
        }
        it = loaded.insert(name, pixmap);
    }
    return *it;
}

QPixmap scaled_picture(const QString& name, QSize size, qreal device_pixel_ratio) {
    if (size.isEmpty()) {
        return {};
    }
    const qreal ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    const QSize pixels(static_cast<int>(std::lround(size.width() * ratio)),
                       static_cast<int>(std::lround(size.height() * ratio)));
    // The scaled copies are many and cheap to remake, so they go to Qt's bounded cache.
    const QString key = QStringLiteral("kv:%1@%2x%3:%4")
                            .arg(name)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(ratio);
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled)) {
        return scaled;
    }
    const QPixmap& source = picture(stored_picture(name, pixels));
    if (source.isNull()) {
        return {};
    }
    scaled = source.size() == pixels
                 ? source
                 : source.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, scaled);
    return scaled;
}

}  // namespace kv
