// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
// cached per size, which keeps a repainted hand of cards from rescaling its badges. It is made
// from the smallest size the picture is stored at that covers the pixels (NAME@64.png,
// NAME@128.png, then NAME itself): only ever scaled down, from as few pixels as will do.
// Empty when the picture is missing or the size is empty.
QPixmap scaled_picture(const QString& name, QSize size, qreal device_pixel_ratio);

// The stored picture scaled_picture makes `pixels` from: the smallest size of `name` in the
// images folder whose side covers them, or `name` itself.
QString stored_picture(const QString& name, QSize pixels);

}  // namespace kv
