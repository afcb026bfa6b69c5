#pragma once

#include <QWidget>

#include "ui/kit/panel_look.h"

namespace kv::detail {

// The gold frame around the character whose turn it is.
class ActiveBorder : public QWidget {
  public:
    explicit ActiveBorder(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("ActiveBorder"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kv::detail
