#include "core/picture_store.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kv {

namespace {

// What a copy's file starts with; the name it was kept under follows it, then zeros up to the
// next multiple of kRowAlignment, then the pixel rows, then nothing.
struct Header {
    char magic[4];
    std::uint32_t version;
    std::int64_t source_size;
    std::int64_t source_time;  // milliseconds since the epoch
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t bytes_per_line;
    std::uint32_t source_name_bytes;  // the name, UTF-8, right after the header
};
static_assert(sizeof(Header) == 40, "the header is written as it lies in memory");

constexpr char kMagic[4] = {'K', 'V', 'P', 'X'};
constexpr std::uint32_t kVersion = 2;
// Every copy is kept in the pixmap's own format, with its alpha premultiplied.
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
// Far above any picture the game shows, even on the largest screen.
constexpr std::uint32_t kMostPixelsPerSide = 8192;
// The pixel rows start on such a boundary, so that they can be used where they lie.
constexpr qint64 kRowAlignment = 16;

qint64 rows_offset(qint64 name_bytes) {
    const qint64 end = static_cast<qint64>(sizeof(Header)) + name_bytes;
    return (end + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

// The file a copy depends on, as the copy remembers it: its size and time; both zero when it
// is missing.
struct Stamp {
    std::int64_t size = 0;
    std::int64_t time = 0;
};

Stamp stamp_of(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile()) {
        return {};
    }
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// The rows of `file` from `offset` on, as an image that keeps the file mapped while it lives;
// read into memory instead where the file cannot be mapped.
QImage rows_of(std::unique_ptr<QFile> file, qint64 offset, QSize size) {
    const qint64 bytes = static_cast<qint64>(size.width()) * 4 * size.height();
    if (const uchar* rows = file->map(offset, bytes)) {
        // The mapping outlives the open file; only the file object's end removes it. So no
        // file stays open for the many copies in Qt's pixmap cache.
        file->close();
        QFile* owner = file.release();
        QImage mapped(
            rows, size.width(), size.height(), size.width() * 4, kFormat,
            [](void* mapping) { delete static_cast<QFile*>(mapping); }, owner);
        if (mapped.isNull()) {
            delete owner;
        }
        return mapped;
    }
    QImage image(size, kFormat);
    if (image.isNull() || image.bytesPerLine() != size.width() * 4 || !file->seek(offset) ||
        file->read(reinterpret_cast<char*>(image.bits()), bytes) != bytes) {
        return {};
    }
    return image;
}

}  // namespace

// What a copy is kept for: its name in the store, the file whose stamp it carries, and its kind.
struct PictureStore::Origin {
    QString name;
    QString stamped_file;
    QString extension;
    int most_copies;

    static Origin picture(const QString& source) {
        const QString path = QFileInfo(source).absoluteFilePath();
        return {path, path, QStringLiteral("kvpx"), kMostCopies};
    }

    static Origin drawing(const QString& recipe, const QString& program) {
        return {QStringLiteral("drawn:") + recipe, program, QStringLiteral("kvdx"),
                kMostDrawnCopies};
    }
};

PictureStore::PictureStore(QString folder, QString program)
    : folder_(std::move(folder)), program_(std::move(program)) {}

QImage PictureStore::load(const QString& source, QSize pixels) const {
    return load(Origin::picture(source), pixels);
}

bool PictureStore::save(const QString& source, QSize pixels, const QImage& image) const {
    return save(Origin::picture(source), pixels, image);
}

QImage PictureStore::load_drawn(const QString& recipe, QSize pixels) const {
    return load(Origin::drawing(recipe, program_), pixels);
}

bool PictureStore::save_drawn(const QString& recipe, QSize pixels, const QImage& image) const {
    return save(Origin::drawing(recipe, program_), pixels, image);
}

QString PictureStore::copy_path(const Origin& origin, QSize pixels) const {
    // The file's name says nothing of the source's path, so no path can leave the folder.
    const QByteArray key = QStringLiteral("%1@%2x%3")
                               .arg(origin.name)
                               .arg(pixels.width())
                               .arg(pixels.height())
                               .toUtf8();
    const QByteArray name = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
    return folder_ + QLatin1Char('/') + QString::fromLatin1(name) + QLatin1Char('.') +
           origin.extension;
}

QImage PictureStore::load(const Origin& origin, QSize pixels) const {
    if (folder_.isEmpty() || pixels.isEmpty()) {
        return {};
    }
    const Stamp stamp = stamp_of(origin.stamped_file);
    if (stamp.size == 0) {
        return {};
    }
    auto file = std::make_unique<QFile>(copy_path(origin, pixels));
    if (!file->open(QIODevice::ReadOnly) || file->size() < static_cast<qint64>(sizeof(Header))) {
        return {};
    }
    Header header{};
    if (file->read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header) {
        return {};
    }
    const QByteArray name = origin.name.toUtf8();
    const bool matches =
        std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.version == kVersion &&
        header.source_size == stamp.size && header.source_time == stamp.time && header.width > 0 &&
        header.height > 0 && header.width <= kMostPixelsPerSide &&
        header.height <= kMostPixelsPerSide && header.bytes_per_line == header.width * 4 &&
        header.source_name_bytes == static_cast<std::uint32_t>(name.size());
    if (!matches) {
        return {};
    }
    const qint64 offset = rows_offset(header.source_name_bytes);
    const qint64 pixel_bytes = static_cast<qint64>(header.bytes_per_line) * header.height;
    if (file->size() != offset + pixel_bytes || file->read(header.source_name_bytes) != name) {
        return {};
    }
    // Scaled to fit, keeping the aspect ratio: one side matches, the other is no larger.
    const QSize size(static_cast<int>(header.width), static_cast<int>(header.height));
    if (!(size.width() == pixels.width() || size.height() == pixels.height()) ||
        size.width() > pixels.width() || size.height() > pixels.height()) {
        return {};
    }
    return rows_of(std::move(file), offset, size);
}

bool PictureStore::save(const Origin& origin, QSize pixels, const QImage& image) const {
    if (folder_.isEmpty() || image.isNull() || image.width() > pixels.width() ||
        image.height() > pixels.height()) {
        return false;
    }
    const Stamp stamp = stamp_of(origin.stamped_file);
    if (stamp.size == 0 || !QDir().mkpath(folder_)) {
        return false;
    }
    const QImage rows = image.convertToFormat(kFormat);
    const QByteArray name = origin.name.toUtf8();
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.source_size = stamp.size;
    header.source_time = stamp.time;
    header.width = static_cast<std::uint32_t>(rows.width());
    header.height = static_cast<std::uint32_t>(rows.height());
    header.bytes_per_line = header.width * 4;
    header.source_name_bytes = static_cast<std::uint32_t>(name.size());
    const qint64 padding =
        rows_offset(name.size()) - static_cast<qint64>(sizeof header) - name.size();

    // Written whole under another name and then renamed: a reader never sees half a copy, and
    // a copy mapped by a reader is never written over.
    QSaveFile file(copy_path(origin, pixels));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(name);
    file.write(QByteArray(static_cast<int>(padding), '\0'));
    for (int y = 0; y < rows.height(); ++y) {
        file.write(reinterpret_cast<const char*>(rows.constScanLine(y)), header.bytes_per_line);
    }
    if (!file.commit()) {
        return false;
    }
    prune(origin);
    return true;
}

void PictureStore::prune(const Origin& origin) const {
    const QFileInfoList copies =
        QDir(folder_).entryInfoList({QStringLiteral("*.") + origin.extension}, QDir::Files,
                                    QDir::Time);  // newest first
    for (int i = origin.most_copies; i < copies.size(); ++i) {
        QFile::remove(copies[i].absoluteFilePath());
    }
}

}  // namespace kv
