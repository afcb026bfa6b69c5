#pragma once

#include <functional>

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kv {

// The picture stored under `name` in the images folder ("Red-Symbol.png",
// "enemies/tesk-enemy wolf.png"), loaded on first use and kept for the whole run. A missing
// file gives an empty pixmap and one warning line on standard error, never a crash.
const QPixmap& picture(const QString& name);

// Starts decoding these pictures (names as picture() takes them) on worker threads, so that
// the first screen's pictures are ready, or nearly, when it is first painted. picture() takes
// a preloaded one as it is, or waits for the decoding still under way; nothing changes but
// when the work is done. Call from the GUI thread, like picture().
void preload_pictures(const QStringList& names);

// Scaled copies made by prepare_scaled_picture, and pictures drawn by kept_drawing_job, are
// also kept in `folder` between runs, so that the next run's first frames read them instead of
// decoding or drawing them. Call once at start, after the application object is made and
// before any picture is prepared; empty (the default) keeps none.
void keep_scaled_copies_in(const QString& folder);

// Starts scaling the picture to what scaled_picture(name, size, device_pixel_ratio) gives, on
// a worker thread, decoding it first there if it is not loaded yet (or reading the copy kept
// from an earlier run): a screen being made calls this for the pictures of its first frame.
// The result is the same, only ready sooner.
void prepare_scaled_picture(const QString& name, QSize size, qreal device_pixel_ratio);

// A job that makes what scaled_picture(name, size, device_pixel_ratio) shows, as an image, on
// whatever thread runs it: the kept copy when there is one, else the picture decoded and
// scaled (and its copy kept). For work that draws with the picture off the GUI thread; make
// the job on the GUI thread.
std::function<QImage()> scaled_picture_job(const QString& name, QSize size,
                                           qreal device_pixel_ratio);

// A job that gives a picture the game draws itself, `pixels` in size (a backdrop): the copy
// kept by an earlier run of the same program when there is one, else what `draw` draws, whose
// copy is then kept. `recipe` names everything the drawing depends on besides the program
// itself. Make the job on the GUI thread; it may run on any.
std::function<QImage()> kept_drawing_job(const QString& recipe, QSize pixels,
                                         std::function<QImage()> draw);

// The same picture scaled, keeping its aspect ratio, to fit `size` (in device-independent
// pixels) on a screen of the given device pixel ratio, so it stays sharp at HiDPI. Results are
// cached per size, which keeps a repainted hand of cards from rescaling its badges.
// Empty when the picture is missing or the size is empty.
QPixmap scaled_picture(const QString& name, QSize size, qreal device_pixel_ratio);

}  // namespace kv
