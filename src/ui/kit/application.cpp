// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/application.h"

#include <algorithm>
#include <iterator>

#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include "ui/kit/input_layers.h"
#include "ui/kit/navigator.h"

namespace kv {

namespace {

bool is_chord_modifier(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// What a screen acts on besides input: shortcuts, the context menu, the pointer coming and
// going, its timers and the calls queued to it.
bool is_action_event(int type) {
    switch (type) {
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
        case QEvent::ToolTip:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Timer:
        case QEvent::MetaCall:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool is_input_event(int type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application() = default;

Application* Application::instance() {
    return dynamic_cast<Application*>(QCoreApplication::instance());
}

std::set<int> Application::plain_held_keys() const {
    if (std::any_of(held_.begin(), held_.end(), is_chord_modifier)) {
        return {};
    }
    std::set<int> plain;
    std::set_difference(held_.begin(), held_.end(), chorded_.begin(), chorded_.end(),
                        std::inserter(plain, plain.end()));
    return plain;
}

void Application::add_listener(InputListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void Application::remove_listener(InputListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    // Keys let go while no window of the game was looking would stay held for ever.
    if (type == QEvent::ApplicationDeactivate) {
        forget_held_keys();
    }
    // A screen that has been left runs nothing more, whatever was on its way to it.
    if (is_action_event(type) && left_behind(receiver)) {
        // A key it no longer wants may still be the window's shortcut (Ctrl+Q, F11).
        if (type == QEvent::ShortcutOverride) {
            event->ignore();
            return false;
        }
        event->accept();
        return true;
    }
    // Qt's own menu of a scroll bar (Scroll Here, Top, Bottom...) is not the game's: it is
    // not translated, and it holds the event loop in a modal loop of its own while it is open,
    // so a screen could be left beneath it.
    if (type == QEvent::ContextMenu && qobject_cast<QScrollBar*>(receiver) != nullptr) {
        event->accept();
        return true;
    }
    // A key that a shortcut would take, but that the topmost layer claims, comes to the
    // layer as a key press instead.
    if (type == QEvent::ShortcutOverride && receiver->isWidgetType() &&
        layers::claims_shortcut(static_cast<QWidget*>(receiver), *static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    // A window hands its input on to one of its widgets; the widget's delivery is the one
    // that counts. An event forwarded while it is on its way is the same input again.
    if (!is_input_event(type) || !receiver->isWidgetType() ||
        std::find(delivering_.begin(), delivering_.end(), event) != delivering_.end()) {
        return QApplication::notify(receiver, event);
    }
    if (type == QEvent::KeyPress) {
        const auto* key_event = static_cast<QKeyEvent*>(event);
        const int key = key_event->key();
        const bool modifier_down =
            (key_event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
            std::any_of(held_.begin(), held_.end(), is_chord_modifier);
        if (modifier_down && !is_chord_modifier(key)) {
            chorded_.insert(key);
        }
        held_.insert(key);
    } else if (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        held_.erase(static_cast<QKeyEvent*>(event)->key());
        chorded_.erase(static_cast<QKeyEvent*>(event)->key());
    }
    // Its input too; the keys held are still counted, or a key let go over a screen that has
    // just been left would stay held on the next.
    if (left_behind(receiver)) {
        event->accept();
        return true;
    }
    delivering_.push_back(event);
    const QPointer<QWidget> widget = static_cast<QWidget*>(receiver);
    bool kept = false;
    // A listener may go away while it handles the event (a screen switch): walk a copy.
    const std::vector<InputListener*> listeners = listeners_;
    for (InputListener* listener : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end() &&
            listener->input_event(widget, event)) {
            kept = true;
            break;
        }
    }
    if (!kept && widget != nullptr) {
        kept = layers::input_event(widget, event);
    }
    const bool result = kept || widget == nullptr || QApplication::notify(receiver, event);
    delivering_.erase(std::find(delivering_.begin(), delivering_.end(), event));
    return result;
}

}  // namespace kv
