// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace kv {

namespace {

// QT_LOGGING_RULES="kestrelvaine.instance.info=true" tells of every later start that was
// answered.
Q_LOGGING_CATEGORY(instance_log, "kestrelvaine.instance", QtWarningMsg)

const QByteArray kShow = QByteArrayLiteral("show\n");
const QByteArray kShown = QByteArrayLiteral("shown\n");

// How long a later start tries to reach the first copy: a first copy that has just taken the
// lock listens a moment later, and one that is starting answers once its window is up.
constexpr int kConnectMs = 3000;
constexpr int kAnswerMs = 10000;

}  // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder)
    : lock_path_(folder + QLatin1Char('/') + name + QStringLiteral(".lock")),
      socket_path_(folder + QLatin1Char('/') + name + QStringLiteral(".socket")) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::runtime_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstance::Claim SingleInstance::claim() {
    if (QFileInfo(lock_path_).path().isEmpty() || !QDir().mkpath(QFileInfo(lock_path_).path())) {
        return Claim::first;
    }
    lock_ = std::make_unique<QLockFile>(lock_path_);
    // Stale only when the process it names is gone, never by its age: a game may run for days.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        listen();
        return Claim::first;
    }
    if (lock_->error() != QLockFile::LockFailedError) {
        qWarning("Kestrelvaine: cannot make the lock file %s; a second copy would not be noticed",
                 qUtf8Printable(QDir::toNativeSeparators(lock_path_)));
        lock_.reset();
        return Claim::first;
    }
    lock_.reset();

    QLocalSocket socket;
    const QDeadlineTimer connecting(kConnectMs);
    for (;;) {
        socket.connectToServer(socket_path_);
        if (socket.waitForConnected(static_cast<int>(connecting.remainingTime()))) {
            break;
        }
        if (connecting.hasExpired()) {
            return Claim::unanswered;
        }
        QThread::msleep(50);
    }
    socket.write(kShow);
    const QDeadlineTimer answering(kAnswerMs);
    while (!socket.canReadLine() &&
           socket.waitForReadyRead(static_cast<int>(answering.remainingTime()))) {
    }
    return socket.readLine() == kShown ? Claim::shown_first : Claim::unanswered;
}

void SingleInstance::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket there is a dead copy's.
    QLocalServer::removeServer(socket_path_);
    if (!server_->listen(socket_path_)) {
        qWarning("Kestrelvaine: cannot listen on %s (%s); a second start opens a second copy",
                 qUtf8Printable(QDir::toNativeSeparators(socket_path_)),
                 qUtf8Printable(server_->errorString()));
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* later = server_->nextPendingConnection()) {
            connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
            connect(later, &QLocalSocket::readyRead, this, [this, later] {
                if (!later->canReadLine()) {
                    return;
                }
                const QPointer<QLocalSocket> answer = later;
                if (later->readLine() == kShow) {
                    qCInfo(instance_log, "shown for a later start");
                    emit show_asked();
                    if (answer != nullptr) {
                        answer->write(kShown);
                        answer->flush();
                    }
                }
                if (answer != nullptr) {
                    answer->disconnectFromServer();
                }
            });
        }
    });
}

void show_window(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace kv
