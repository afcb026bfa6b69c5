#include "ui/frontend/window_memory.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace kv::window_memory {

namespace {

const QString kGeometry = QStringLiteral("window/geometry");
const QString kNormalGeometry = QStringLiteral("window/normal_geometry");
const QString kState = QStringLiteral("window/state");

// A screen there is now shows the middle of the place: the window comes back where it was.
bool on_a_screen(const QRect& place) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->geometry().contains(place.center())) {
            return true;
        }
    }
    return false;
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

void restore(QWidget& window, const QSettings& stored) {
    const QByteArray geometry = stored.value(kGeometry).toByteArray();
    const QRect place = stored.value(kNormalGeometry).toRect();
    if (geometry.isEmpty() || !place.isValid()) {
        return;
    }
    if (!on_a_screen(place) || !window.restoreGeometry(geometry)) {
        // The default place: the window is not moved, so the platform puts it on the primary
        // screen as on a first run.
        QSize size = place.size();
        if (const QScreen* primary = QGuiApplication::primaryScreen()) {
            size = size.boundedTo(primary->availableGeometry().size());
        }
        window.resize(size.expandedTo(window.minimumSize()));
    }
    const Qt::WindowStates kept =
        window.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    window.setWindowState(kept | state_named(stored.value(kState).toString()));
}

void save(const QWidget& window, QSettings& stored) {
    stored.setValue(kGeometry, window.saveGeometry());
    stored.setValue(kNormalGeometry, window.normalGeometry());
    stored.setValue(kState, state_name(window.windowState()));
}

}  // namespace kv::window_memory
