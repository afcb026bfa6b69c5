// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace kv {

namespace {

// Off unless asked for: QT_LOGGING_RULES="kestrelvaine.paths.info=true".
Q_LOGGING_CATEGORY(paths_log, "kestrelvaine.paths", QtWarningMsg)

// Where a build finds the game's data last: the source tree, or, for what the build makes
// (the translations), the folder it built the program in. Named by a program of the build's
// own (use_build_tree), else by a development build; a release build knows neither.
struct BuildTree {
    QString source;
    QString program;
};

BuildTree& build_tree() {
#if defined(KV_SOURCE_DIR) && defined(KV_PROGRAM_DIR)
    static BuildTree tree{QStringLiteral(KV_SOURCE_DIR), QStringLiteral(KV_PROGRAM_DIR)};
#else
    static BuildTree tree;
#endif
    return tree;
}

QString source_tree() {
    return build_tree().source;
}

QString program_build_folder() {
    return build_tree().program;
}

QString find_game_data_folder(const QString& name, const QString& tree = source_tree()) {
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
    if (!tree.isEmpty()) {
        const QString in_tree = tree + QLatin1Char('/') + name;
        if (QDir(in_tree).exists()) {
            return in_tree;
        }
    }
    return beside;
}

}  // namespace

void use_build_tree(const QString& source_dir, const QString& program_dir) {
    build_tree() = {source_dir, program_dir};
}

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

QString translations_folder() {
    // The .qm files are made by the build, so a build finds them in its own tree.
    static const QString found = [] {
        QString folder =
            find_game_data_folder(QStringLiteral("translations"), program_build_folder());
        qCInfo(paths_log, "translations: %s", qUtf8Printable(folder));
        return folder;
    }();
    return found;
}

QString sounds_folder() {
    return game_data_folder(QStringLiteral("sounds"));
}

}  // namespace kv
