#include "core/pictures.h"

#include <cmath>
#include <future>
#include <iostream>
#include <memory>
#include <utility>

#include <QHash>
#include <QImage>
#include <QPixmapCache>
#include <QThreadPool>

#include "frontend/app_paths.h"

namespace kv {

namespace {

// Pictures being decoded on worker threads, by name. Only the GUI thread touches the table.
QHash<QString, std::shared_future<QImage>>& decoding() {
    static QHash<QString, std::shared_future<QImage>> pending;
    return pending;
}

QHash<QString, QPixmap>& loaded_pictures() {
    static QHash<QString, QPixmap> loaded;
    return loaded;
}

QString picture_path(const QString& name) {
    return images_folder() + QLatin1Char('/') + name;
}

}  // namespace

void preload_pictures(const QStringList& names) {
    for (const QString& name : names) {
        if (loaded_pictures().contains(name) || decoding().contains(name)) {
            continue;
        }
        auto promise = std::make_shared<std::promise<QImage>>();
        decoding().insert(name, promise->get_future().share());
        const QString path = picture_path(name);
        // Decoding is most of a picture's cost and may run anywhere; only the pixmap that
        // picture() makes of it belongs to the GUI thread.
        QThreadPool::globalInstance()->start([promise, path] {
            QImage image(path);
            // The pixmap wants its pixels premultiplied: converting here spares the GUI
            // thread, and the pixmap then takes the image as it is.
            if (image.format() == QImage::Format_ARGB32) {
                image.convertTo(QImage::Format_ARGB32_Premultiplied);
            }
            promise->set_value(std::move(image));
        });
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
            QImage image = pending->get();
            pixmap = QPixmap::fromImage(std::move(image));
            decoding().erase(pending);
        } else {
            pixmap.load(path);
        }
        if (pixmap.isNull()) {
            std::cerr << "Missing picture: " << path.toStdString() << std::endl;
        }
        it = loaded.insert(name, pixmap);
    }
    return *it;
}

QPixmap scaled_picture(const QString& name, QSize size, qreal device_pixel_ratio) {
    const QPixmap& source = picture(name);
    if (source.isNull() || size.isEmpty()) {
        return {};
    }
    const qreal ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    const QSize device_size(static_cast<int>(std::lround(size.width() * ratio)),
                            static_cast<int>(std::lround(size.height() * ratio)));
    // The scaled copies are many and cheap to remake, so they go to Qt's bounded cache.
    const QString key = QStringLiteral("kv:%1@%2x%3:%4")
                            .arg(name)
                            .arg(device_size.width())
                            .arg(device_size.height())
                            .arg(ratio);
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = source.scaled(device_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

}  // namespace kv
