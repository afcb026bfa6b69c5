#include "ui/kit/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace kv {

std::filesystem::path data_folder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return std::filesystem::path(folder.toStdString());
}

namespace {

// The game's folder of that name: beside the executable, else in the data folders of an
// installation, else `fallback`.
QString game_folder(const QString& name, const QString& fallback) {
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (QDir(beside).exists()) {
        return beside;
    }
    const QString installed = QStandardPaths::locate(QStandardPaths::AppDataLocation, name,
                                                     QStandardPaths::LocateDirectory);
    if (!installed.isEmpty()) {
        return installed;
    }
    return fallback.isEmpty() ? beside : fallback;
}

}  // namespace

QString images_folder() {
#ifdef KV_SOURCE_IMAGES_DIR
    return game_folder(QStringLiteral("images"), QStringLiteral(KV_SOURCE_IMAGES_DIR));
#else
    return game_folder(QStringLiteral("images"), QString());
#endif
}

QString translations_folder() {
#ifdef KV_BUILD_TRANSLATIONS_DIR
    return game_folder(QStringLiteral("translations"), QStringLiteral(KV_BUILD_TRANSLATIONS_DIR));
#else
    return game_folder(QStringLiteral("translations"), QString());
#endif
}

}  // namespace kv
