#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kv {

// Pictures kept on disk between runs, so that a screen's first frame needs no decoding or
// drawing: reading a kept copy costs far less than decoding a picture or drawing a backdrop.
//
// Two kinds are kept. A scaled copy of one of the game's picture files holds while that file
// is unchanged (its size and time). A picture the program draws itself, named by its recipe
// (what is drawn, at what size and pixel ratio), holds while the program's own file is
// unchanged, so a new build of the game draws its pictures afresh.
//
// A copy is kept raw and given back mapped from its file, without being read or copied; a copy
// is only ever replaced whole (written under another name, then renamed), so one given back
// stays as it was for as long as it is used. A copy that cannot be read, or does not match, is
// treated as absent; a copy that cannot be written is simply not kept. Safe to use from any
// thread: each call only reads or writes files.
class PictureStore {
  public:
    // Keeps its copies in `folder`, made when first needed. An empty folder keeps nothing;
    // without the program's file (`program`) no drawn picture is kept.
    explicit PictureStore(QString folder = {}, QString program = {});

    // The copy of the picture file `source` scaled to `pixels`; null when there is none usable.
    QImage load(const QString& source, QSize pixels) const;

    // Keeps `image` as the copy of `source` scaled to fit `pixels`. False when it could not be
    // written.
    bool save(const QString& source, QSize pixels, const QImage& image) const;

    // The same for a picture of `pixels` that this program draws after `recipe`.
    QImage load_drawn(const QString& recipe, QSize pixels) const;
    bool save_drawn(const QString& recipe, QSize pixels, const QImage& image) const;

    const QString& folder() const { return folder_; }

    // At most this many copies of each kind are kept; the least recently written go first.
    // Drawn pictures are as large as the window, and only a few are drawn ahead of time.
    static constexpr int kMostCopies = 160;
    static constexpr int kMostDrawnCopies = 4;

  private:
    struct Origin;

    QImage load(const Origin& origin, QSize pixels) const;
    bool save(const Origin& origin, QSize pixels, const QImage& image) const;
    QString copy_path(const Origin& origin, QSize pixels) const;
    void prune(const Origin& origin) const;

    QString folder_;
    QString program_;
};

}  // namespace kv
