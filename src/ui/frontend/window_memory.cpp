// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frontend/window_memory.h"

#include <algorithm>

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QVariant>
#include <QWidget>

namespace kv::window_memory {

namespace {

const QString kGeometry = QStringLiteral("window/geometry");
const QString kNormalGeometry = QStringLiteral("window/normal_geometry");
const QString kState = QStringLiteral("window/state");

// The screen there is now that shows the middle of the place, if any.
QScreen* screen_showing(const QRect& place) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->geometry().contains(place.center())) {
            return screen;
        }
    }
    return nullptr;
}

// `place` made to fit `area` wholly: no larger than it, no smaller than `least` (itself no
// larger than the area), and moved in from any edge it crosses.
QRect fitted(QRect place, const QRect& area, QSize least) {
    least = least.boundedTo(area.size());
    place.setSize(place.size().boundedTo(area.size()).expandedTo(least));
    place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())));
    place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() + 1 - place.height())));
    return place;
}

Qt::WindowStates state_named(const QString& name) {
    if (name == QLatin1String("fullscreen")) {
        return Qt::WindowFullScreen;
    }
    if (name == QLatin1String("maximized")) {
        return Qt::WindowMaximized;
    }
    return Qt::WindowNoState;
}

QString state_name(Qt::WindowStates state) {
    if (state & Qt::WindowFullScreen) {
        return QStringLiteral("fullscreen");
    }
    if (state & Qt::WindowMaximized) {
        return QStringLiteral("maximized");
    }
    return QStringLiteral("normal");
}

}  // namespace

bool restore(QWidget& window, const QSettings& stored) {
    // Anything but a place of a positive size (a text, a number) is as if nothing were kept.
    const QVariant kept = stored.value(kNormalGeometry);
    const QRect place = kept.typeId() == QMetaType::QRect ? kept.toRect() : QRect();
    if (!place.isValid()) {
        return false;
    }
    QScreen* screen = screen_showing(place);
    // A place that no screen shows: the window is not moved, so the platform puts it on the
    // primary screen as on a first run.
    const bool shown_there = screen != nullptr;
    if (!shown_there) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect fit = screen != nullptr
                          ? fitted(place, screen->availableGeometry(), window.minimumSize())
                          : place;
    if (shown_there) {
        window.setGeometry(fit);
    } else {
        window.resize(fit.size());
    }
    const Qt::WindowStates others =
        window.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    window.setWindowState(others | state_named(stored.value(kState).toString()));
    return true;
}

void keep_on_screen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr || (window.windowState() &
                              (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect outside = window.frameGeometry();
    if (area.contains(outside)) {
        return;
    }
    const QRect inside = window.geometry();
    const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(),
                         outside.right() - inside.right(), outside.bottom() - inside.bottom());
    window.setGeometry(fitted(inside, area.marginsRemoved(frame), window.minimumSize()));
}

void save(const QWidget& window, QSettings& stored) {
    stored.setValue(kGeometry, window.saveGeometry());
    stored.setValue(kNormalGeometry, window.normalGeometry());
    stored.setValue(kState, state_name(window.windowState()));
}

}  // namespace kv::window_memory
