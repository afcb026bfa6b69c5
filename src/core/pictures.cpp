#include "core/pictures.h"

#include <cmath>
#include <functional>
#include <future>
#include <iostream>
#include <unordered_map>
#include <utility>

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPixmapCache>

#include "core/background.h"
#include "core/picture_store.h"
#include "frontend/app_paths.h"

namespace kv {

namespace {

// The tables below live as long as the process: freeing megabytes of pictures one by one as
// the program ends would only make the end slower.
//
// Work handed to the background queue, by picture name or by scaled copy. Only the GUI thread
// touches the tables.
QHash<QString, std::shared_future<QImage>>& decoding() {
    static auto& pending = *new QHash<QString, std::shared_future<QImage>>;
    return pending;
}

// A scaled copy has one taker, the pixmap made of it, which takes its pixels over.
std::unordered_map<QString, std::future<QImage>>& scaling() {
    static auto& pending = *new std::unordered_map<QString, std::future<QImage>>;
    return pending;
}

QHash<QString, QPixmap>& loaded_pictures() {
    static auto& loaded = *new QHash<QString, QPixmap>;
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

// Where scaled copies are kept between runs; set once at start, before any job is handed in.
PictureStore& picture_store() {
    static auto& store = *new PictureStore;
    return store;
}

// A picture file decoded, with its pixels premultiplied as the pixmap wants them: converting
// on the worker thread spares the GUI thread, and the pixmap takes the image as it is.
QImage decoded_file(const QString& path) {
    QImage image(path);
    if (image.format() == QImage::Format_ARGB32) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    return image;
}

// The one way a picture is scaled, wherever it runs.
QImage scaled_image(const QImage& source, QSize pixels) {
    return source.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The picture file at `path` scaled to fit `pixels`: the copy kept from an earlier run, or
// else `source()` (the picture itself) scaled, whose copy is then kept. Runs on any thread.
QImage kept_or_scaled(const PictureStore& store, const QString& path, QSize pixels,
                      const std::function<QImage()>& source) {
    QImage copy = store.load(path, pixels);
    if (copy.isNull()) {
        const QImage image = source();
        if (!image.isNull()) {
            copy = scaled_image(image, pixels);
            store.save(path, pixels, copy);
        }
    }
    return copy;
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
                                    return decoded_file(path);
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

void keep_scaled_copies_in(const QString& folder) {
    picture_store() = PictureStore(folder, QCoreApplication::applicationFilePath());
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
        // It waits on nothing, so it may go ahead of the queue.
        scaling().emplace(key, in_background(
                                   [path = picture_path(name), pixels, store = picture_store(),
                                    image = loaded->toImage()] {
                                       return kept_or_scaled(store, path, pixels,
                                                             [&image] { return image; });
                                   },
                                   Turn::Next));
        return;
    }
    const auto pending = decoding().constFind(name);
    if (pending != decoding().cend()) {
        // Its decoding was handed in before this job, so waiting on it cannot stall the queue.
        scaling().emplace(key, in_background([path = picture_path(name), pixels,
                                              store = picture_store(), source = *pending] {
                              return kept_or_scaled(store, path, pixels,
                                                    [&source] { return result_or_empty(source); });
                          }));
        return;
    }
    scaling().emplace(key, in_background(scaled_picture_job(name, size, ratio)));
}

std::function<QImage()> scaled_picture_job(const QString& name, QSize size,
                                           qreal device_pixel_ratio) {
    const qreal ratio = sane_ratio(device_pixel_ratio);
    const QSize pixels = device_size(size, ratio);
    return [path = picture_path(name), pixels, ratio, store = picture_store()] {
        if (pixels.isEmpty()) {
            return QImage();
        }
        QImage copy = kept_or_scaled(store, path, pixels, [&path] { return decoded_file(path); });
        copy.setDevicePixelRatio(ratio);
        return copy;
    };
}

std::function<QImage()> kept_drawing_job(const QString& recipe, QSize pixels,
                                         std::function<QImage()> draw) {
    return [recipe, pixels, draw = std::move(draw), store = picture_store()] {
        QImage copy = store.load_drawn(recipe, pixels);
        if (copy.isNull()) {
            copy = draw();
            store.save_drawn(recipe, pixels, copy);
        }
        return copy;
    };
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
