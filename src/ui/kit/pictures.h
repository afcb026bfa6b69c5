#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace kv {

// The picture stored under `name` in the images folder ("Red-Symbol.png",
// "enemies/tesk-enemy wolf.png"), loaded on first use and kept for the whole run. A missing
// file gives an empty pixmap and one warning line on standard error, never a crash.
const QPixmap& picture(const QString& name);

// The same picture scaled, keeping its aspect ratio, to fit `size` (in device-independent
// pixels) on a screen of the given device pixel ratio, so it stays sharp at HiDPI. Results are
// cached per size, which keeps a repainted hand of cards from rescaling its badges.
// Empty when the picture is missing or the size is empty.
QPixmap scaled_picture(const QString& name, QSize size, qreal device_pixel_ratio);

}  // namespace kv
