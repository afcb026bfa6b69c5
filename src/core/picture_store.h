#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kv {

// Scaled copies of the game's pictures kept on disk between runs, so that a screen's first
// frame needs no decoding: decoding a picture costs far more than reading its scaled copy.
// A copy is kept raw, together with the size and time of the file it was made from, and is
// used only while that file is unchanged. A copy that cannot be read, or does not match, is
// treated as absent; a copy that cannot be written is simply not kept. Safe to use from any
// thread: each call only reads or writes files.
class PictureStore {
  public:
    // Keeps its copies in `folder`, made when first needed. An empty folder keeps nothing.
    explicit PictureStore(QString folder = {});

    // The copy of the picture file `source` scaled to `pixels`; null when there is none usable.
    QImage load(const QString& source, QSize pixels) const;

    // Keeps `image` as the copy of `source` scaled to fit `pixels`. False when it could not be
    // written.
    bool save(const QString& source, QSize pixels, const QImage& image) const;

    const QString& folder() const { return folder_; }

    // At most this many copies are kept; the least recently written go first.
    static constexpr int kMostCopies = 160;

  private:
    QString copy_path(const QString& source, QSize pixels) const;
    void prune() const;

    QString folder_;
};

}  // namespace kv
