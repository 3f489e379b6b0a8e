// Starts the program: the main window. The program ends when its last
// window is closed.
#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setOrganizationName(QStringLiteral("Fenmoor Software"));
    QApplication::setQuitOnLastWindowClosed(true);
    tarnwick::VBBatch window;
    window.show();
    return app.exec();
}
