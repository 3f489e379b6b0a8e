// Starts the program: the main window, its project path taken from the
// command line when one is given. The program ends when its last window is
// closed.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include "ui/last_run_settings.h"
#include "ui/main_window.h"
#include "ui/window_look.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tarnwick::kApplicationName));
    QApplication::setOrganizationName(QString::fromLatin1(tarnwick::kOrganisationName));
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    QApplication::setWindowIcon(tarnwick::ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(true);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Turns the forms of a Visual Basic project into Java AWT source."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project file to show (.vbp)."),
                                 QStringLiteral("[project]"));
    parser.process(app);

    tarnwick::VBBatch window;
    const QStringList given = parser.positionalArguments();
    if (!given.isEmpty()) window.SetProjectPath(QFileInfo(given.first()).absoluteFilePath());
    window.show();
    return app.exec();
}
