// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/sliding_panels.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QVariantAnimation>

#include "rules/core/timings.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/settings.h"
#include "ui/kit/sound_board.h"

namespace kv {

namespace {

// Every holder alive, so tests can finish all slides without knowing the holders.
std::vector<SlidingPanels*>& live_holders() {
    static std::vector<SlidingPanels*> holders;
    return holders;
}

// The rest a position belongs to, in a holder `width` wide.
int rest_for(int x, int width) {
    if (x < 0) {
        return -width;
    }
    if (x > 0) {
        return width;
    }
    return 0;
}

}  // namespace

SlidingPanels::SlidingPanels(QWidget* holder, QWidget* main_panel)
    : QObject(holder), holder_(holder), main_panel_(main_panel) {
    live_holders().push_back(this);
    last_width_ = holder->width();
    main_panel->setParent(holder);
    main_panel->setGeometry(0, 0, holder->width(), holder->height());
    main_panel->show();
    entries_.push_back(Entry{main_panel, nullptr, nullptr});
    holder->installEventFilter(this);
}

SlidingPanels::~SlidingPanels() {
    auto& holders = live_holders();
    holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
}

void SlidingPanels::add_panel(QWidget* panel) {
    if (entry(panel) != nullptr) {
        return;
    }
    panel->setParent(holder_);
    panel->setGeometry(-holder_->width(), 0, holder_->width(), holder_->height());
    panel->hide();  // resting off to the side: nothing in it takes the focus or a key
    entries_.push_back(Entry{panel, nullptr, nullptr});
}

bool in_view(const QWidget* widget) {
    if (widget == nullptr || !widget->isVisible()) {
        return false;
    }
    const QWidget* window = widget->window();
    const QRect in_window(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return in_window.intersects(window->rect());
}

std::vector<QWidget*> SlidingPanels::panels() const {
    std::vector<QWidget*> result;
    for (const Entry& e : entries_) {
        if (e.panel != nullptr) {
            result.push_back(e.panel);
        }
    }
    return result;
}

void SlidingPanels::open(QWidget* panel) {
    Entry* e = entry(panel);
    if (e == nullptr || panel == main_panel_) {
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && main_panel_->isAncestorOf(focused)) {
        e->opener = focused;
    }
    slide(main_panel_, holder_->width());
    slide(panel, 0);
    play_sound(Sound::slide);
    layers::focus_first(panel);
}

void SlidingPanels::close(QWidget* panel) {
    Entry* e = entry(panel);
    if (e == nullptr || panel == main_panel_) {
        return;
    }
    slide(panel, -holder_->width());
    slide(main_panel_, 0);
    play_sound(Sound::slide);
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || panel->isAncestorOf(focused)) {
        QPointer<QWidget> opener = e->opener;
        if (opener != nullptr && layers::takes_input(opener) && opener->isEnabled()) {
            opener->setFocus(Qt::OtherFocusReason);
        } else {
            layers::focus_first(main_panel_);
        }
    }
    e->opener = nullptr;
}

void SlidingPanels::slide(QWidget* panel, int target_x) {
    Entry* e = entry(panel);
    if (e == nullptr) {
        return;
    }
    // A new slide takes over: the old one stops where the panel stands and is dropped.
    if (e->animation != nullptr) {
        e->animation->stop();
        e->animation->deleteLater();
    }
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(timings::kMenuSwitchMs);
    animation->setEasingCurve(QEasingCurve::InOutBack);
    animation->setStartValue(panel->x());
    animation->setEndValue(target_x);
    panel->show();  // live while it moves
    QPointer<QWidget> guarded = panel;
    connect(animation, &QVariantAnimation::valueChanged, this, [this, guarded](const QVariant& x) {
        if (guarded != nullptr) {
            place(guarded, x.toInt());
        }
    });
    connect(animation, &QVariantAnimation::finished, this, [this, guarded] {
        if (guarded != nullptr) {
            // At rest off to a side it takes no input until its next slide.
            guarded->setVisible(guarded->x() == 0);
            emit slide_finished(guarded);
        }
    });
    e->animation = animation;
    start_motion(animation);
}

void SlidingPanels::follow_resize() {
    if (holder_ == nullptr) {
        return;
    }
    const int width = holder_->width();
    const int old_width = last_width_;
    last_width_ = width;
    for (Entry& e : entries_) {
        if (e.panel == nullptr) {
            continue;
        }
        e.panel->resize(holder_->size());
        if (e.animation != nullptr && e.animation->state() == QAbstractAnimation::Running) {
            // The slide carries on in the new width and ends at the same rest.
            const int start = e.animation->startValue().toInt();
            const int scaled_start =
                old_width > 0
                    ? static_cast<int>(std::lround(static_cast<double>(start) * width / old_width))
                    : start;
            e.animation->setStartValue(scaled_start);
            e.animation->setEndValue(rest_for(e.animation->endValue().toInt(), width));
        } else {
            place(e.panel, rest_for(e.panel->x(), width));
        }
    }
}

bool SlidingPanels::is_sliding(const QWidget* panel) const {
    const Entry* e = entry(panel);
    return e != nullptr && e->animation != nullptr &&
           e->animation->state() == QAbstractAnimation::Running;
}

bool SlidingPanels::any_sliding() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.animation != nullptr && e.animation->state() == QAbstractAnimation::Running;
    });
}

QVariantAnimation* SlidingPanels::slide_animation(const QWidget* panel) const {
    const Entry* e = entry(panel);
    return e != nullptr ? e->animation : nullptr;
}

void SlidingPanels::finish_slides() {
    for (Entry& e : entries_) {
        if (e.animation != nullptr && e.animation->state() == QAbstractAnimation::Running) {
            e.animation->setCurrentTime(e.animation->duration());
        }
    }
}

void SlidingPanels::finish_all_slides() {
    // Finishing a slide may make or drop holders; walk a copy.
    const std::vector<SlidingPanels*> holders = live_holders();
    for (SlidingPanels* holder : holders) {
        const auto& now = live_holders();
        if (std::find(now.begin(), now.end(), holder) != now.end()) {
            holder->finish_slides();
        }
    }
}

bool SlidingPanels::eventFilter(QObject* watched, QEvent* event) {
    if (watched == holder_ && event->type() == QEvent::Resize) {
        follow_resize();
    }
    return QObject::eventFilter(watched, event);
}

SlidingPanels::Entry* SlidingPanels::entry(const QWidget* panel) {
    for (Entry& e : entries_) {
        if (e.panel != nullptr && e.panel == panel) {
            return &e;
        }
    }
    return nullptr;
}

const SlidingPanels::Entry* SlidingPanels::entry(const QWidget* panel) const {
    for (const Entry& e : entries_) {
        if (e.panel != nullptr && e.panel == panel) {
            return &e;
        }
    }
    return nullptr;
}

void SlidingPanels::place(QWidget* panel, int x) {
    panel->move(x, 0);
}

}  // namespace kv
