// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/input_layers.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>

namespace kv::layers {

namespace {

struct Layer {
    QPointer<QWidget> widget;
    QPointer<QAbstractButton> cancel;
    QPointer<QAbstractButton> accept;
    QPointer<QWidget> opener;  // had the focus when the layer was shown
    bool escape_first = false;
};

std::vector<Layer>& all_layers() {
    static std::vector<Layer> layers;
    return layers;
}

Layer* layer_of(const QWidget* widget) {
    for (Layer& layer : all_layers()) {
        if (layer.widget == widget) {
            return &layer;
        }
    }
    return nullptr;
}

bool within(const QWidget* outer, const QWidget* widget) {
    return outer == widget || outer->isAncestorOf(widget);
}

// Whether `a` is painted above `b`: a child lies above its parent, a later sibling above an
// earlier one.
bool above(const QWidget* a, const QWidget* b) {
    if (a->isAncestorOf(b)) {
        return false;
    }
    if (b->isAncestorOf(a)) {
        return true;
    }
    std::vector<const QWidget*> chain;  // a and its ancestors
    for (const QWidget* w = a; w != nullptr; w = w->parentWidget()) {
        chain.push_back(w);
    }
    const QWidget* b_side = b;
    while (b_side->parentWidget() != nullptr &&
           std::find(chain.begin(), chain.end(), b_side->parentWidget()) == chain.end()) {
        b_side = b_side->parentWidget();
    }
    const QWidget* common = b_side->parentWidget();
    if (common == nullptr) {
        return false;
    }
    const QWidget* a_side = *(std::find(chain.begin(), chain.end(), common) - 1);
    const QObjectList& children = common->children();
    return children.indexOf(const_cast<QWidget*>(a_side)) >
           children.indexOf(const_cast<QWidget*>(b_side));
}

bool pressable(const QAbstractButton* button) {
    return button != nullptr && button->isVisible() && button->isEnabled();
}

// A control that Tab stops at inside `scope`, as Qt's own focus chain would stop at it.
bool tab_stop(const QWidget* widget, const QWidget* scope) {
    return within(scope, widget) && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           widget->focusProxy() == nullptr && takes_input(widget);
}

// The controls of a layer that Tab stops at, in reading order: row by row from the top, each
// row from the left.
std::vector<QWidget*> tab_stops(QWidget* layer) {
    std::vector<std::pair<QPoint, QWidget*>> found;
    for (QWidget* widget : layer->findChildren<QWidget*>()) {
        if (tab_stop(widget, layer)) {
            found.emplace_back(widget->mapTo(layer, QPoint(0, 0)), widget);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    std::vector<QWidget*> stops;
    for (const auto& [place, widget] : found) {
        stops.push_back(widget);
    }
    return stops;
}

void give_focus(QWidget* widget, Qt::FocusReason reason) {
    widget->setFocus(reason);
    // A control scrolled out of its list comes into view, as Qt's own Tab brings it.
    for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            area->ensureWidgetVisible(widget);
        }
    }
}

// The button beside `from` in the direction of an arrow key, among the buttons that share
// its parent (a grid of cards or tiles, a row or column of buttons): the nearest whose centre
// lies that way, a step along the same row or column counting for less than one across.
QWidget* neighbour(QWidget* from, int arrow) {
    if (qobject_cast<QAbstractButton*>(from) == nullptr || from->parentWidget() == nullptr) {
        return nullptr;
    }
    const QPoint here = from->geometry().center();
    QWidget* best = nullptr;
    int best_score = 0;
    for (QObject* child : from->parentWidget()->children()) {
        auto* button = qobject_cast<QAbstractButton*>(child);
        if (button == nullptr || button == from || !tab_stop(button, from->parentWidget())) {
            continue;
        }
        const QPoint d = button->geometry().center() - here;
        // How far the button lies the arrow's way, and how far off to the side.
        const bool sideways = arrow == Qt::Key_Left || arrow == Qt::Key_Right;
        const int sign = arrow == Qt::Key_Right || arrow == Qt::Key_Down ? 1 : -1;
        const int along = sign * (sideways ? d.x() : d.y());
        const int across = sideways ? d.y() : d.x();
        if (along <= 0) {
            continue;
        }
        const int score = along + 2 * std::abs(across);
        if (best == nullptr || score < best_score) {
            best = button;
            best_score = score;
        }
    }
    return best;
}

// Moves the focus into a modal layer as it is shown, and back out as it is hidden.
class LayerWatch : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        Layer* layer = layer_of(widget);
        if (layer == nullptr) {
            return false;
        }
        if (event->type() == QEvent::Show && top_modal(widget->window()) == widget) {
            QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr || !within(widget, focused)) {
                layer->opener = focused;
                focus_first(widget);
            }
        } else if (event->type() == QEvent::Hide) {
            QWidget* focused = QApplication::focusWidget();
            if (focused != nullptr && !within(widget, focused)) {
                return false;
            }
            QPointer<QWidget> opener = layer->opener;
            layer->opener = nullptr;
            if (opener != nullptr && opener->window() == widget->window() && opener->isVisible() &&
                opener->isEnabled() && takes_input(opener)) {
                opener->setFocus(Qt::OtherFocusReason);
            } else if (QWidget* top = top_modal(widget->window())) {
                focus_first(top);
            }
        }
        return false;
    }
};

