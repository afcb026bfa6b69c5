// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/display.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace kv {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler earlier_handler = nullptr;
bool opening = false;
std::vector<HeldMessage> held;

// The display the platform plugin tried, in words.
QByteArray display_tried() {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    platform = platform.left(platform.indexOf(':'));
    if (platform.startsWith("wayland")) {
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        return wayland.isEmpty()
                   ? QByteArray("tried the Wayland display \"wayland-0\"")
                   : "tried the Wayland display \"" + wayland + "\" from WAYLAND_DISPLAY";
    }
    if (!platform.isEmpty() && platform != "xcb") {
        return "tried the platform \"" + platform + "\" from QT_QPA_PLATFORM";
    }
    const QByteArray x = qgetenv("DISPLAY");
    return x.isEmpty() ? QByteArray("DISPLAY is not set")
                       : "tried the X display \"" + x + "\" from DISPLAY";
}

void on_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (opening && type == QtFatalMsg) {
        const QByteArray program = QCoreApplication::applicationName().toLocal8Bit();
        std::fprintf(stderr,
                     "%s: no display could be opened (%s).\n"
                     "The game shows a window: start it on a desktop, or set DISPLAY to one.\n",
                     program.constData(), display_tried().constData());
        std::fflush(stderr);
        // Qt would abort now; nothing of the game has been made yet, so nothing is lost.
        std::_Exit(1);
    }
    // The platform plugin's own account of its failure comes before it; held back until the
    // display has opened, it is told only if that went well.
    if (opening && context.category != nullptr &&
        QByteArray(context.category).startsWith("qt.qpa")) {
        held.push_back({type, context.category, text});
        return;
    }
    earlier_handler(type, context, text);
}

}  // namespace

std::unique_ptr<Application> open_display(int& argc, char** argv) {
    earlier_handler = qInstallMessageHandler(on_message);
    opening = true;
    auto app = std::make_unique<Application>(argc, argv);
    opening = false;
    qInstallMessageHandler(earlier_handler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        earlier_handler(message.type, context, message.text);
    }
    held.clear();
    return app;
}

}  // namespace kv
