// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: the smallest Qt Widgets program worth the name, a window with a
// few buttons that quits once its first frame is painted.

#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class Window : public QWidget {
  public:
    Window() {
        auto* layout = new QVBoxLayout(this);
        for (const char* caption : {"New Game", "Load Game", "Card Library", "Help", "Exit"}) {
            layout->addWidget(new QPushButton(QString::fromLatin1(caption), this));
        }
        resize(1280, 720);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (!painted_) {
            painted_ = true;
            // The mark bench/startup.sh reads, as the game prints it.
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::fprintf(stderr, "first frame %lld\n",
                         static_cast<long long>(
                             std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
            std::fflush(stderr);
        }
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

  private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Window window;
    window.show();
    return QApplication::exec();
}
