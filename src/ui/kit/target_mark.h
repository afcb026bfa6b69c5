#pragma once

#include <QWidget>

namespace kv::detail {

// The danger-red frame and sight around the mage the enemy's card is aimed at, for the pause
// after the enemy's pass.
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