LayerWatch& watch() {
    static LayerWatch* the_watch = new LayerWatch;  // lives as long as the program
    return *the_watch;
}

}  // namespace

void make_modal(QWidget* layer, QAbstractButton* cancel, QAbstractButton* accept) {
    auto& layers = all_layers();
    layers.erase(std::remove_if(layers.begin(), layers.end(),
                                [](const Layer& each) { return each.widget == nullptr; }),
                 layers.end());
    if (Layer* known = layer_of(layer)) {
        known->cancel = cancel;
        known->accept = accept;
        return;
    }
    layers.push_back(Layer{layer, cancel, accept, nullptr});
    layer->installEventFilter(&watch());
}

QWidget* top_modal(const QWidget* window) {
    QWidget* top = nullptr;
    for (const Layer& layer : all_layers()) {
        QWidget* widget = layer.widget;
        if (widget != nullptr && widget->isVisible() && widget->window() == window &&
            (top == nullptr || above(widget, top))) {
            top = widget;
        }
    }
    return top;
}

bool takes_input(const QWidget* widget) {
    if (widget == nullptr || !widget->isVisible()) {
        return false;
    }
    const QWidget* top = top_modal(widget->window());
    return top == nullptr || within(top, widget);
}

bool focus_first(QWidget* layer) {
    const std::vector<QWidget*> stops = tab_stops(layer);
    if (stops.empty()) {
        return false;
    }
    give_focus(stops.front(), Qt::TabFocusReason);
    return true;
}

void focus_next(QWidget* layer, bool forward) {
    const std::vector<QWidget*> stops = tab_stops(layer);
    if (stops.empty()) {
        return;
    }
    const auto at = std::find(stops.begin(), stops.end(), QApplication::focusWidget());
    std::size_t next = 0;
    if (at == stops.end()) {
        next = forward ? 0 : stops.size() - 1;
    } else {
        const std::size_t here = static_cast<std::size_t>(at - stops.begin());
        next = forward ? (here + 1) % stops.size() : (here + stops.size() - 1) % stops.size();
    }
    give_focus(stops[next], forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void put_escape_first(QWidget* layer) {
    if (Layer* found = layer_of(layer)) {
        found->escape_first = true;
    }
}

bool claims_shortcut(const QWidget* receiver, const QKeyEvent& key) {
    if (key.key() != Qt::Key_Escape || receiver == nullptr) {
        return false;
    }
    const Layer* layer = layer_of(top_modal(receiver->window()));
    return layer != nullptr && layer->escape_first && layer->cancel != nullptr;
}

bool input_event(QWidget* receiver, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        if ((k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (QWidget* next = neighbour(QApplication::focusWidget(), k)) {
                give_focus(next, Qt::TabFocusReason);
                return true;
            }
        }
    }
    QWidget* top = top_modal(receiver->window());
    if (top == nullptr) {
        return false;  // the panels at rest are hidden, so Qt's own focus chain will do
    }
    const bool inside = within(top, receiver);
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool plain = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
            if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
                focus_next(
                    top, key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier) == 0);
                return true;
            }
            const Layer* layer = layer_of(top);
            if (key->key() == Qt::Key_Escape && layer->cancel != nullptr) {
                if (pressable(layer->cancel) && !key->isAutoRepeat()) {
                    layer->cancel->click();
                }
                return true;
            }
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                layer->accept != nullptr) {
                auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                QAbstractButton* pressed =
                    focused != nullptr && within(top, focused) ? focused : layer->accept.data();
                if (pressable(pressed) && !key->isAutoRepeat()) {
                    pressed->click();
                }
                return true;
            }
            return !inside;
        }
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return !inside;
        default:
            return false;
    }
}

}  // namespace kv::layers
