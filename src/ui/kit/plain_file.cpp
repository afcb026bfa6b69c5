// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/plain_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace kv {

bool may_open(const QString& path, const char* what) {
    const QFileInfo info(path);
    if (!info.exists() || info.isFile()) {
        return true;
    }
    static QSet<QString> told;
    if (!told.contains(path)) {
        told.insert(path);
        qWarning("Kestrelvaine: the %s %s is not a file; the game leaves it alone", what,
                 qUtf8Printable(QDir::toNativeSeparators(path)));
    }
    return false;
}

}  // namespace kv
