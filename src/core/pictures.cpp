#include "core/pictures.h"

#include <cmath>
#include <future>
#include <iostream>
#include <unordered_map>
#include <utility>

#include <QHash>
#include <QImage>
#include <QPixmapCache>

#include "core/background.h"
#include "frontend/app_paths.h"

namespace kv {

namespace {

// Work handed to the background pool, by picture name or by scaled copy. Only the GUI thread
// touches the tables.
QHash<QString, std::shared_future<QImage>>& decoding() {
    static QHash<QString, std::shared_future<QImage>> pending;
    return pending;
}

// A scaled copy has one taker, the pixmap made of it, which takes its pixels over.
std::unordered_map<QString, std::future<QImage>>& scaling() {
    static std::unordered_map<QString, std::future<QImage>> pending;
    return pending;
}

QHash<QString, QPixmap>& loaded_pictures() {
    static QHash<QString, QPixmap> loaded;
    return loaded;
}

QString picture_path(const QString& name) {
    return images_folder() + QLatin1Char('/') + name;
}

QSize device_size(QSize size, qreal ratio) {
    return {static_cast<int>(std::lround(size.width() * ratio)),
            static_cast<int>(std::lround(size.height() * ratio))};
}

qreal sane_ratio(qreal device_pixel_ratio) {
    return device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
}

QString scaled_key(const QString& name, QSize pixels, qreal ratio) {
    return QStringLiteral("kv:%1@%2x%3:%4")
        .arg(name)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(ratio);
}

// The one way a picture is scaled, wherever it runs.
QImage scaled_image(const QImage& source, QSize pixels) {
    return source.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void preload_pictures(const QStringList& names) {
    for (const QString& name : names) {
        if (loaded_pictures().contains(name) || decoding().contains(name)) {
            continue;
        }
        // Decoding is most of a picture's cost and may run anywhere; only the pixmap that
        // picture() makes of it belongs to the GUI thread.
        decoding().insert(name, in_background([path = picture_path(name)] {
                                    QImage image(path);
                                    // The pixmap wants its pixels premultiplied: converting here
                                    // spares the GUI thread, and the pixmap takes the image as it
                                    // is.
                                    if (image.format() == QImage::Format_ARGB32) {
                                        image.convertTo(QImage::Format_ARGB32_Premultiplied);
                                    }
                                    return image;
                                }).share());
    }
}

const QPixmap& picture(const QString& name) {
    // Few pictures, used all the time: keep every one, including the empty result of a
    // missing file, so its warning is written once.
    QHash<QString, QPixmap>& loaded = loaded_pictures();
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        const QString path = picture_path(name);
        QPixmap pixmap;
        const auto pending = decoding().find(name);
        if (pending != decoding().end()) {
            pixmap = QPixmap::fromImage(result_or_empty(*pending));
            decoding().erase(pending);
        }
        if (pixmap.isNull()) {
            pixmap.load(path);
        }
        if (pixmap.isNull()) {
            std::cerr << "Missing picture: " << path.toStdString() << std::endl;
        }
        it = loaded.insert(name, pixmap);
    }
    return *it;
}

void prepare_scaled_picture(const QString& name, QSize size, qreal device_pixel_ratio) {
    if (size.isEmpty()) {
        return;
    }
    const qreal ratio = sane_ratio(device_pixel_ratio);
    const QSize pixels = device_size(size, ratio);
    const QString key = scaled_key(name, pixels, ratio);
    QPixmap cached;
    if (scaling().count(key) != 0 || QPixmapCache::find(key, &cached)) {
        return;
    }
    const auto loaded = loaded_pictures().constFind(name);
    if (loaded != loaded_pictures().cend()) {
        scaling().emplace(key, in_background([image = loaded->toImage(), pixels] {
                              return image.isNull() ? QImage() : scaled_image(image, pixels);
                          }));
        return;
    }
    preload_pictures({name});
    // The decoding was handed in before this job, so waiting on it here cannot stall the pool.
    scaling().emplace(key, in_background([source = decoding().value(name), pixels] {
                          const QImage image = result_or_empty(source);
                          return image.isNull() ? QImage() : scaled_image(image, pixels);
                      }));
}

QPixmap scaled_picture(const QString& name, QSize size, qreal device_pixel_ratio) {
    if (size.isEmpty()) {
        return {};
    }
    const qreal ratio = sane_ratio(device_pixel_ratio);
    const QSize pixels = device_size(size, ratio);
    // The scaled copies are many and cheap to remake, so they go to Qt's bounded cache.
    const QString key = scaled_key(name, pixels, ratio);
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled)) {
        return scaled;
    }
    const auto prepared = scaling().find(key);
    if (prepared != scaling().end()) {
        QImage image = result_or_empty(prepared->second);
        scaling().erase(prepared);
        // The only copy: the pixmap takes its pixels over instead of copying them.
        scaled = QPixmap::fromImage(std::move(image));
    }
    if (scaled.isNull()) {
        // Not prepared, or the file is missing: picture() then writes the warning.
        const QPixmap& source = picture(name);
        if (source.isNull()) {
            return {};
        }
        scaled = QPixmap::fromImage(scaled_image(source.toImage(), pixels));
    }
    scaled.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, scaled);
    return scaled;
}

}  // namespace kv
