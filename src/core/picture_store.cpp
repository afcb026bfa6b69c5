#include "core/picture_store.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kv {

namespace {

// What a copy's file starts with; the pixel rows follow it, then nothing.
struct Header {
    char magic[4];
    std::uint32_t version;
    std::int64_t source_size;
    std::int64_t source_time;  // milliseconds since the epoch
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t bytes_per_line;
    std::uint32_t source_name_bytes;  // the source's path, UTF-8, right after the header
};
static_assert(sizeof(Header) == 40, "the header is written as it lies in memory");

constexpr char kMagic[4] = {'K', 'V', 'P', 'X'};
constexpr std::uint32_t kVersion = 1;
// Every copy is kept in the pixmap's own format, with its alpha premultiplied.
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
// Far above any picture the game shows, even on the largest screen.
constexpr std::uint32_t kMostPixelsPerSide = 8192;

// The source file as the copy remembers it: its size and time; both zero when it is missing.
struct Stamp {
    std::int64_t size = 0;
    std::int64_t time = 0;
};

Stamp stamp_of(const QString& source) {
    const QFileInfo info(source);
    if (!info.isFile()) {
        return {};
    }
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

}  // namespace

PictureStore::PictureStore(QString folder) : folder_(std::move(folder)) {}

QString PictureStore::copy_path(const QString& source, QSize pixels) const {
    // The file's name says nothing of the source's path, so no path can leave the folder.
    const QByteArray key = QStringLiteral("%1@%2x%3")
                               .arg(QFileInfo(source).absoluteFilePath())
                               .arg(pixels.width())
                               .arg(pixels.height())
                               .toUtf8();
    const QByteArray name = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
    return folder_ + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".kvpx");
}

QImage PictureStore::load(const QString& source, QSize pixels) const {
    if (folder_.isEmpty() || pixels.isEmpty()) {
        return {};
    }
    const Stamp stamp = stamp_of(source);
    if (stamp.size == 0) {
        return {};
    }
    QFile file(copy_path(source, pixels));
    if (!file.open(QIODevice::ReadOnly) || file.size() < static_cast<qint64>(sizeof(Header))) {
        return {};
    }
    Header header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header) {
        return {};
    }
    const QByteArray source_name = QFileInfo(source).absoluteFilePath().toUtf8();
    const bool matches =
        std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.version == kVersion &&
        header.source_size == stamp.size && header.source_time == stamp.time && header.width > 0 &&
        header.height > 0 && header.width <= kMostPixelsPerSide &&
        header.height <= kMostPixelsPerSide && header.bytes_per_line == header.width * 4 &&
        header.source_name_bytes == static_cast<std::uint32_t>(source_name.size());
    if (!matches) {
        return {};
    }
    const qint64 pixel_bytes = static_cast<qint64>(header.bytes_per_line) * header.height;
    if (file.size() !=
            static_cast<qint64>(sizeof header) + header.source_name_bytes + pixel_bytes ||
        file.read(header.source_name_bytes) != source_name) {
        return {};
    }
    // Scaled to fit, keeping the aspect ratio: one side matches, the other is no larger.
    const QSize size(static_cast<int>(header.width), static_cast<int>(header.height));
    if (!(size.width() == pixels.width() || size.height() == pixels.height()) ||
        size.width() > pixels.width() || size.height() > pixels.height()) {
        return {};
    }
    QImage image(size, kFormat);
    if (image.isNull() || image.bytesPerLine() != static_cast<qsizetype>(header.bytes_per_line)) {
        return {};
    }
    if (file.read(reinterpret_cast<char*>(image.bits()), pixel_bytes) != pixel_bytes) {
        return {};
    }
    return image;
}

bool PictureStore::save(const QString& source, QSize pixels, const QImage& image) const {
    if (folder_.isEmpty() || image.isNull() || image.width() > pixels.width() ||
        image.height() > pixels.height()) {
        return false;
    }
    const Stamp stamp = stamp_of(source);
    if (stamp.size == 0 || !QDir().mkpath(folder_)) {
        return false;
    }
    const QImage rows = image.convertToFormat(kFormat);
    const QByteArray source_name = QFileInfo(source).absoluteFilePath().toUtf8();
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.source_size = stamp.size;
    header.source_time = stamp.time;
    header.width = static_cast<std::uint32_t>(rows.width());
    header.height = static_cast<std::uint32_t>(rows.height());
    header.bytes_per_line = header.width * 4;
    header.source_name_bytes = static_cast<std::uint32_t>(source_name.size());

    // Written whole under another name and then renamed: a reader never sees half a copy.
    QSaveFile file(copy_path(source, pixels));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(source_name);
    for (int y = 0; y < rows.height(); ++y) {
        file.write(reinterpret_cast<const char*>(rows.constScanLine(y)), header.bytes_per_line);
    }
    if (!file.commit()) {
        return false;
    }
    prune();
    return true;
}

void PictureStore::prune() const {
    QFileInfoList copies = QDir(folder_).entryInfoList({QStringLiteral("*.kvpx")}, QDir::Files,
                                                       QDir::Time);  // newest first
    for (int i = kMostCopies; i < copies.size(); ++i) {
        QFile::remove(copies[i].absoluteFilePath());
    }
}

}  // namespace kv
