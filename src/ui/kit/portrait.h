// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QSequentialAnimationGroup;

namespace kv::detail {

// The character's picture. Its horizontal offset is what the damage shake moves.
class Portrait : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int offset READ offset WRITE set_offset)

  public:
    Portrait(QString picture_name, QColor glow, int side, QWidget* parent)
        : QWidget(parent), picture_name_(std::move(picture_name)), glow_(glow) {
        setFixedSize(side, side);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    int offset() const { return offset_; }
    void set_offset(int offset) {
        if (offset != offset_) {
            offset_ = offset;
            update();
        }
    }
    // The damage shake: the picture right, left and back, owned by `owner`.
    QSequentialAnimationGroup* make_shake(QObject* owner);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString picture_name_;
    QColor glow_;
    int offset_ = 0;
};

}  // namespace kv::detail
