// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/navigator.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QResizeEvent>
#include <QTimer>
#include <QtGlobal>

namespace kv {

namespace {

std::size_t slot_of(ScreenKind kind) {
    return static_cast<std::size_t>(kind);
}

// A context that can never run anything: it belongs to no thread, so events posted to it are
// dropped and one-shot timers aimed at it never fire. Handed out by a screen that has been left.
QObject* dead_context() {
    auto* context = new QObject;
    context->moveToThread(nullptr);
    return context;
}

}  // namespace

bool left_behind(const QObject* object) {
    for (const QObject* up = object; up != nullptr; up = up->parent()) {
        if (const auto* screen = qobject_cast<const Screen*>(up)) {
            return screen->retired();
        }
    }
    return false;
}

QString screen_name(ScreenKind kind) {
    switch (kind) {
        case ScreenKind::MainMenu:
            return QStringLiteral("MainMenu");
        case ScreenKind::Game:
            return QStringLiteral("Game");
        case ScreenKind::StoryMode:
            return QStringLiteral("StoryMode");
        case ScreenKind::Battle:
            return QStringLiteral("Battle");
    }
    return {};
}

// --- Screen ------------------------------------------------------------------------------

Screen::Screen(Navigator& navigator, QWidget* parent)
    : QWidget(parent != nullptr ? parent : &navigator),
      navigator_(navigator),
      lifetime_(new QObject(this)) {
    lifetime_->setObjectName(QStringLiteral("ScreenLifetime"));
}

Screen::~Screen() {
    if (retired_) {
        delete lifetime_;  // the dead context, which has no parent
    }
}

void Screen::leaving() {}

bool Screen::close_requested() {
    return true;
}

void Screen::retire() {
    if (retired_) {
        return;
    }
    retired_ = true;
    // The keys go to the window, and from there to the next screen, not to a control hidden
    // here, which Qt would otherwise leave with the focus.
    if (QWidget* focused = QApplication::focusWidget();
        focused != nullptr && isAncestorOf(focused)) {
        focused->clearFocus();
    }
    hide();
    leaving();

    // Everything the screen has pending stops here, not when the deferred delete comes round.
    delete lifetime_;
    lifetime_ = dead_context();
    const QList<QObject*> made = findChildren<QObject*>();
    for (QObject* object : made) {
        if (auto* timer = qobject_cast<QTimer*>(object)) {
            timer->stop();
        } else if (auto* animation = qobject_cast<QAbstractAnimation*>(object)) {
            animation->stop();
        }
        QCoreApplication::removePostedEvents(object);
    }
    // Queued calls aimed at the screen itself (zero-delay one-shot timers among them).
    QCoreApplication::removePostedEvents(this);
    // The screen's own signals reach no one from here on. Qt's own (destroyed() above all)
    // stay: the accessibility cache hears through destroyed() that the screen is gone, and a
    // screen made later at the same address would otherwise be handed its dead interface.
    const QMetaObject* own = metaObject();
    for (int i = Screen::staticMetaObject.methodOffset(); i < own->methodCount(); ++i) {
        const QMetaMethod method = own->method(i);
        if (method.methodType() == QMetaMethod::Signal) {
            QObject::disconnect(this, method, nullptr, QMetaMethod());
        }
    }
    deleteLater();
}

// --- Navigator ---------------------------------------------------------------------------

Navigator::Navigator(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Navigator"));
}

Navigator::~Navigator() {
    if (current_ != nullptr) {
        current_->leaving();
    }
}

void Navigator::register_screen(ScreenKind kind, Factory factory) {
    factories_[slot_of(kind)] = std::move(factory);
}

bool Navigator::has_screen(ScreenKind kind) const {
    return static_cast<bool>(factories_[slot_of(kind)]);
}

bool Navigator::switch_to(ScreenKind kind) {
    const Factory& factory = factories_[slot_of(kind)];
    if (!factory) {
        qWarning("No %s screen is available yet", qUtf8Printable(screen_name(kind)));
        return false;
    }
    if (switching_) {
        qWarning("A screen asked for a switch while it was being made; ignored");
        return false;
    }
    switching_ = true;
    if (current_ != nullptr) {
        current_->retire();
    }
    current_ = nullptr;
    current_kind_.reset();

    Screen* screen = factory(*this);
    switching_ = false;
    if (screen == nullptr) {
        qWarning("The %s screen could not be made", qUtf8Printable(screen_name(kind)));
        return false;
    }
    if (screen->parentWidget() != this) {
        screen->setParent(this);
    }
    if (screen->objectName().isEmpty()) {
        screen->setObjectName(screen_name(kind));
    }
    screen->setGeometry(rect());
    screen->show();
    ended_ = false;
    current_ = screen;
    current_kind_ = kind;
    emit screen_switched(kind);
    return true;
}

void Navigator::end_program() {
    if (ended_) {
        return;
    }
    ended_ = true;
    // Nothing the screen has pending may run while the program winds down.
    if (current_ != nullptr) {
        current_->retire();
    }
    current_ = nullptr;
    current_kind_.reset();
    emit program_ending();
    if (end_program_handler_) {
        end_program_handler_();
    } else {
        QCoreApplication::exit(0);
    }
}

void Navigator::set_end_program_handler(std::function<void()> handler) {
    end_program_handler_ = std::move(handler);
}

bool Navigator::close_requested() {
    return current_ == nullptr || current_->retired() || current_->close_requested();
}

void Navigator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window's close button ends the program: the screen shown has its say first.
    QWidget* top = window();
    if (top != watched_window_ && top != this) {
        if (watched_window_ != nullptr) {
            watched_window_->removeEventFilter(this);
        }
        watched_window_ = top;
        top->installEventFilter(this);
    }
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == watched_window_ && !close_requested()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Navigator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (current_ != nullptr) {
        current_->setGeometry(rect());
    }
}

}  // namespace kv
