// Starts the real program on a virtual X display (Xvfb) with a project path
// on its command line and the settings a last run left (in a temporary
// folder), finds its main window by its title, checks that it carries the
// program's icon, and keeps a screenshot of it in the build folder
// (ui-artefacts/main-window.xwd and .png) for a person to look at; the
// README's picture is that screenshot. Also --version and --help.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "ui_test_support.h"
#include "xwd_image.h"

using namespace tarnwick::uitest;

namespace {

QString Tool(const char* name) { return QStandardPaths::findExecutable(QLatin1String(name)); }

// Runs an X client on the display and returns what it printed.
QString RunOnDisplay(const QString& display, const QString& program, const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(10000)) return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowAppearsOnAnXDisplay() {
        const QString xvfb = Tool("Xvfb"), xwininfo = Tool("xwininfo"), xwd = Tool("xwd"), xprop = Tool("xprop");
        if (xvfb.isEmpty() || xwininfo.isEmpty() || xwd.isEmpty() || xprop.isEmpty())
            QFAIL("Xvfb, xwininfo, xprop and xwd are needed (packages xvfb, x11-utils, x11-apps: scripts/setup.sh)");

        // Xvfb picks a free display itself and tells its number.
        QProcess server;
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-dpi"),
                            QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY2(server.waitForStarted(10000), "Xvfb did not start");
        QString number;
        QElapsedTimer told;
        told.start();
        while (!number.contains(QLatin1Char('\n')) && told.elapsed() < 10000) {
            server.waitForReadyRead(200);
            number += QString::fromLatin1(server.readAllStandardOutput());
        }
        number = number.trimmed();
        QVERIFY2(!number.isEmpty(), "Xvfb told no display number");
        const QString display = QLatin1Char(':') + number;

        QTemporaryDir folder;
        {
            // What a last run left: a destination and the application option.
            ForgetSettings();
            QSettings kept(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Fenmoor Software"),
                           QStringLiteral("Tarnwick"));
            kept.setValue(QStringLiteral("paths/project"), QStringLiteral("/home/ada/vb/Old/old.vbp"));
            kept.setValue(QStringLiteral("paths/destination"), QStringLiteral("/home/ada/java/orders"));
            kept.setValue(QStringLiteral("options/application"), true);
            kept.setValue(QStringLiteral("options/translate"), true);
            kept.setValue(QStringLiteral("options/embed"), true);
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), SettingsLocation());
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder.path());
        program.start(QStringLiteral(TARNWICK_PROGRAM), {QStringLiteral("/home/ada/vb/Orders/orders.vbp")});
        QVERIFY2(program.waitForStarted(10000), "the program did not start");

        // The main window, by its title, in the display's window tree.
        const QRegularExpression line(QStringLiteral(R"((0x[0-9a-f]+) "Tarnwick 2\.0":)"));
        QRegularExpressionMatch found;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000 && program.state() == QProcess::Running) {
            found = line.match(RunOnDisplay(display, xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")}));
            if (found.hasMatch()) break;
            QTest::qWait(200);
        }
        const QString programErrors = QString::fromLocal8Bit(program.readAllStandardError());
        if (!found.hasMatch()) {
            Stop(program);
            Stop(server);
            QFAIL(qPrintable(QStringLiteral("no window \"Tarnwick 2.0\" appeared; the program said: ") + programErrors));
        }
        const QString id = found.captured(1);
        // Qt makes the X window at a default size and sizes it before mapping
        // it, so its size counts once the window is viewable.
        const QRegularExpression mapped(QStringLiteral(R"(Width: (\d+)\s+Height: (\d+)[\s\S]*Map State: IsViewable)"));
        QRegularExpressionMatch viewable;
        waited.restart();
        while (waited.elapsed() < 20000 && program.state() == QProcess::Running) {
            viewable = mapped.match(RunOnDisplay(display, xwininfo, {QStringLiteral("-id"), id}));
            if (viewable.hasMatch()) break;
            QTest::qWait(200);
        }
        if (!viewable.hasMatch()) {
            Stop(program);
            Stop(server);
            QFAIL("the window \"Tarnwick 2.0\" was never shown");
        }
        const int width = viewable.captured(1).toInt(), height = viewable.captured(2).toInt();
        QVERIFY(RunOnDisplay(display, xprop, {QStringLiteral("-id"), id, QStringLiteral("WM_NAME")})
                    .contains(QStringLiteral("\"Tarnwick 2.0\"")));
        // The window carries an icon (drawn from the program's SVG picture).
        const QString icon = RunOnDisplay(display, xprop, {QStringLiteral("-id"), id, QStringLiteral("-notype"),
                                                           QStringLiteral("_NET_WM_ICON")});
        QVERIFY2(icon.contains(QStringLiteral("Icon (")), qPrintable(icon.left(200)));

        QTest::qWait(700);  // let it paint
        const QString dump = QDir(ArtefactsFolder()).filePath(QStringLiteral("main-window.xwd"));
        const QString picture = QDir(ArtefactsFolder()).filePath(QStringLiteral("main-window.png"));
        QFile::remove(dump);
        RunOnDisplay(display, xwd, {QStringLiteral("-id"), id, QStringLiteral("-out"), dump});
        Stop(program);
        Stop(server);

        QString why;
        const QImage shot = ReadXwdImage(dump, &why);
        QVERIFY2(!shot.isNull(), qPrintable(why));
        QVERIFY(shot.save(picture));
        qInfo("screenshot: %s", qPrintable(picture));

        // 7485 x 2715 twips below the menu bar at 96 DPI, grey, with the
        // maker's notice in blue in the status line.
        QCOMPARE(shot.size(), QSize(width, height));
        QCOMPARE(width, 499);
        const int menu = height - 181;
        QVERIFY2(menu > 10 && menu < 60, qPrintable(QString::number(height)));
        int grey = 0, blueInStatus = 0;
        for (int y = menu; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c == QColor(192, 192, 192)) ++grey;
                const bool inStatus = x >= 8 && x < 8 + 287 && y >= menu + 157 && y < menu + 173;
                if (inStatus && c.blue() > 150 && c.red() < 120 && c.green() < 120) ++blueInStatus;
            }
        }
        QVERIFY2(grey > width * 181 / 2, qPrintable(QStringLiteral("grey pixels: %1").arg(grey)));
        QVERIFY2(blueInStatus > 20, qPrintable(QStringLiteral("blue status pixels: %1").arg(blueInStatus)));
    }

    void versionAndHelpOnTheCommandLine() {
        struct Case {
            const char* argument;
            const char* printed;
        };
        for (const Case& c : {Case{"--version", "Tarnwick 2.0"}, Case{"--help", "[project]"}}) {
            QProcess program;
            program.start(QStringLiteral(TARNWICK_PROGRAM), {QLatin1String(c.argument)});
            QVERIFY(program.waitForFinished(10000));
            QCOMPARE(program.exitCode(), 0);
            const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
            QVERIFY2(printed.contains(QLatin1String(c.printed)), qPrintable(printed));
        }
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
