// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QSettings;
class QWidget;

namespace kv::window_memory {

// The window as the player left it, from one run to the next: its size and place
// ("window/geometry", as QWidget::saveGeometry gives them, and the place alone as
// "window/normal_geometry"), and whether it was maximised or full screen ("window/state":
// "normal", "maximized" or "fullscreen").

// Puts the window back as `stored` says the last run left it; call it before the window is
// first shown. The window comes back wholly on the screen that shows the middle of its place,
// as large as it was as far as that screen holds it, and never smaller than its minimum size
// (or the screen, where that is smaller). A place that no screen shows any more (a monitor
// since unplugged) gives way to the default place on the primary screen, the size fitted to
// it the same way. With nothing stored (the first run), or no place but something else
// stored, the window stays as it is and this gives false.
bool restore(QWidget& window, const QSettings& stored);

// Once the window is shown and its frame is known, moves it (or makes it smaller, to no less
// than its minimum size) so that the frame, too, lies wholly on its screen. A maximised or
// full-screen window is left as it is.
void keep_on_screen(QWidget& window);

// Writes the window's size, place and state into `stored`. A minimised window is kept as it
// was before it was minimised.
void save(const QWidget& window, QSettings& stored);

}  // namespace kv::window_memory
