#pragma once

class QSettings;
class QWidget;

namespace kv::window_memory {

// The window as the player left it, from one run to the next: its size and place
// ("window/geometry", as QWidget::saveGeometry gives them, and the place alone as
// "window/normal_geometry"), and whether it was maximised or full screen ("window/state":
// "normal", "maximized" or "fullscreen").

// Puts the window back as `stored` says the last run left it; call it before the window is
// first shown. A place that no screen shows any more (a monitor since unplugged) gives way to
// the default place on the primary screen, the size kept as far as that screen holds it.
// With nothing stored (the first run) the window stays as it is.
void restore(QWidget& window, const QSettings& stored);

// Writes the window's size, place and state into `stored`. A minimised window is kept as it
// was before it was minimised.
void save(const QWidget& window, QSettings& stored);

}  // namespace kv::window_memory
