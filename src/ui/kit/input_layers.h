// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAbstractButton;
class QEvent;
class QKeyEvent;
class QWidget;

// Which layer of a screen takes input now.
//
// From the bottom, a screen has its sliding panels (SlidingPanels hides a panel while it
// rests off to a side, so only the shown one, or the two of a slide, take input), and above
// them the popups and dialogs marked with make_modal, stacked as their widgets are. The
// topmost modal layer shown in a window takes the keys, Tab and the clicks; nothing beneath
// it does. When a modal layer is shown the focus moves into it, and when it is hidden the
// focus goes back to the control that had it before.
namespace kv::layers {

// Marks `layer` as a modal layer. While it is on top, Escape presses `cancel` and Return
// presses the button of the layer that has the focus, or else `accept`; either may be
// nullptr, and a screen's own meaning for Escape (a shortcut) comes first.
void make_modal(QWidget* layer, QAbstractButton* cancel = nullptr,
                QAbstractButton* accept = nullptr);

// Gives the Escape of `layer`, a modal layer, precedence over a screen's own meaning for it:
// for a popup that is no part of the screen's own (the settings), which Escape closes where
// the screen's Escape would end the program.
void put_escape_first(QWidget* layer);

// Whether `key`, about to be tried as a shortcut on its way to `receiver`, belongs to the
// topmost modal layer instead (see put_escape_first); it then comes as a key press.
bool claims_shortcut(const QWidget* receiver, const QKeyEvent& key);

// The topmost modal layer shown in `window`, or nullptr.
QWidget* top_modal(const QWidget* window);

// Whether input can reach `widget`: it is shown, and no modal layer lies above it.
bool takes_input(const QWidget* widget);

// Moves the focus to the first control of `layer` that Tab reaches; false if it has none.
bool focus_first(QWidget* layer);

// Moves the focus to the next (or previous) control of `layer` that Tab reaches, round from
// the last to the first.
void focus_next(QWidget* layer, bool forward);

// What the application does with an input event meant for `receiver` once its listeners have
// seen it (see Application). True keeps the event from the receiver.
bool input_event(QWidget* receiver, QEvent* event);

}  // namespace kv::layers
