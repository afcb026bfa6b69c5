// The yardstick for start-up: the smallest Qt Widgets program worth the name, a window with a
// few buttons that quits once its first frame is painted.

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
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Window window;
    window.show();
    return QApplication::exec();
}
