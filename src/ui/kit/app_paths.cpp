#include "ui/kit/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace kv {

namespace {

// Off unless asked for: QT_LOGGING_RULES="kestrelvaine.paths.info=true".
Q_LOGGING_CATEGORY(paths_log, "kestrelvaine.paths", QtWarningMsg)

QString find_game_data_folder(const QString& name) {
    const QString program_dir = QCoreApplication::applicationDirPath();
    const QString beside = program_dir + QLatin1Char('/') + name;
    if (QDir(beside).exists()) {
        return beside;
    }
    // Relative to the program, so an installation works under any prefix, even one the
    // system does not search for data.
    const QString installed =
        QDir::cleanPath(program_dir + QStringLiteral("/../share/kestrelvaine/") + name);
    if (QDir(installed).exists()) {
        return installed;
    }
    const QString shared = QStandardPaths::locate(QStandardPaths::AppDataLocation, name,
                                                  QStandardPaths::LocateDirectory);
    if (!shared.isEmpty()) {
        return shared;
    }
#ifdef KV_SOURCE_DIR
    const QString source = QStringLiteral(KV_SOURCE_DIR "/") + name;
    if (QDir(source).exists()) {
        return source;
    }
#endif
    return beside;
}

}  // namespace

std::filesystem::path data_folder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return std::filesystem::path(folder.toStdString());
}

QString game_data_folder(const QString& name) {
    static QHash<QString, QString> found;
    auto it = found.find(name);
    if (it == found.end()) {
        it = found.insert(name, find_game_data_folder(name));
        qCInfo(paths_log, "%s: %s", qUtf8Printable(name), qUtf8Printable(*it));
    }
    return *it;
}

QString images_folder() {
    return game_data_folder(QStringLiteral("images"));
}

}  // namespace kv
