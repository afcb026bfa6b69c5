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

}  // namespace kv
