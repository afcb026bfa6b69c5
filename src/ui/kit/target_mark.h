#pragma once

#include <QWidget>

namespace kv::detail {

// The danger-red frame around the mage the enemy's card is aimed at, for the pause after the
// enemy's pass; unlike the active character's gold one, it glows.
class TargetMark : public QWidget {
  public:
    explicit TargetMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("TargetMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kv::detail
