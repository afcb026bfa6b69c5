// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QObject>
#include <QString>

class QLocalServer;
class QLockFile;
class QWidget;

namespace kv {

// One copy of a program per user. The first copy to start holds a lock file in the per-user
// runtime folder and listens on a local socket beside it; a later start finds the lock held,
// asks the copy holding it to show itself, and goes. A lock left behind by a copy that died
// (killed, a power cut) names a process that is gone, and the next start takes it over.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // `name` names the lock file and the socket (NAME.lock, NAME.socket) in `folder`.
    explicit SingleInstance(const QString& name, const QString& folder = runtime_folder());
    ~SingleInstance() override;

    enum class Claim {
        first,        // this copy holds the lock now, and listens for later starts
        shown_first,  // another copy holds it, and has shown itself
        unanswered,   // another copy holds it, but did not answer
    };
    // Takes the lock, or asks the copy that holds it to show itself. Where no lock can be
    // made at all (no runtime folder), this copy runs as the first, unguarded.
    Claim claim();

    // The per-user runtime folder (XDG_RUNTIME_DIR).
    static QString runtime_folder();

  signals:
    // A later start asked this copy to show itself; the answer goes back once it returns.
    void show_asked();

  private:
    void listen();

    QString lock_path_;
    QString socket_path_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

// Brings `window` to the front as a desktop does for a program started again: out of the
// task bar if it was minimised, raised above the others, and active.
void show_window(QWidget& window);

}  // namespace kv
