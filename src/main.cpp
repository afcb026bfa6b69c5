#include <QApplication>
#include <QMainWindow>

#include "core/globals.h"
#include "data/card_catalogue.h"
#include "frontend/app_paths.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrelvaine"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrelvaine"));

    const kv::CardCatalogue carddict;
    kv::Globals g(carddict);
    g.data_dir = kv::data_folder();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kestrelvaine"));
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
