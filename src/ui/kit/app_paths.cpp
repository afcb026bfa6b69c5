#include "ui/kit/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kv {

std::filesystem::path data_folder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return std::filesystem::path(folder.toStdString());
}

QString images_folder() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/images");
    if (QDir(beside).exists()) {
        return beside;
    }
    const QString installed = QStandardPaths::locate(
        QStandardPaths::AppDataLocation, QStringLiteral("images"), QStandardPaths::LocateDirectory);
    if (!installed.isEmpty()) {
        return installed;
    }
#ifdef KV_SOURCE_IMAGES_DIR
    return QStringLiteral(KV_SOURCE_IMAGES_DIR);
#else
    return beside;
#endif
}

QString sounds_folder() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/sounds");
    if (QDir(beside).exists()) {
        return beside;
    }
    const QString installed = QStandardPaths::locate(
        QStandardPaths::AppDataLocation, QStringLiteral("sounds"), QStandardPaths::LocateDirectory);
    if (!installed.isEmpty()) {
        return installed;
    }
#ifdef KV_SOURCE_SOUNDS_DIR
    return QStringLiteral(KV_SOURCE_SOUNDS_DIR);
#else
    return beside;
#endif
}

QString sound_module_path() {
    const QDir here(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(KV_SOUND_MODULE_NAME);
    for (const QString& path :
         {here.filePath(name), here.filePath(QStringLiteral(KV_SOUND_MODULE_INSTALLED) + name)}) {
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
#ifdef KV_SOUND_MODULE_BUILT
    return QStringLiteral(KV_SOUND_MODULE_BUILT);
#else
    return here.filePath(name);
#endif
}

}  // namespace kv
