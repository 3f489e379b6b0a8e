// Starts the program: the main window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Tarnwick 2.0");
    window.show();
    return app.exec();
}
